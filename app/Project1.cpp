#include "app/Project1.h"

#include "calculator/Unit1.h"
#include "shell/NumberText.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QTimer>

namespace lorven {

void prepareApplication()
{
    // The windows are drawn in "MS Sans Serif" at fixed pixel heights; where it is missing, the
    // system's sans font stands in at the same heights.
    const QString systemSans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), systemSans, QStringLiteral("DejaVu Sans")});
    ReadDecimalSeparator();

    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/lorven-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lorven.Lorven"));
}

Project1::Project1()
{
    prepareApplication();

    form1_ = std::make_unique<TForm1>(cues_);
    form1_->setMainForm(true);
    Form1 = form1_.get();
    Form1->showForm();

    form3_ = std::make_unique<TForm3>();
    Form3 = form3_.get();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
    form4_ = std::make_unique<TForm4>();
    Form4 = form4_.get();

    // The cues are loaded once the first frame is out.
    QTimer::singleShot(0, &cues_, [this] { cues_.preload(); });

    // A change of the regional settings applies to the next conversion; shown texts stay.
    qApp->installEventFilter(this);
}

Project1::~Project1()
{
    qApp->removeEventFilter(this);
    Form4 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form1 = nullptr;
}

bool Project1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::LocaleChange) {
        ReadDecimalSeparator();
        form1_->updateSeparatorCaption();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lorven
