#pragma once
// Warnings that Qt prints about nothing the user or the program could act on, which the program drops:
// one table (DroppedWarnings.cpp), a row for each warning with the Qt versions that print it and why it is
// dropped (where it was seen, the upstream report, the tests, whether the newest Qt still needs it).

#include <QtGlobal>

#include <array>
#include <span>

class QMessageLogContext;
class QString;

namespace lorven {

// A warning of Qt's that the program drops: a warning (never a debug or critical message) of its
// category whose text begins with opening and contains each of marks.
struct DroppedWarning {
    const char* name; // what the warning is about
    const char* category;
    const char* opening; // "" where the text may begin with anything
    std::array<const char*, 2> marks; // nullptr for none
    int printedSince; // the first Qt version (QT_VERSION_CHECK) that prints it, from which on it is dropped
};

// The warnings the program knows of, whichever Qt it was built with.
std::span<const DroppedWarning> droppedWarnings();

// The row of the table that a message is, or nullptr: on every Qt version, and only for a warning of
// that row's category with that row's texts; every other message, those categories' included, is none.
const DroppedWarning* droppedWarningOf(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Passes every message but the warnings of the Qt the program was built with on, unchanged, to the
// handler installed before; installs nothing where that Qt prints none of them, and nothing more when
// called again. Called once, first thing in main().
void dropQtWarnings();

} // namespace lorven
