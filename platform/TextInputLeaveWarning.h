#pragma once
// Qt's Wayland plugin warns at every window closed while it has the keyboard on compositors that offer
// text input (mutter): a warning about nothing, once per error box. Why, where it was seen and whether
// it can go: TextInputLeaveWarning.cpp.

#include <QtGlobal>

class QMessageLogContext;
class QString;

namespace lorven {

// Whether a message is that warning: its category, its text naming the leave event and a surface that
// no longer exists. Every other message, that category's included, is not.
bool isTextInputLeaveWarning(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Passes every message but that warning on to the handler installed before, on the Qt versions that
// print it; elsewhere does nothing. Called once, first thing in main().
void quietTextInputLeaveWarning();

} // namespace lorven
