// The stand-in for a font family that the forms' descriptions name and the system lacks: written into
// each font that names the family the moment the font is set, on the window and on every control made
// under it, so that no control lays out a text in the missing family (a line edit does so as it is
// made); fonts that name another family, or none, are left as they are; once the writer ends, nothing
// is rewritten any more. That the real windows' fonts name the installed stand-in and that it draws
// every caption is checked by the window tests.
#include "forms/FontStandIn.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace lorven;

namespace {

const QString missingFamily = QStringLiteral("Lorven Test Family Nobody Has");

QFont describedFont(const QString& family)
{
    QFont font;
    font.setFamilies({family});
    font.setPointSize(8);
    return font;
}

// A line edit that notes the family it was made in: a line edit lays out its text as it is made.
class NotingLineEdit : public QLineEdit {
public:
    explicit NotingLineEdit(QWidget* parent) : QLineEdit(parent), familyWhenMade(font().family()) { }
    const QString familyWhenMade;
};

} // namespace

class FontStandInTest : public QObject {
    Q_OBJECT

    QString installed;

private slots:
    void initTestCase()
    {
        QVERIFY(!QFontDatabase::families().contains(missingFamily, Qt::CaseInsensitive));
        installed = QFontDatabase::families().value(0);
        QVERIFY(!installed.isEmpty());
    }

    // Runs first: with no stand-in set, the writer leaves every font alone.
    void without_a_stand_in_nothing_is_rewritten()
    {
        QCOMPARE(drawnFontFamily(missingFamily), missingFamily);
        QWidget window;
        FontStandInWriter writer(&window);
        auto* panel = new QWidget(&window);
        panel->setFont(describedFont(missingFamily));
        QCOMPARE(panel->font().family(), missingFamily);
    }

    void a_family_with_a_stand_in_is_drawn_in_it()
    {
        setFontStandIn(missingFamily, installed);
        QCOMPARE(drawnFontFamily(missingFamily), installed);
        QCOMPARE(drawnFontFamily(missingFamily.toUpper()), installed); // family names ignore case
        QCOMPARE(drawnFontFamily(QStringLiteral("Some Other Family")), QStringLiteral("Some Other Family"));
    }

    void fonts_get_the_stand_in_as_they_are_set()
    {
        setFontStandIn(missingFamily, installed);
        QWidget window;
        auto writer = std::make_unique<FontStandInWriter>(&window);

        window.setFont(describedFont(missingFamily));
        QCOMPARE(window.font().family(), installed);
        QCOMPARE(window.font().pointSize(), 8); // the rest of the font as described

        // As a form's description is set up: a panel with the family, then controls made under it.
        auto* panel = new QWidget(&window);
        QFont other = describedFont(QStringLiteral("Some Other Family"));
        panel->setFont(other);
        QCOMPARE(panel->font().family(), QStringLiteral("Some Other Family"));
        panel->setFont(describedFont(missingFamily));
        QCOMPARE(panel->font().family(), installed);
        auto* field = new NotingLineEdit(panel);
        QCOMPARE(field->familyWhenMade, installed);
        QFont large;
        large.setPointSize(20); // a size only: the family is the panel's
        field->setFont(large);
        QCOMPARE(field->font().family(), installed);
        QCOMPARE(field->font().pointSize(), 20);
        auto* nested = new QWidget(panel);
        nested->setFont(describedFont(missingFamily));
        QCOMPARE(nested->font().family(), installed);

        // Once the description is set up, fonts are left as they are set.
        writer.reset();
        auto* later = new QWidget(&window);
        later->setFont(describedFont(missingFamily));
        QCOMPARE(later->font().family(), missingFamily);
        panel->setFont(describedFont(missingFamily));
        QCOMPARE(panel->font().family(), missingFamily);
    }

    void a_control_gone_before_the_writer_ends_is_no_trouble()
    {
        setFontStandIn(missingFamily, installed);
        QWidget window;
        FontStandInWriter writer(&window);
        auto* panel = new QWidget(&window);
        new QLineEdit(panel);
        delete panel; // the writer's end must not touch it
        auto* field = new QLineEdit(&window);
        field->setFont(describedFont(missingFamily));
        QCOMPARE(field->font().family(), installed);
    }
};

QTEST_MAIN(FontStandInTest)
#include "FontStandInTest.moc"
