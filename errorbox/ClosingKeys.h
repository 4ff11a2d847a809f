#pragma once
// Enter and Esc close the error box also while the keyboard is on a window the box blocks: a
// compositor may leave the keyboard there. Why, where it was seen and whether it can go: ClosingKeys.cpp.

class QMessageBox;

namespace lorven {

// Gives the box its closing keys for as long as it lives.
void installClosingKeys(QMessageBox& box);

} // namespace lorven
