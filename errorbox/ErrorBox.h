#pragma once
// The error box: ReportFault and ReportUnexpected show it, and the texts it is made of.

#include "core/Faults.h"

#include <QString>

namespace lorven {

// Shows the error box for a fault and returns when the user has closed it. Never throws.
void ReportFault(const Exception& fault) noexcept;

// Reports something that is not one of the program's fault kinds (a bug, or std::bad_alloc) in the same
// box, with its text. Never throws.
void ReportUnexpected(const char* what) noexcept;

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
