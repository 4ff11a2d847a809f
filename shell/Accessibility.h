#pragma once
// What a screen reader hears when the keyboard focus moves, and of a field's text changed elsewhere.

class QLineEdit;

namespace lorven {

// Makes a control that receives the keyboard focus announce itself once, before its caret: a focus event
// for it goes out to the screen reader as the focus comes in, ahead of the caret and selection events
// the control sends while it takes the focus, and Qt's own focus event, which follows them, is not sent
// again. Installed once for the application (calling it again does nothing); it only acts while an
// accessibility client is listening.
// Why: see shell/Accessibility.cpp.
void installAccessibleFocusOrder();

// Tells the screen reader the field's new text, once and politely, when it changes while the focus is on
// another control of the field's window (a result reached by a click on a button): a screen reader
// reads the changes of the focused control only. With the field focused it reads the change itself, and
// nothing more is said; an empty text is not announced. Needs Qt 6.8 (its announcement event); with an
// earlier Qt it does nothing.
void announceChangesMadeElsewhere(QLineEdit* field);

} // namespace lorven
