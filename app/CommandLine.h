#pragma once
// The program's command line, read before the application object exists: --help and --version answer
// without a display (over ssh, in a text console), and a wrong command line ends the program with its
// usage before any window opens. Qt's own options (-platform, -style, -reverse, ...) are accepted here
// and left in argv for QApplication. The usage and the errors are printed in the interface language
// (app/Translations.h); the version line is the same in every language.

#include <optional>

namespace lorven {

// The status the program ends with: 0 after --help or --version, commandLineError for an unknown
// option, a missing value or an argument; nothing when the program is to start.
std::optional<int> handleCommandLine(int argc, char* argv[]);

inline constexpr int commandLineError = 2;

} // namespace lorven
