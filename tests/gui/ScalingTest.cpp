// The four windows on a screen with a device pixel ratio other than 1 (QT_SCALE_FACTOR=1.5, 2): every
// window and control keeps its logical place and size, no text is cut off that is not cut off at 1 (the
// digits are deliberately taller than their buttons, and some captions are wider than theirs), and the
// pictures show the form's colours where the form puts them, at the scaled positions. In every interface
// language, each caption fits its control at this scale wherever the Russian one does, and no more of it
// is covered by the controls drawn over it.
//
// The test compares with the same program at scale 1: it starts itself again with QT_SCALE_FACTOR=1 and
// --describe-layout, reads that description and compares it with the one measured here. Registered in
// ctest once per scale factor.
#include "tests/support/GuiFixture.h"
#include "tests/support/TextOverflow.h"

#include "app/Project1.h"
#include "app/Translations.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "tests/support/DataRow.h"
#include "tests/support/InterfaceLanguages.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

#include <cstdio>

using namespace lorven;

namespace {

// One window or control: its logical geometry (a window's outer geometry) and its text's overflow. A
// control that the window stretches over its client area (the menu bar, the central widget, a control in
// a layout) has its size given relative to its parent's: the client area is the outer geometry less
// the window system's frame, and a frame drawn in device pixels is thinner in logical ones at a higher
// scale, which leaves a pixel or two more inside; nothing the form places moves with it.
struct Measured {
    QRect geometry;
    bool visible = false;
    Overflow overflow;
};

using Layout = QMap<QString, Measured>;

// The program's four windows by name.
QWidget* window(const QString& name) { return programWindow(name); }

// Shows every window where the form puts it and waits until each stands there; false when one
// never appears.
bool showAllWindows()
{
    for (TForm* form : std::initializer_list<TForm*>{
             programWindow("Form3"), programWindow("Form2"), programWindow("Form4"), mainWindow()})
        form->showForm();
    for (const auto& [name, form] : programWindows())
        if (!QTest::qWaitForWindowExposed(form))
            return false;
    QTest::qWait(50); // the outer geometry is applied once the window is framed
    return true;
}

// Whether the control's width and height follow its parent's: the main window's own layout (the menu bar
// across, the central widget both ways) or a layout in the form.
std::pair<bool, bool> followsParent(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    if (auto* window = qobject_cast<QMainWindow*>(parent)) {
        if (widget == window->menuWidget())
            return {true, false};
        if (widget == window->centralWidget())
            return {true, true};
    }
    const bool inLayout = parent->layout() != nullptr && parent->layout()->indexOf(widget) >= 0;
    return {inLayout, inLayout};
}

Layout describeLayout()
{
    Layout layout;
    for (const auto& [prefix, top] : programWindows()) {
        layout[prefix] = {top->frameGeometry(), top->isVisible(), {}};
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            widget->ensurePolished();
            const bool visible = widget->isVisibleTo(top);
            QRect geometry = widget->geometry();
            const auto [across, down] = followsParent(widget);
            if (across)
                geometry.setWidth(geometry.width() - widget->parentWidget()->width());
            if (down)
                geometry.setHeight(geometry.height() - widget->parentWidget()->height());
            layout[prefix + u'/' + name] = {geometry, visible, visible ? textOverflow(widget) : Overflow{}};
        }
    }
    return layout;
}

QByteArray layoutText(const Layout& layout)
{
    QByteArray text;
    for (auto it = layout.begin(); it != layout.end(); ++it) {
        const Measured& m = it.value();
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                    .arg(it.key())
                    .arg(m.geometry.x())
                    .arg(m.geometry.y())
                    .arg(m.geometry.width())
                    .arg(m.geometry.height())
                    .arg(m.visible ? 1 : 0)
                    .arg(m.overflow.x, 0, 'f', 3)
                    .arg(m.overflow.y, 0, 'f', 3)
                    .toUtf8();
    }
    return text;
}

Layout parseLayout(const QByteArray& text)
{
    Layout layout;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 8)
            continue;
        Measured m;
        m.geometry = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
        m.visible = fields[5] == "1";
        m.overflow = {fields[6].toDouble(), fields[7].toDouble()};
        layout[QString::fromUtf8(fields[0])] = m;
    }
    return layout;
}

// The scale this process runs at, as asked for in the environment.
qreal requestedScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// A text may miss by this much of a logical pixel at another scale: unhinted glyphs at a higher
// resolution are a fraction of a pixel wider or narrower than hinted ones at 1, which no eye sees.
constexpr qreal subpixel = 0.5;

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Project1> project;
    BoxWatch boxes;
    Layout atScaleOne;
    Layout here;

private slots:
    void initTestCase()
    {
        // The same program at scale 1, measured by a second run of this test program.
        QProcess reference;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
        reference.setProcessEnvironment(environment);
        reference.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--describe-layout")});
        QVERIFY(reference.waitForFinished(60000));
        QCOMPARE(reference.exitStatus(), QProcess::NormalExit);
        QVERIFY2(reference.exitCode() == 0, reference.readAllStandardError().constData());
        atScaleOne = parseLayout(reference.readAllStandardOutput());
        QVERIFY(atScaleOne.contains(QStringLiteral("Form1/BitBtn16")));

        SetDecimalSeparator(",");
        project = startProgram();
        makeEveryWindow();
        showSeparatorInMainWindow();
        QVERIFY(showAllWindows());
        here = describeLayout();
    }
    void cleanupTestCase()
    {
        project.reset();
        QCOMPARE(boxes.takeUnexpected(), QStringList());
    }

    void runs_at_the_scale_asked_for()
    {
        const qreal scale = requestedScale();
        for (const auto& [name, form] : programWindows())
            QCOMPARE(form->devicePixelRatioF(), scale);
        QCOMPARE(mainWindow()->grab().devicePixelRatioF(), scale);
    }

    void every_window_and_control_is_measured_as_at_scale_one()
    {
        QCOMPARE(QStringList(here.keys()), QStringList(atScaleOne.keys()));
    }

    void windows_and_controls_keep_their_logical_geometry_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : atScaleOne.keys())
            dataRow(qPrintable(name), name);
    }
    void windows_and_controls_keep_their_logical_geometry()
    {
        QFETCH(QString, name);
        QVERIFY(here.contains(name));
        QCOMPARE(here[name].geometry, atScaleOne[name].geometry);
        QCOMPARE(here[name].visible, atScaleOne[name].visible);
    }

    void text_fits_as_well_as_at_scale_one_data()
    {
        QTest::addColumn<QString>("name");
        for (auto it = atScaleOne.begin(); it != atScaleOne.end(); ++it)
            if (it.value().visible && it.key().contains(u'/'))
                dataRow(qPrintable(it.key()), it.key());
    }
    void text_fits_as_well_as_at_scale_one()
    {
        QFETCH(QString, name);
        QVERIFY(here.contains(name));
        const Overflow before = atScaleOne[name].overflow;
        const Overflow now = here[name].overflow;
        // What fits at 1 fits here; what is cut off at 1 is cut off no further here.
        const QString detail = QStringLiteral("%1: beyond the control by %2 x %3 here, %4 x %5 at scale 1")
                                   .arg(name)
                                   .arg(now.x)
                                   .arg(now.y)
                                   .arg(before.x)
                                   .arg(before.y);
        QVERIFY2(now.x <= before.x + subpixel, qPrintable(detail));
        QVERIFY2(now.y <= before.y + subpixel, qPrintable(detail));
    }

    void the_measure_sees_text_that_is_cut_off()
    {
        // The measure itself: a caption wider than its button is seen, and so is one that fits.
        QPushButton* button = named<QPushButton>(programWindow("Form4"), "Button1");
        const QString caption = button->text();
        button->setText(QStringLiteral("1"));
        const Overflow fits = textOverflow(button);
        button->setText(caption + caption);
        const Overflow cut = textOverflow(button);
        button->setText(caption);
        QCOMPARE(fits.x, 0.0);
        QVERIFY(cut.x > 20);
        // The digits are taller than their buttons, as the form has them.
        QVERIFY(textOverflow(named<QPushButton>(mainWindow(), "BitBtn7")).y > 0);
    }

    void pictures_show_the_colours_at_the_scaled_positions_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("controlName"); // empty: the window's own surface
        QTest::addColumn<QPoint>("point"); // logical, inside the control
        QTest::addColumn<QColor>("colour");
        dataRow("main window surface", "Form1", "centralwidget", QPoint(500, 150), QColor(0, 0, 255));
        dataRow("main window below the keys", "Form1", "centralwidget", QPoint(10, 340), QColor(0, 0, 255));
        dataRow("display", "Form1", "Edit1", QPoint(248, 20), QColor(0, 128, 0));
        dataRow("display left end", "Form1", "Edit1", QPoint(4, 20), QColor(0, 128, 0));
        dataRow("quadratic window surface", "Form4", "centralwidget", QPoint(400, 300), QColor(0, 255, 255));
        dataRow("quadratic window corner", "Form4", "centralwidget", QPoint(5, 5), QColor(0, 255, 255));
        const QColor window = QApplication::palette().color(QPalette::Window);
        dataRow("binary window surface", "Form3", "centralwidget", QPoint(600, 400), window);
        dataRow("coefficient field", "Form4", "Edit1", QPoint(60, 10), QApplication::palette().color(QPalette::Base));
    }
    void pictures_show_the_colours_at_the_scaled_positions()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, controlName);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        QWidget* top = window(windowName);
        QVERIFY(top);
        auto* control = top->findChild<QWidget*>(controlName);
        QVERIFY(control);
        const QPixmap picture = top->grab();
        const qreal scale = picture.devicePixelRatioF();
        QCOMPARE(picture.size(), (QSizeF(top->size()) * scale).toSize());
        const QPoint logical = control->mapTo(top, point);
        const QPoint device = (QPointF(logical) * scale).toPoint();
        QCOMPARE(picture.toImage().pixelColor(device), colour);
    }

    void every_language_fits_where_russian_does_data()
    {
        QTest::addColumn<QString>("userLanguage");
        for (const support::InterfaceLanguage& language : support::translatedInterfaceLanguages())
            dataRow(qPrintable(language.userLanguage), language.userLanguage);
    }
    void every_language_fits_where_russian_does()
    {
        QFETCH(QString, userLanguage);
        // The Russian texts as written, measured at this scale in initTestCase, against the same
        // windows made with the language's texts: measured with the font each control draws in.
        project.reset();
        QVERIFY(installTranslations({userLanguage}) != u"ru");
        project = startProgram();
        makeEveryWindow();
        showSeparatorInMainWindow();
        QVERIFY(showAllWindows());
        const Layout translated = describeLayout();
        const QMap<QString, qreal> translatedCovered = coveredCaptions(programWindows());
        project.reset();
        installTranslations({QStringLiteral("C")});
        project = startProgram();
        makeEveryWindow();
        showSeparatorInMainWindow();
        QVERIFY(showAllWindows());
        const QMap<QString, qreal> russianCovered = coveredCaptions(programWindows());

        QCOMPARE(QStringList(translated.keys()), QStringList(here.keys()));
        QVERIFY(translated.value(QStringLiteral("Form4/Button1")).visible);
        QStringList cut;
        for (auto it = here.begin(); it != here.end(); ++it) {
            if (!it.value().visible || !it.key().contains(u'/'))
                continue;
            const Overflow russian = it.value().overflow;
            const Overflow there = translated.value(it.key()).overflow;
            if (there.x > russian.x || there.y > russian.y)
                cut << QStringLiteral("%1: beyond the control by %2 x %3, the Russian text by %4 x %5")
                           .arg(it.key())
                           .arg(there.x)
                           .arg(there.y)
                           .arg(russian.x)
                           .arg(russian.y);
        }
        // Nor is more of a caption covered by the controls drawn over it.
        QVERIFY(russianCovered.value(QStringLiteral("Form4/Button1")) > 10);
        for (auto it = russianCovered.begin(); it != russianCovered.end(); ++it)
            if (translatedCovered.value(it.key()) > it.value() + subpixel)
                cut << QStringLiteral("%1: %2 of the caption covered, of the Russian one %3")
                           .arg(it.key())
                           .arg(translatedCovered.value(it.key()))
                           .arg(it.value());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void digits_are_drawn_red_inside_their_scaled_buttons_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 1; i <= 10; ++i)
            dataRow(qPrintable(QStringLiteral("BitBtn%1").arg(i)), QStringLiteral("BitBtn%1").arg(i));
    }
    void digits_are_drawn_red_inside_their_scaled_buttons()
    {
        QFETCH(QString, name);
        auto* button = mainWindow()->findChild<QPushButton*>(name);
        QVERIFY(button);
        const QImage picture = mainWindow()->grab().toImage();
        const qreal scale = picture.devicePixelRatioF();
        const QRect logical(button->mapTo(mainWindow(), QPoint(0, 0)), button->size());
        const QRect device((QPointF(logical.topLeft()) * scale).toPoint(), (QSizeF(logical.size()) * scale).toSize());
        // The digit's strokes: pure red pixels, in the middle third of the button across, and none
        // beside the button where the blue surface is.
        int red = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left() + device.width() / 3; x < device.right() - device.width() / 3; ++x)
                if (picture.pixelColor(x, y) == QColor(255, 0, 0))
                    ++red;
        QVERIFY2(red >= 4 * scale * scale, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
        const QPoint besideButton = (QPointF(logical.left() - 3, logical.center().y()) * scale).toPoint();
        QCOMPARE(picture.pixelColor(besideButton), QColor(0, 0, 255));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 2 && qstrcmp(argv[1], "--describe-layout") == 0) {
        // The reference run: start the program, show every window, describe it, end.
        SetDecimalSeparator(",");
        auto project = startProgram();
        makeEveryWindow();
        showSeparatorInMainWindow();
        if (!showAllWindows())
            return 1;
        const QByteArray text = layoutText(describeLayout());
        std::fwrite(text.constData(), 1, text.size(), stdout);
        return 0;
    }
    ScalingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "ScalingTest.moc"
