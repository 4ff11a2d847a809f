#include "app/Project1.h"

#include "app/StartupTrace.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "forms/FontStandIn.h"
#include "platform/Accessibility.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QTimer>
#include <QWindow>

#include <array>
#include <string>

#include <malloc.h>

namespace lorven {

namespace {

// Once the main window's first frame is drawn, at the latest this long after start-up, the work that
// waits for it is done (when the window system never exposes the window, e.g. started minimised).
constexpr int firstFrameFallbackMs = 2000;

} // namespace

namespace {

// The windows are drawn in "MS Sans Serif" at fixed pixel heights. Where it is missing, the first of
// these that is installed stands in at the same heights: the system's sans font, then DejaVu Sans.
void standInForTheFormsFont()
{
    const QString formsFamily = QStringLiteral("MS Sans Serif");
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(formsFamily, Qt::CaseInsensitive))
        return;
    const QString systemSans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QStringList standIns{QStringLiteral("Microsoft Sans Serif"), systemSans, QStringLiteral("DejaVu Sans")};
    for (const QString& standIn : standIns) {
        if (!installed.contains(standIn, Qt::CaseInsensitive))
            continue;
        // The font the stand-in is drawn in: itself, or for a generic name such as "Sans Serif" the font
        // the system puts in its place. Asked in the application's font, whose font file the menu bar
        // loads anyway.
        QFont probe = QGuiApplication::font();
        probe.setFamilies({standIn});
        const QString face = QRawFont::fromFont(probe).familyName();
        if (!installed.contains(face, Qt::CaseInsensitive))
            break;
        // Written into the forms' fonts in place of the forms' family, the stand-in is found at once. A
        // substitute would be tried only after the database had asked the system for every font that
        // could stand in for the missing one (per script of the texts, a millisecond or so each).
        setFontStandIn(formsFamily, face);
        return;
    }
    QFont::insertSubstitutions(formsFamily, standIns);
}

} // namespace

void prepareApplication()
{
    standInForTheFormsFont();
    ReadDecimalSeparator();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lorven.Lorven"));
    installAccessibleFocusOrder();
}

namespace {

// The program's icon from its PNG files, one a size, decoded whenever a size is asked for and not kept:
// the window system takes every size of a window's icon once, when the window is made, and holds it
// from then on. (QIcon's own engine keeps every size it decoded, some 100 KB, for the program's life.)
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        QPixmap pixmap(fileFor(actual));
        if (!pixmap.isNull() && pixmap.size() != actual)
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // The smallest size at least as large as the one asked for (scaled down to it), else the largest.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        for (int side : sides)
            if (side >= size.width() && side >= size.height())
                return side == size.width() && side == size.height() ? size
                                                                     : size.scaled(side, side, Qt::KeepAspectRatio);
        return size.scaled(sides.back(), sides.back(), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : sides)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("lorven-program-icon"); }

private:
    // Up to 128 pixels covers title bars, task bars and window switchers at twice the usual scale;
    // launchers take the installed theme icons (256 pixels and scalable) through the desktop entry.
    static constexpr std::array<int, 5> sides{16, 32, 48, 64, 128};

    static QString fileFor(const QSize& size)
    {
        int side = sides.back();
        for (int candidate : sides)
            if (candidate >= size.width() && candidate >= size.height()) {
                side = candidate;
                break;
            }
        return QStringLiteral(":/icons/lorven-%1.png").arg(side);
    }
};

} // namespace

void setProgramIcon() { QApplication::setWindowIcon(QIcon(new ProgramIconEngine)); }

Project1::Project1()
{
    prepareApplication();
    startupMark("prepared");

    // Sees every event of the program: the main window's first exposure, and a change of the regional
    // settings, which applies to the next conversion (shown texts stay).
    qApp->installEventFilter(this);

    form1_ = std::make_unique<TForm1>(cues_);
    form1_->setMainForm(true);
    startupMark("Form1-made");
    form1_->showForm();
    startupMark("Form1-shown");

    // The other windows are made when the menu first shows one: the first frame and the memory of a
    // calculator that is only used for sums do not wait for them.
    form1_->setShownFormsMaker([this] { makeAuxiliaryForms(); });

    QTimer::singleShot(firstFrameFallbackMs, this, [this] { afterFirstFrame(); });
}

void Project1::makeAuxiliaryForms()
{
    if (form2_)
        return;
    form3_ = std::make_unique<TForm3>();
    startupMark("Form3-made");
    form2_ = std::make_unique<TForm2>();
    startupMark("Form2-made");
    TForm1* main = form1_.get();
    form4_ = std::make_unique<TForm4>([main](const std::string& text) { main->showInDisplay(text); }, *form1_);
    form1_->setShownForms({.help = form2_.get(), .binary = form3_.get(), .quadratic = form4_.get()});
    startupMark("Form4-made");
}

Project1::~Project1() { qApp->removeEventFilter(this); }

void Project1::afterFirstFrame()
{
    if (firstFrameDone_)
        return;
    firstFrameDone_ = true;
    startupMark("first-frame-done");
    // The frame is on its way to the window system; the work below would compete with the window system
    // for the processor while it puts the frame on the screen (two cores: the display server, this
    // thread and the cue player's). So the window system's answer that it has taken in every request
    // so far, the frame included, comes first: one round trip.
    QGuiApplication::sync();
    startupMark("frame-taken");
    // What the first frame does not need. The window icon: the window system's icon property holds
    // every size, decoded from its PNG file. The cues: loading the cue library with libcanberra and its
    // libraries; the player connects to the sound server on a thread of its own, so that neither waits
    // for the server, and reads the cue files when the first cue is asked for.
    setProgramIcon();
    startupMark("icon");
    cues_.open();
    startupMark("cues");
    // Start-up is over: what it freed (the icon's decoded images, the first layout's and paint's
    // temporaries) lies in holes of the heap that malloc keeps resident until it reuses them. They go
    // back to the system once, here: some 50 to 70 KB.
    malloc_trim(0);
    startupMark("heap-trimmed");
}

bool Project1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && !firstFrameDone_ && form1_ && watched == form1_->windowHandle()
        && form1_->windowHandle()->isExposed()) {
        // The window paints its first frame as it handles this event; the rest comes after that.
        startupMark("first-expose");
        QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
    }
    if (watched == qApp && event->type() == QEvent::LocaleChange) {
        ReadDecimalSeparator();
        form1_->updateSeparatorCaption();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lorven
