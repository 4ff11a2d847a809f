#pragma once
// Font families that the forms' descriptions name but this system may lack, each with the installed
// family drawn in its place. A form writes the stand-in into every font its description sets, as the
// font is set (FontStandInWriter), so that Qt's font database is only ever asked for an installed
// family and finds it at once. Asked for a missing family, it would first ask the system for every font
// that could stand in for it (with fontconfig, a substitution and a sort of all fonts, per script of
// the texts). The descriptions themselves keep their family.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace lorven {

// From now on, the fonts of the family `described` that a form's description sets are drawn in
// `standIn`. Forms made before keep their fonts.
void setFontStandIn(const QString& described, const QString& standIn);

// The family the forms draw for `family`: its stand-in where one is set, else `family` itself.
QString drawnFontFamily(const QString& family);

// While it lives, each font given to the window or to a control made under it has the stand-in
// written into it the moment it is set: before any control made under it lays out a text in the
// missing family (a line edit does so as it is made). A form makes one before its description is set
// up and ends it after. With no stand-in set it watches nothing.
class FontStandInWriter final : public QObject {
public:
    explicit FontStandInWriter(QWidget* window);
    ~FontStandInWriter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);

    QList<QPointer<QWidget>> watched_;
};

} // namespace lorven
