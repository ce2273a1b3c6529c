/*
 * Sorts a command line into run, help, version or failure, and prints nothing itself: the text
 * goes back in the result for the caller to write. Qt's options are registered beside the
 * program's two so that the parser accepts them. The outcomes are then tested in a fixed order,
 * parse error, help, version, stray argument, and each returns at once. What passes them all keeps
 * the default action and gets its display request filled in.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace ostrel {

namespace {

// The options Qt's application classes and its X platform take from the
// command line; a value-less one is marked.
struct QtOption {
    const char* name;
    bool takesValue = true;
};

// A name absent from this table is refused as unknown. The mark matters too: were "style"
// value-less, "-style fusion" would leave "fusion" behind as an unexpected argument.
constexpr QtOption kQtOptions[] = {
    {"platform"}, {"platformpluginpath"}, {"platformtheme"}, {"plugin"}, {"qmljsdebugger"},
    {"qwindowgeometry"}, {"qwindowicon"}, {"qwindowtitle"}, {"reverse", false}, {"session"},
    {"style"}, {"stylesheet"}, {"widgetcount", false}, {"nograb", false}, {"dograb", false},
    // Those of X, and the old X names of the window options.
    {"display"}, {"name"}, {"visual"}, {"sync", false}, {"geometry"}, {"title"}, {"icon"},
};

std::optional<std::string> valueOf(const QCommandLineParser& parser, const char* name)
{
    // An option given an empty value yields an empty string, not nullopt, so it still counts as
    // given. When it is repeated, the last value wins.
    if (!parser.isSet(QLatin1String(name)))
        return std::nullopt;
    return parser.value(QLatin1String(name)).toStdString();
}

} // namespace

CommandLine parseCommandLine(int argc, char** argv)
{
    const QString program = QStringLiteral("ostrel2");
    QCommandLineParser parser;
    // Qt's options come with a single dash, so "-abc" is one option, not three.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Ostrel 2, a memory game: repeat the order in which the tiles light up.\n"
                       "Qt's own options (-platform, -display, -style, ...) are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QLatin1String(qt.name));
        // The parser expects a value only for an option with a non-empty value name.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine result;
    const QString hint = QStringLiteral("Try '%1 --help' for more information.\n").arg(program);
    // Unlike process(), parse() neither prints nor exits on an error. Tested first, so "--help
    // --bogus" fails rather than showing the help.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Fail;
        result.output = (program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + hint).toStdString();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        // Qt's usage line names the program as its application object
        // was started; one made for this alone names it plainly.
        char name[] = "ostrel2";
        char* names[] = {name, nullptr};
        // The application object keeps references to the count and the array, so both are declared
        // before it and outlive it.
        int count = 1;
        const QCoreApplication application(count, names);
        result.output = parser.helpText().toStdString();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        result.output = program.toStdString() + " " OSTREL_VERSION "\n";
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Fail;
        result.output = (program + QStringLiteral(": unexpected argument '%1'.\n").arg(parser.positionalArguments().constFirst())
                         + hint).toStdString();
        return result;
    }
    // Options not given stay nullopt, which lets chooseDisplay fall back on the environment.
    result.display = {.platforms = valueOf(parser, "platform"),
                      .display = valueOf(parser, "display"),
                      .platformPluginPath = valueOf(parser, "platformpluginpath")};
    return result;
}

} // namespace ostrel
