#pragma once
// The error box that ReportFault shows, and the texts it is made of.

#include <QString>

namespace lorven {

// The box's text: the message, with "." appended when its last character's code is above that of ".".
QString messageWithPeriod(const QString& message);

// The title from a program file name: no folder, nothing from the first "." on, every character after
// the first in lower case, at most 255 characters ("CALC.EXE" gives "Calc").
QString applicationTitleFor(const QString& programFile);

// The title of the running program, from its own file name.
QString applicationTitle();

// The text the box shows: the whole message, or for a very long one its beginning and end with the
// middle left out, so that the box stays usable. The fault's message itself is never changed.
QString shownText(const QString& text);

} // namespace lorven
