#include "app/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_command.h"
#include "cli/builtin_designs.h"
#include "info/program_info.h"

namespace {

constexpr std::string_view kCommandWords[] = {"batch", "-h", "-?", "--help", "--help-all", "-v", "--version"};
constexpr std::string_view kBatchOptions[] = {"--design", "--output", "--sheets", "--sheet-format", "--bar", "--quiet"};

QString design_list() {
    QStringList names;
    for (const char* name : footing::cli::kDesignNames) names << QString::fromLatin1(name);
    return names.join(QStringLiteral("|"));
}

std::optional<std::string> value_of(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option)) return std::nullopt;
    return QFile::encodeName(parser.value(option)).toStdString();
}

int usage_error(const QString& message) {
    std::cerr << "vellumor: " << message.toStdString() << "\nTry 'vellumor --help'.\n";
    return footing::cli::kExitUnusable;
}

}  // namespace

bool wants_command_line(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (std::string_view word : kCommandWords)
            if (argument == word) return true;
        for (std::string_view option : kBatchOptions)
            if (argument.substr(0, option.size()) == option) return true;
    }
    return false;
}

int run_command_line(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellumor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(footing::kProgramVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: reinforced-concrete footing design.\n"
                       "Without arguments the program opens its menu. The batch command designs every row\n"
                       "of a CSV column schedule as the design screen would and writes the footing schedule.")
            .arg(QString::fromLatin1(footing::kProgramName)));
    parser.addPositionalArgument(QStringLiteral("batch"), QStringLiteral("Design every row of INPUT.csv."),
                                 QStringLiteral("batch"));
    parser.addPositionalArgument(QStringLiteral("INPUT.csv"),
                                 QStringLiteral("The column schedule: a header row naming the inputs, one row per footing."));
    parser.addOptions({
        {QStringLiteral("design"), QStringLiteral("The design of every row: %1.").arg(design_list()),
         QStringLiteral("name")},
        {QStringLiteral("output"), QStringLiteral("Write the schedule to this file (default: standard output)."),
         QStringLiteral("OUT.csv")},
        {QStringLiteral("sheets"), QStringLiteral("Write a calculation sheet per row into this folder."),
         QStringLiteral("DIR")},
        {QStringLiteral("sheet-format"), QStringLiteral("pdf (default) or html."), QStringLiteral("format")},
        {QStringLiteral("bar"), QStringLiteral("Bar diameter of the bar texts: 12 (default), 16, 18, 22, 25 or 28."),
         QStringLiteral("MM")},
        {QStringLiteral("quiet"), QStringLiteral("No progress line.")},
    });
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(QCoreApplication::arguments())) return usage_error(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "vellumor (" << footing::kProgramName << ") " << footing::kProgramVersion << '\n';
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || positional.first() != QStringLiteral("batch"))
        return usage_error(QStringLiteral("the only command is batch"));
    if (positional.size() != 2) return usage_error(QStringLiteral("batch takes one input file"));

    footing::cli::BatchArguments arguments;
    arguments.design = value_of(parser, QStringLiteral("design"));
    arguments.input = QFile::encodeName(positional.at(1)).toStdString();
    arguments.output = value_of(parser, QStringLiteral("output"));
    arguments.sheets = value_of(parser, QStringLiteral("sheets"));
    arguments.sheet_format = value_of(parser, QStringLiteral("sheet-format"));
    arguments.bar = value_of(parser, QStringLiteral("bar"));
    arguments.quiet = parser.isSet(QStringLiteral("quiet"));

    // PDF sheets will need a QGuiApplication on the offscreen platform and a
    // printer set here as environment.pdf; until then only HTML sheets are written.
    footing::cli::BatchEnvironment environment{std::cout, std::cerr, isatty(STDERR_FILENO) != 0, {}};
    return footing::cli::run_batch(arguments, footing::cli::builtin_designs(), environment);
}
