#pragma once
// What a screen reader hears when the keyboard focus moves.

namespace lorven {

// Makes a control that receives the keyboard focus announce itself before its caret: its focus event
// goes out to the screen reader first, then its caret and selection events, in the order they came.
// Qt 6.4 sends a line edit's selection and caret events while it handles the focus coming in, before
// the focus event itself, when Tab, a click or the window's activation puts the focus there; Orca then
// moves to the field without a word. The events held back go out at the latest on the next turn of the
// event loop, also when no focus event follows; nothing is dropped. Installed once for the application
// (calling it again does nothing); it only acts while an accessibility client is listening.
void installAccessibleFocusOrder();

} // namespace lorven
