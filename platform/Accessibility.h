#pragma once
// What a screen reader hears when the keyboard focus moves, and of a field's text changed elsewhere.

class QLineEdit;

namespace lorven {

// Makes a control that receives the keyboard focus announce itself once, before its caret: a focus event
// for it goes out to the screen reader as the focus comes in, ahead of the caret and selection events
// the control sends while it takes the focus, and Qt's own focus event, which follows them, is not sent
// again. Installed once for the application (calling it again does nothing); it only acts while an
// accessibility client is listening.
// Why: see platform/Accessibility.cpp.
void installAccessibleFocusOrder();

// Tells the screen reader the field's new text, once and politely, after a command wrote it: a result
// reached by a click (the focus stays on the button, and a screen reader reads the changes of the
// focused control only) or by a key (Orca 48 does not speak a focused field's text that a key replaced
// without typing it). What a digit or separator key types into the field is not told: the screen
// reader echoes the key. An empty text is not told. Needs Qt 6.8 (its announcement event); with an
// earlier Qt it does nothing.
void announceResults(QLineEdit* field);

} // namespace lorven
