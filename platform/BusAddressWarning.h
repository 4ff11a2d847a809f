#pragma once
// Qt's accessibility bridge warns each time a screen reader (or any client of the accessibility bus)
// first meets the program: that it does not answer a question the protocol lets it leave unanswered.
// Why, where it was seen and whether it can go: BusAddressWarning.cpp.

#include <QtGlobal>

class QMessageLogContext;
class QString;

namespace lorven {

// Whether a message is that warning: its category, and its text naming the question and the
// application's object. Every other message, that category's included, is not.
bool isBusAddressWarning(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Passes every message but that warning on to the handler installed before, on the Qt versions that
// print it; elsewhere does nothing. Called once, first thing in main().
void quietBusAddressWarning();

} // namespace lorven
