// Texts of Qt's own that Qt's catalogues lack in some of the interface languages, so that the program's
// catalogues carry them (lupdate reads them here, in Qt's contexts; nothing calls them). The program's
// catalogue is installed after Qt's, so these win over Qt's where both have them and the command line
// reads the same on every Qt version.
//
// QCommandLineParser::addHelpOption(): -h and --help-all. Qt 6.4 describes --help-all as "including Qt
// specific options", Qt 6.8 as "including generic Qt options", a text that only the German of our
// languages' catalogues has in Qt 6.8 (Debian 13), so that under ru_RU, for one, --help printed it in
// English. Qt's Ukrainian, Spanish and Polish catalogues (6.4 and 6.8), and its French one in 6.4, lack
// the other two. translations/lorven_ru.ts translates these texts alone: the program's own texts are
// written in Russian.
#include <QtGlobal>

namespace lorven {

namespace {

[[maybe_unused]] constexpr const char* qtTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help, including generic Qt options."),
};

} // namespace

} // namespace lorven
