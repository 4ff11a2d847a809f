#pragma once
// Enter and Esc close the error box also while the keyboard is on a window the box blocks: a
// compositor may leave the keyboard there. Why, where it was seen and whether it can go: ClosingKeys.cpp.

class QMessageBox;

namespace lorven {

// Whether the key is one that closes the box: Enter (also the keypad's) clicks OK, Esc the escape button.
bool isClosingKey(int key);

// Gives the box its closing keys for as long as it lives.
void installClosingKeys(QMessageBox& box);

} // namespace lorven
