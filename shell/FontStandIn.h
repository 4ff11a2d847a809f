#pragma once
// Font families that the forms' descriptions name but this system may lack, each with the installed
// family drawn in its place. A form writes the stand-in into the fonts its description sets
// (TForm::bindEvents), so that Qt's font database is asked for an installed family and finds it at once;
// the descriptions themselves keep their family.

#include <QString>

namespace lorven {

// From now on, the fonts of the family `described` that a form's description sets are drawn in
// `standIn`. Forms made before keep their fonts.
void setFontStandIn(const QString& described, const QString& standIn);

// The family the forms draw for `family`: its stand-in where one is set, else `family` itself.
QString drawnFontFamily(const QString& family);

} // namespace lorven
