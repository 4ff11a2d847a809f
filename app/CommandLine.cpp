#include "app/CommandLine.h"
#include "app/Translations.h"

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
    {"platform", QT_TRANSLATE_NOOP("CommandLine", "имя[:параметры]"),
        QT_TRANSLATE_NOOP("CommandLine", "Модуль платформы: xcb, wayland, offscreen, ...")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("CommandLine", "путь"),
        QT_TRANSLATE_NOOP("CommandLine", "Папка, в которой искать модули платформы.")},
    {"platformtheme", QT_TRANSLATE_NOOP("CommandLine", "тема"), QT_TRANSLATE_NOOP("CommandLine", "Тема платформы.")},
    {"plugin", QT_TRANSLATE_NOOP("CommandLine", "модуль"),
        QT_TRANSLATE_NOOP("CommandLine", "Общий модуль, который нужно загрузить.")},
    {"style", QT_TRANSLATE_NOOP("CommandLine", "стиль"),
        QT_TRANSLATE_NOOP("CommandLine", "Стиль виджетов, например fusion."), true},
    {"stylesheet", QT_TRANSLATE_NOOP("CommandLine", "файл"),
        QT_TRANSLATE_NOOP("CommandLine", "Файл таблицы стилей для виджетов."), true},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Расположить содержимое окон справа налево.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "геометрия"),
        QT_TRANSLATE_NOOP("CommandLine", "Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.")},
    {"geometry", QT_TRANSLATE_NOOP("CommandLine", "геометрия"),
        QT_TRANSLATE_NOOP("CommandLine", "То же, что -qwindowgeometry.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("CommandLine", "заголовок"),
        QT_TRANSLATE_NOOP("CommandLine", "Заголовок главного окна.")},
    {"title", QT_TRANSLATE_NOOP("CommandLine", "заголовок"),
        QT_TRANSLATE_NOOP("CommandLine", "То же, что -qwindowtitle.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("CommandLine", "значок"), QT_TRANSLATE_NOOP("CommandLine", "Файл значка окон.")},
    {"icon", QT_TRANSLATE_NOOP("CommandLine", "значок"), QT_TRANSLATE_NOOP("CommandLine", "То же, что -qwindowicon.")},
    {"session", QT_TRANSLATE_NOOP("CommandLine", "сеанс"),
        QT_TRANSLATE_NOOP("CommandLine", "Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).")},
    {"display", QT_TRANSLATE_NOOP("CommandLine", "дисплей"),
        QT_TRANSLATE_NOOP("CommandLine", "Дисплей X, например :0.")},
    {"name", QT_TRANSLATE_NOOP("CommandLine", "имя"),
        QT_TRANSLATE_NOOP("CommandLine", "Имя программы для ресурсов X.")},
    {"visual", QT_TRANSLATE_NOOP("CommandLine", "визуал"),
        QT_TRANSLATE_NOOP("CommandLine", "Визуал X, который нужно использовать.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Никогда не захватывать мышь и клавиатуру (X11).")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Захватывать мышь и клавиатуру даже под отладчиком (X11).")},
    {"widgetcount", nullptr,
        QT_TRANSLATE_NOOP("CommandLine", "Напечатать в конце, сколько виджетов осталось не уничтоженными.")},
    {"testability", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Загрузить модуль тестируемости Qt.")},
    {"qmljsdebugger", QT_TRANSLATE_NOOP("CommandLine", "port:порт[,host:адрес]"),
        QT_TRANSLATE_NOOP("CommandLine", "Включить отладчик QML."), true},
};

// A text of the table of Qt's options, in the interface language when the translations are installed.
QString translated(const char* text) { return QCoreApplication::translate("CommandLine", text); }

// Qt translates its own texts (the help options' descriptions, its errors) when the parser is made and
// when it reads the command line: both follow the translations installed at that time.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    explicit Parser(bool listQtOptions) : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
            "Лорвен, настольный калькулятор.\n"
            "Аргументов он не принимает: с его окнами работают мышью и клавиатурой\n"
            "(клавиши перечислены на странице руководства lorven(1))."));
        // Qt's options are single-dash words: "-platform" is one option, not -p -l -a ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QtOption& qt : qtOptions) {
            QCommandLineOption option(QString::fromLatin1(qt.name), translated(qt.description));
            if (qt.valueName != nullptr)
                option.setValueName(translated(qt.valueName));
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
                return QCoreApplication::translate(
                    "CommandLine", "Qt не читает значение после «=» в «%1»: пишите -%2 %3.")
                    .arg(argument, name, argument.section(QLatin1Char('='), 1));
        }
    }
    return {};
}

enum class Request { start, version, help, helpAll, error };

// What the command line asks for; the error's text for Request::error.
Request read(Parser& command, const QStringList& arguments, QString& error)
{
    error = valueAfterEqualsError(arguments);
    if (error.isEmpty() && !command.parser.parse(arguments))
        error = command.parser.errorText();
    if (error.isEmpty() && !command.parser.positionalArguments().isEmpty())
        error = QCoreApplication::translate("CommandLine", "Лишний аргумент «%1»: калькулятор не принимает аргументов.")
                    .arg(command.parser.positionalArguments().constFirst());
    if (!error.isEmpty())
        return Request::error;
    if (command.parser.isSet(command.version))
        return Request::version;
    if (command.parser.isSet(QStringLiteral("help-all")))
        return Request::helpAll;
    return command.parser.isSet(command.help) ? Request::help : Request::start;
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

std::optional<int> handleCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QString error;
    {
        Parser command(false);
        switch (read(command, arguments, error)) {
        case Request::start: return std::nullopt;
        case Request::version:
            // The same in every language: scripts read it.
            std::printf("lorven %s\n", LORVEN_VERSION);
            return 0;
        default: break;
        }
    }

    // The usage and the errors are printed in the interface language. The translations are installed
    // on a core application object, which needs no display (QCommandLineParser also takes the program's
    // name for the usage from it); they go with it when it ends, and the program ends here. Qt's texts
    // are translated as the parser is made and reads the command line, so it does both again.
    QCoreApplication core(argc, argv);
    installTranslations();
    Parser command(false);
    const Request request = read(command, arguments, error);
    if (request == Request::helpAll) {
        Parser withQtOptions(true);
        print(stdout, withQtOptions.parser.helpText());
        return 0;
    }
    if (request != Request::error) {
        print(stdout, command.parser.helpText());
        return 0;
    }
    print(stderr, QStringLiteral("lorven: %1\n\n%2").arg(error, command.parser.helpText()));
    return commandLineError;
}

} // namespace lorven
