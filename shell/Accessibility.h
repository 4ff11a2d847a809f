#pragma once
// What a screen reader hears when the keyboard focus moves.

namespace lorven {

// Makes a control that receives the keyboard focus announce itself once, before its caret: a focus event
// for it goes out to the screen reader as the focus comes in, ahead of the caret and selection events
// the control sends while it takes the focus, and Qt's own focus event, which follows them, is not sent
// again. Installed once for the application (calling it again does nothing); it only acts while an
// accessibility client is listening.
// Why: see shell/Accessibility.cpp.
void installAccessibleFocusOrder();

} // namespace lorven
