/*
 * Runs the program's uses without a window: it picks the Qt application type from the raw
 * arguments, parses the options with QCommandLineParser, answers help and version, and hands a
 * filled BatchArguments and a BatchEnvironment to run_batch. run_command_line first reopens any
 * closed standard stream onto /dev/null, then calls run and turns any escaped standard exception
 * into the unusable exit code. The application object is built before parsing, because the parser
 * reads QCoreApplication::arguments. The PDF writer is put into the environment only when the
 * application is a QGuiApplication. main calls wants_command_line and design_file_argument first,
 * to decide whether the arguments come here at all.
 */
#include "app/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/message_text.h"
#include "cli/io/text_case.h"
#include "info/program_info.h"
#include "sheet_pdf/sheet_pdf.h"

namespace {

// Joins the catalogue's design ids with '|' for the --design help text, in catalogue order. Each
// id is taken as Latin-1 bytes of its stated length.
QString design_list() {
    QStringList names;
    for (const footing::cli::DesignEntry& design : footing::cli::design_catalogue())
        names << QString::fromLatin1(design.id.data(), static_cast<qsizetype>(design.id.size()));
    return names.join(QStringLiteral("|"));
}

// Returns an empty optional when the option was not given, so an absent option stays apart from
// one given an empty value. The value is converted with QFile::encodeName, the local file-name
// encoding, so paths reach the batch as file-system bytes.
std::optional<std::string> value_of(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option)) return std::nullopt;
    return QFile::encodeName(parser.value(option)).toStdString();
}

// Whether the arguments ask for PDF sheets: --sheets without --sheet-format
// html. Read before the application exists, since only PDF needs QtGui.
bool wants_pdf_sheets(int argc, char* argv[]) {
    // The scan works on raw argv because no QCoreApplication exists yet. The last non-empty format
    // seen decides: --sheet-format html --sheet-format pdf leaves html false.
    bool sheets = false;
    bool html = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--sheets" || argument.substr(0, 9) == "--sheets=") sheets = true;
        std::string_view format;
        // --sheet-format VALUE reads the next argument, and --sheet-format=VALUE reads the text
        // after the 15-character prefix. The next argument is not skipped, so the following pass
        // examines it again as an argument of its own.
        if (argument == "--sheet-format" && i + 1 < argc) format = argv[i + 1];
        else if (argument.substr(0, 15) == "--sheet-format=") format = argument.substr(15);
        if (!format.empty()) html = QString::fromUtf8(format.data(), static_cast<qsizetype>(format.size()))
                                        .compare(QStringLiteral("html"), Qt::CaseInsensitive) == 0;
    }
    // PDF is the default, so --sheets with no format, or with any format other than html, counts.
    // Without --sheets the result is false whatever the format.
    return sheets && !html;
}

// The application the command needs: QtGui on a platform that draws without a
// display when PDF sheets are printed, the core application otherwise.
std::unique_ptr<QCoreApplication> command_application(int& argc, char* argv[]) {
    // The core application is enough for CSV output and HTML sheets; QGuiApplication is built only
    // for PDF.
    if (!wants_pdf_sheets(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
    // The offscreen platform is set only when the variable is empty, so a platform the user chose
    // is kept. Either way QtGui can start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Runs the writer into an in-memory buffer. It returns an empty optional when the buffer cannot
// open or the writer reports failure, so a failed PDF is never returned as bytes.
std::optional<std::string> pdf_bytes(const std::function<bool(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !write(buffer)) return std::nullopt;
    buffer.close();
    return bytes.toStdString();
}

// The PDF of a sheet document, laid out as the screen prints it.
std::optional<std::string> sheet_pdf(const footing::Sheet& sheet) {
    // The lambda captures the sheet by reference, which holds only because pdf_bytes calls it
    // before returning.
    return pdf_bytes([&](QIODevice& out) { return write_sheet_pdf(sheet, out); });
}

// Prints the message, passed through printable, and a pointer to --help on standard error, and
// returns kExitUnusable, the code for a run that designed nothing.
int usage_error(const QString& message) {
    std::cerr << "vellumor: " << footing::cli::printable(message.toStdString()) << "\nTry 'vellumor --help'.\n";
    return footing::cli::kExitUnusable;
}

// Qt's own notes (a missing XDG_RUNTIME_DIR on a server, font fallbacks) are
// no business of a command's user: only critical messages get through.
void quiet_qt_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped. Critical and fatal ones are printed with the
    // program's prefix.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "vellumor: " << message.toStdString() << '\n';
}

// Appended after Qt's generated help text, which has no place for exit codes or rule sets.
constexpr const char* kExitCodes =
    "\nExit codes:\n"
    "  0  every row designed and adequate\n"
    "  1  some row stopped or is not adequate (see its outcome and verdict), or with --strict is warned;\n"
    "     the rest are written\n"
    "  2  nothing designed: bad options, an unreadable input, a missing column, or an output that\n"
    "     cannot be written; no schedule or sheet is left half-written\n"
    "\nRule sets (--rules, or a rules column per row; the schedule's rules column names the set used):\n"
    "  classic      the simplified rules in kg/cm2 coefficients, as the screens' worked examples (default)\n"
    "  ecp203-2007  ECP 203-2007: slab shear, punching, minimum steel, ductility, strap shear cap, soil pressure\n"
    "The differences, check by check: README.md, \"Rule sets\".\n"
    "\nThe columns a design reads: vellumor batch --columns DESIGN\n";

// Declared ahead so that run_command_line can call it inside its try block.
int run(int argc, char* argv[], const footing::cli::DesignRegistry& designs);

// A closed standard stream would hand its number to the next file opened,
// and the schedule would go there. A read-only /dev/null in its place makes
// every write to it fail, so the run reports the closed stream.
void hold_closed_standard_streams() {
    // Each of the three standard descriptors is checked. fcntl fails with EBADF only for a closed
    // descriptor, so an open one, or a failure with another errno, is left alone.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open returns the lowest free number, and the earlier passes have already refilled the
        // lower descriptors, so a closed fd is normally refilled directly. When another number
        // comes back, dup2 moves it onto fd and the extra descriptor is closed.
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

}  // namespace

// Any argument list other than a lone design file goes to the command line. With argc 1, that is
// no arguments, the result is false and the menu opens.
bool wants_command_line(int argc, char* argv[]) { return argc > 1 && !design_file_argument(argc, argv); }

const char* design_file_argument(int argc, char* argv[]) {
    // Only a single argument that does not start with '-' can qualify. For example, plan.footing
    // qualifies; -x.footing, or two arguments, do not.
    if (argc != 2 || argv[1][0] == '-') return nullptr;
    const std::string_view argument = argv[1];
    constexpr std::string_view kSuffix = ".footing";
    // The name must be longer than the suffix, so a bare .footing is refused. The suffix compare
    // ignores case, so Plan.FOOTING is accepted.
    if (argument.size() <= kSuffix.size()) return nullptr;
    return footing::cli::equal_ignoring_case(argument.substr(argument.size() - kSuffix.size()), kSuffix) ? argv[1]
                                                                                                      : nullptr;
}

// Uses the program's built-in design registry.
int run_command_line(int argc, char* argv[]) { return run_command_line(argc, argv, footing::cli::builtin_designs()); }

int run_command_line(int argc, char* argv[], const footing::cli::DesignRegistry& designs) {
    // Done before anything opens a file, so a closed standard stream's number cannot be handed to
    // the schedule or to a sheet.
    hold_closed_standard_streams();
    try {
        return run(argc, argv, designs);
    } catch (const std::bad_alloc&) {
        std::cerr << "vellumor: out of memory; nothing was written\n";
    } catch (const std::exception& failure) {
        std::cerr << "vellumor: " << footing::cli::printable(failure.what()) << '\n';
    }
    return footing::cli::kExitUnusable;
}

namespace {

int run(int argc, char* argv[], const footing::cli::DesignRegistry& designs) {
    // Installed before the application is built, so Qt messages during platform start-up are
    // filtered as well.
    qInstallMessageHandler(quiet_qt_messages);
    // The application lives until run returns and exists before the parser reads
    // QCoreApplication::arguments below.
    const std::unique_ptr<QCoreApplication> application = command_application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellumor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(footing::kProgramVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: reinforced-concrete footing design.\n"
                       "Without arguments the program opens its menu; with a design file (NAME.footing) it opens\n"
                       "that design on its screen. The batch command designs every row\n"
                       "of a CSV column schedule as the design screen would and writes the footing schedule.")
            .arg(QString::fromLatin1(footing::kProgramName)));
    // The third argument is the syntax shown for this positional in the usage line.
    parser.addPositionalArgument(QStringLiteral("batch"), QStringLiteral("Design every row of INPUT.csv."),
                                 QStringLiteral("batch"));
    parser.addPositionalArgument(QStringLiteral("INPUT.csv"),
                                 QStringLiteral("The column schedule: a header row naming the inputs, one row per footing."));
    parser.addOptions({
        {QStringLiteral("design"),
         QStringLiteral("The design of every row: %1 (a design column in the file names it per row).")
             .arg(design_list()),
         QStringLiteral("name")},
        {QStringLiteral("output"),
         QStringLiteral("Write the schedule to this file: CSV, or a workbook when it ends in .xlsx "
                        "(default: standard output, also for -). Give it twice for both."),
         QStringLiteral("OUT.csv")},
        {QStringLiteral("sheets"), QStringLiteral("Write a calculation sheet per row into this folder."),
         QStringLiteral("DIR")},
        {QStringLiteral("sheet-format"), QStringLiteral("pdf (default) or html."), QStringLiteral("format")},
        {QStringLiteral("bar"), QStringLiteral("Bar diameter of the bar texts: 12 (default), 16, 18, 22, 25 or 28."),
         QStringLiteral("MM")},
        {QStringLiteral("rules"),
         QStringLiteral("The rule set: classic (default) or ecp203-2007; a rules column names it per row."),
         QStringLiteral("set")},
        {QStringLiteral("drawings"),
         QStringLiteral("Write the plan and section of every completed row as a DXF drawing into this folder, "
                        "named like its sheet."),
         QStringLiteral("DIR")},
        {QStringLiteral("project"),
         QStringLiteral("Project name in the title block of every sheet; a project column sets it per row."),
         QStringLiteral("text")},
        {QStringLiteral("job"), QStringLiteral("Job number in the title block of every sheet; a job column sets it per row."),
         QStringLiteral("text")},
        {QStringLiteral("designer"),
         QStringLiteral("Designed by, in the title block of every sheet; a designer column sets it per row."),
         QStringLiteral("name")},
        {QStringLiteral("checker"),
         QStringLiteral("Checked by, in the title block of every sheet; a checker column sets it per row."),
         QStringLiteral("name")},
        {QStringLiteral("revision"),
         QStringLiteral("Revision in the title block of every sheet; a revision column sets it per row."),
         QStringLiteral("text")},
        {QStringLiteral("jobs"),
         QStringLiteral("Render this many calculation sheets at once (default: the machine's cores); "
                        "the schedule and the sheets are the same for any number."),
         QStringLiteral("N")},
        {QStringLiteral("quiet"), QStringLiteral("No progress line.")},
        {QStringLiteral("strict"), QStringLiteral("Exit 1 when a row is warned of an implausible value, as for a row not adequate.")},
        {QStringLiteral("defaults"),
         QStringLiteral("Fill the columns the file lacks with the screen's opening values (the run names them).")},
        {QStringLiteral("overwrite"),
         QStringLiteral("Let sheets and drawings replace files already in the --sheets and --drawings folders.")},
        {QStringLiteral("screen-texts"),
         QStringLiteral("Write the results as the screens show them, units and padding included.")},
        {QStringLiteral("columns"), QStringLiteral("Print the columns the design reads, and exit."),
         QStringLiteral("DESIGN")},
    });
    // addHelpOption also registers --help-all apart from the option it returns, so the check below
    // tests that name explicitly.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // parse is used rather than process, so an unknown option yields an error text here instead of
    // Qt ending the process itself.
    if (!parser.parse(QCoreApplication::arguments())) return usage_error(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Help and version are answered on standard output with exit 0, before any check of the
        // command or input.
        std::cout << parser.helpText().toStdString() << kExitCodes;
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "vellumor (" << footing::kProgramName << ") " << footing::kProgramVersion << '\n';
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // The first positional must be exactly batch. No positional, or any other word, is a usage
    // error.
    if (positional.isEmpty() || positional.first() != QStringLiteral("batch"))
        return usage_error(QStringLiteral("the only command is batch"));
    // --columns is handled before the input-file check and wants batch alone. The dereference is
    // valid because isSet was just checked, so value_of returns a value.
    if (parser.isSet(QStringLiteral("columns"))) {
        if (positional.size() != 1) return usage_error(QStringLiteral("batch --columns takes no input file"));
        return footing::cli::print_columns(*value_of(parser, QStringLiteral("columns")), designs, std::cout, std::cerr);
    }
    // Exactly batch plus one input is accepted; for example, batch a.csv b.csv is refused.
    if (positional.size() != 2) return usage_error(QStringLiteral("batch takes one input file"));

    footing::cli::BatchArguments arguments;
    arguments.design = value_of(parser, QStringLiteral("design"));
    arguments.input = QFile::encodeName(positional.at(1)).toStdString();
    // --output may repeat. The first value becomes output and each later one goes to more_outputs
    // in the given order. With no --output, output is not assigned here.
    const QStringList outputs = parser.values(QStringLiteral("output"));
    if (!outputs.isEmpty()) arguments.output = QFile::encodeName(outputs.first()).toStdString();
    for (qsizetype k = 1; k < outputs.size(); ++k) arguments.more_outputs.push_back(QFile::encodeName(outputs[k]).toStdString());
    arguments.sheets = value_of(parser, QStringLiteral("sheets"));
    arguments.sheet_format = value_of(parser, QStringLiteral("sheet-format"));
    arguments.bar = value_of(parser, QStringLiteral("bar"));
    arguments.rules = value_of(parser, QStringLiteral("rules"));
    arguments.drawings = value_of(parser, QStringLiteral("drawings"));
    // Title-block texts use value, which gives an empty string for an absent option, so these five
    // fields are always assigned. They are converted as UTF-8 through toStdString, not with the
    // file-name encoding used for paths.
    const auto text_of = [&](const char* option) { return parser.value(QString::fromLatin1(option)).toStdString(); };
    arguments.particulars.project = text_of("project");
    arguments.particulars.job_number = text_of("job");
    arguments.particulars.designed_by = text_of("designer");
    arguments.particulars.checked_by = text_of("checker");
    arguments.particulars.revision = text_of("revision");
    arguments.jobs = value_of(parser, QStringLiteral("jobs"));
    arguments.quiet = parser.isSet(QStringLiteral("quiet"));
    arguments.strict = parser.isSet(QStringLiteral("strict"));
    arguments.defaults = parser.isSet(QStringLiteral("defaults"));
    arguments.overwrite = parser.isSet(QStringLiteral("overwrite"));
    arguments.screen_texts = parser.isSet(QStringLiteral("screen-texts"));

    // Standard output and error are given to the batch, with a flag telling whether standard error
    // is a terminal. The PDF writer starts empty.
    footing::cli::BatchEnvironment environment{std::cout, std::cerr, isatty(STDERR_FILENO) != 0, {}};
    // Only a QGuiApplication, which exists only when wants_pdf_sheets was true, gets sheet_pdf.
    // Otherwise the batch has no PDF writer.
    if (qobject_cast<QGuiApplication*>(application.get())) environment.pdf = {sheet_pdf};
    return footing::cli::run_batch(arguments, designs, environment);
}

}  // namespace
