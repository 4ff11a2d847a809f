#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace lorven {

namespace {

// The options that QApplication, QGuiApplication and Qt's X11 platform take (Qt 6), single-dash words as
// Qt writes them. They are accepted and then left to Qt; --help-all lists them.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr: a switch without a value
    const char* description;
    bool valueAfterEquals = false; // Qt reads "-name=value" too, not only "-name value"
};

constexpr QtOption qtOptions[] = {
    {"platform", "name[:options]", "The platform plugin: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "path", "A folder to look for platform plugins in."},
    {"platformtheme", "theme", "The platform theme."},
    {"plugin", "plugin", "A generic plugin to load."},
    {"style", "style", "The widget style, such as fusion.", true},
    {"stylesheet", "file", "A style sheet file for the widgets.", true},
    {"reverse", nullptr, "Lays the windows out from right to left."},
    {"qwindowgeometry", "geometry", "The main window's geometry: WIDTHxHEIGHT+X+Y."},
    {"geometry", "geometry", "The same as -qwindowgeometry."},
    {"qwindowtitle", "title", "The main window's title."},
    {"title", "title", "The same as -qwindowtitle."},
    {"qwindowicon", "icon", "The windows' icon file."},
    {"icon", "icon", "The same as -qwindowicon."},
    {"session", "session", "The session to restore (given by the session manager)."},
    {"display", "display", "The X display, such as :0."},
    {"name", "name", "The application name for X resources."},
    {"visual", "visual", "The X visual to use."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard (X11)."},
    {"dograb", nullptr, "Grabs the mouse and the keyboard even under a debugger (X11)."},
    {"widgetcount", nullptr, "Prints how many widgets were left undestroyed at the end."},
    {"testability", nullptr, "Loads Qt's testability plugin."},
    {"qmljsdebugger", "port:port[,host:address]", "Enables the QML debugger.", true},
};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    explicit Parser(bool listQtOptions) : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(
            QStringLiteral("Lorven, a desktop calculator with a Russian interface.\n"
                           "It takes no arguments: its windows are worked with the mouse and the keyboard\n"
                           "(the keys are listed in the manual page lorven(1))."));
        // Qt's options are single-dash words: "-platform" is one option, not -p -l -a ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QtOption& qt : qtOptions) {
            QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description));
            if (qt.valueName != nullptr)
                option.setValueName(QString::fromLatin1(qt.valueName));
            if (!listQtOptions)
                option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// "-platform=offscreen": Qt would not see the value, and the program would start on the default platform.
QString valueAfterEqualsError(const QStringList& arguments)
{
    for (const QString& argument : arguments.sliced(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || !argument.contains(QLatin1Char('=')))
            continue;
        const QString name
            = argument.sliced(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        for (const QtOption& qt : qtOptions) {
            if (qt.valueName != nullptr && !qt.valueAfterEquals && name == QLatin1String(qt.name))
                return QStringLiteral("Qt reads no value after '=' in '%1': write -%2 %3.")
                    .arg(argument, name, argument.section(QLatin1Char('='), 1));
        }
    }
    return {};
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

std::optional<int> handleCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    Parser command(false);
    QString error = valueAfterEqualsError(arguments);
    if (error.isEmpty() && !command.parser.parse(arguments))
        error = command.parser.errorText();
    if (error.isEmpty() && !command.parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1': the calculator takes none.")
                    .arg(command.parser.positionalArguments().constFirst());
    const bool helpAll = error.isEmpty() && command.parser.isSet(QStringLiteral("help-all"));
    if (error.isEmpty() && command.parser.isSet(command.version)) {
        std::printf("lorven %s\n", LORVEN_VERSION);
        return 0;
    }
    if (error.isEmpty() && !command.parser.isSet(command.help) && !helpAll)
        return std::nullopt;

    // The usage names the program as it was called; QCommandLineParser takes that from the core
    // application object, which needs no display.
    QCoreApplication core(argc, argv);
    if (helpAll) {
        Parser withQtOptions(true);
        print(stdout, withQtOptions.parser.helpText());
        return 0;
    }
    if (error.isEmpty()) {
        print(stdout, command.parser.helpText());
        return 0;
    }
    print(stderr, QStringLiteral("lorven: %1\n\n%2").arg(error, command.parser.helpText()));
    return commandLineError;
}

} // namespace lorven
