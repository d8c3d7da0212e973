/*
 * Turns the arguments after the program's name into a CommandLineRequest, or throws UsageError
 * with the reason. parseCommandLine first looks for --help, then --version, before "--". It then
 * reports the first option that is neither the program's nor one of the window toolkit's. A single
 * pass then collects inputs, the action, the flags and the valued options; --cut and --jobs are
 * checked by their own parsers. wantsCommandLine uses the same option tables to choose between
 * this mode and the window.
 */
#include "cli/CommandLineOptions.h"

#include "probe/TimeText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// Everything after this argument is an input, even one that starts with '-'.
const QString EndOfOptions = QStringLiteral("--");
const QString ListProfiles = QStringLiteral("--list-profiles");
const QString Convert = QStringLiteral("--convert");
const QString Json = QStringLiteral("--json");
const QString Cut = QStringLiteral("--cut");
const QString Jobs = QStringLiteral("--jobs");
const QString SkipExisting = QStringLiteral("--skip-existing");
const QString Overwrite = QStringLiteral("--overwrite");

// The options that take a value, and where --convert keeps it.
const QHash<QString, QString ConvertOptions::*>& valueOptions()
{
    // Member pointers let parseCommandLine store any of these strings with one assignment; --cut
    // and --jobs are not here because their values are parsed into other types.
    static const QHash<QString, QString ConvertOptions::*> options = {
        {QStringLiteral("--profile"), &ConvertOptions::profile},
        {QStringLiteral("--output"), &ConvertOptions::outputFolder},
        {QStringLiteral("--size"), &ConvertOptions::size},
        {QStringLiteral("--video-quality"), &ConvertOptions::videoQuality},
        {QStringLiteral("--audio-quality"), &ConvertOptions::audioQuality},
        {QStringLiteral("--channels"), &ConvertOptions::channels},
        {QStringLiteral("--log"), &ConvertOptions::logFile},
    };
    return options;
}

bool isHelp(const QString& name) { return name == QLatin1String("--help") || name == QLatin1String("-h"); }
bool isVersion(const QString& name) { return name == QLatin1String("--version"); }

// Takes a bare name, so callers pass wordOf(argument).name and "--output=x" counts as --output.
bool isOwnOption(const QString& name)
{
    return isHelp(name) || isVersion(name) || name == ListProfiles || name == Convert || name == Json
           || name == SkipExisting || name == Overwrite || name == Cut || name == Jobs || valueOptions().contains(name);
}

// "--name=value" splits into its name and value.
struct Word {
    QString name;
    std::optional<QString> value;
};

// Only arguments starting with "--" split, at the first '=': "--size=a=b" gives "--size" and
// "a=b", and "--json=" gives an empty but present value. "-h=x" stays whole.
Word wordOf(const QString& argument)
{
    const qsizetype equals = argument.indexOf('=');
    if (!argument.startsWith(QLatin1String("--")) || equals < 0)
        return {argument, std::nullopt};
    return {argument.left(equals), argument.mid(equals + 1)};
}

// A lone "-" is not option-like, so it is taken as an input.
bool isOptionLike(const QString& argument) { return argument.size() > 1 && argument.startsWith('-'); }

// The options that Qt takes from the window's command line itself (its
// widgets, its platform and, on X11, the X toolkit's), by whether they take
// a value; "--name" is taken as "-name", and a value may follow "=".
const QSet<QString>& windowOptionsWithValue()
{
    static const QSet<QString> options{
        QStringLiteral("-style"),           QStringLiteral("-stylesheet"),    QStringLiteral("-platform"),
        QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"), QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),   QStringLiteral("-qwindowtitle"),
        QStringLiteral("-session"),         QStringLiteral("-display"),       QStringLiteral("-geometry"),
        QStringLiteral("-title"),           QStringLiteral("-icon"),          QStringLiteral("-name"),
        QStringLiteral("-visual"),
    };
    return options;
}

const QSet<QString>& windowFlags()
{
    static const QSet<QString> options{
        QStringLiteral("-reverse"), QStringLiteral("-widgetcount"), QStringLiteral("-sync"),
        QStringLiteral("-nograb"),  QStringLiteral("-dograb"),      QStringLiteral("-testability"),
        QStringLiteral("-qmljsdebugger"),
    };
    return options;
}

// The first argument before "--" that looks like an option and is neither
// one of the program's own nor one of the window's; empty when there is none.
QString unknownOption(const QStringList& arguments)
{
    // Arguments after "--" are inputs and are never checked here.
    for (qsizetype i = 0; i < arguments.size() && arguments[i] != EndOfOptions; ++i) {
        const QString& argument = arguments[i];
        if (!isOptionLike(argument) || isOwnOption(wordOf(argument).name))
            continue;
        // "--style=x" becomes "-style=x", so both spellings match the single-dash sets below.
        const QString single = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
        const qsizetype equals = single.indexOf('=');
        // With no '=', equals is -1 and left() returns the whole text.
        const QString name = single.left(equals);
        if (windowOptionsWithValue().contains(name)) {
            // A window option written without '=' takes the next argument as its value, so in
            // "-name -x" the "-x" is not reported.
            if (equals < 0)
                ++i;
        } else if (!windowFlags().contains(name)) {
            // The whole argument is returned, "=value" included; callers take the name with
            // wordOf.
            return argument;
        }
    }
    return {};
}

CutOption parseCut(const QString& text)
{
    // Only the first '-' splits, so a time cannot itself contain one. "1:00-1:30" gives 60000 to
    // 90000 ms, "10-" gives 10000 with no end, and "10" is refused for lacking a dash.
    const qsizetype dash = text.indexOf('-');
    const std::optional<qint64> begin = ClockMilliseconds(text.left(dash));
    const QString endText = dash < 0 ? QString() : text.mid(dash + 1);
    const std::optional<qint64> end = endText.isEmpty() ? std::nullopt : ClockMilliseconds(endText);
    if (dash < 0 || !begin || (!endText.isEmpty() && !end))
        throw UsageError(QStringLiteral("--cut takes START-END, each as ss, mm:ss or hh:mm:ss with up to three "
                                        "decimals (an empty END runs to the file's end), not \"%1\"")
                             .arg(text));
    // Equal ends are refused too: "5-5" ends before it starts.
    if (end && *end <= *begin)
        throw UsageError(QStringLiteral("--cut %1 ends before it starts").arg(text));
    return {*begin, end};
}

// A count too large for a number is as many as can be; the run takes as
// many as the machine allows.
int parseJobs(const QString& text)
{
    // The word auto stands for AutomaticJobs.
    if (text == QLatin1String("auto"))
        return AutomaticJobs;
    bool number = false;
    const int jobs = text.toInt(&number);
    // Only ASCII digits pass, so "+3", " 3" and "-1" are refused before any number is read.
    const bool digits =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    // "0" reads as a number below 1 and is refused. "99999999999" has only digits but toInt fails,
    // so it becomes the largest int. "007" gives 7.
    if (!digits || (number && jobs < 1))
        throw UsageError(QStringLiteral("--jobs takes auto or a number of files from 1 up, not \"%1\"").arg(text));
    return number ? jobs : std::numeric_limits<int>::max();
}

} // namespace

// Any own option before "--", with or without "=value", chooses this mode. Otherwise only an
// option known to neither side does, so window-only options and plain file names leave the choice
// to the window.
bool wantsCommandLine(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == EndOfOptions)
            break;
        if (isOwnOption(wordOf(argument).name))
            return true;
    }
    return !unknownOption(arguments).isEmpty();
}

int mostJobs(int cores)
{
    // The result is at least the largest of OfferedJobCounts, even on fewer cores, and rises with
    // the core count beyond it.
    return std::max(cores, *std::max_element(std::begin(OfferedJobCounts), std::end(OfferedJobCounts)));
}

CommandLineRequest parseCommandLine(const QStringList& arguments)
{
    // end is -1 when there is no "--"; the options are the arguments before it.
    const qsizetype end = arguments.indexOf(EndOfOptions);
    const QStringList options = end < 0 ? arguments : arguments.first(end);
    // Help is searched across all options before version, so "--version --help" asks for help.
    for (const QString& argument : options) {
        if (isHelp(argument))
            return {CommandLineRequest::Action::Help, {}};
    }
    for (const QString& argument : options) {
        if (isVersion(argument))
            return {CommandLineRequest::Action::Version, {}};
    }

    // Without --convert or --list-profiles the window's own options are no
    // error; another option is.
    const bool actionGiven = std::any_of(options.begin(), options.end(), [](const QString& argument) {
        const QString name = wordOf(argument).name;
        return name == Convert || name == ListProfiles;
    });
    // Checked before the main loop so that, in "-style fusion --bogus", --bogus is named rather
    // than -style, which the loop would otherwise refuse first.
    if (const QString unknown = unknownOption(arguments); !actionGiven && !unknown.isEmpty())
        throw UsageError(QStringLiteral("unknown option %1").arg(wordOf(unknown).name));

    CommandLineRequest request;
    std::optional<CommandLineRequest::Action> action;
    bool otherOptions = false;
    // Holds the first of --skip-existing or --overwrite given; repeating the same one is allowed,
    // mixing them is not.
    std::optional<QString> existingChosenBy;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Reached only when "--" is present; every later argument is appended as written.
        if (i == end) {
            request.convert.inputs.append(arguments.mid(end + 1));
            break;
        }
        // Files may come before, between or after the options.
        if (!isOptionLike(argument)) {
            request.convert.inputs.append(argument);
            continue;
        }
        const Word word = wordOf(argument);
        if (word.name == ListProfiles || word.name == Convert) {
            const auto chosen =
                word.name == Convert ? CommandLineRequest::Action::Convert : CommandLineRequest::Action::ListProfiles;
            if (word.value)
                throw UsageError(word.name + QStringLiteral(" takes no value"));
            if (action && *action != chosen)
                throw UsageError(QStringLiteral("give either --list-profiles or --convert, not both"));
            action = chosen;
            continue;
        }
        if (word.name == Json || word.name == SkipExisting || word.name == Overwrite) {
            if (word.value)
                throw UsageError(word.name + QStringLiteral(" takes no value"));
        }
        // --json does not set otherOptions, so it is the one option --list-profiles accepts.
        if (word.name == Json) {
            request.convert.json = true;
            continue;
        }
        // Every option from here on counts as "other", which --list-profiles refuses.
        otherOptions = true;
        if (word.name == SkipExisting || word.name == Overwrite) {
            if (existingChosenBy && *existingChosenBy != word.name)
                throw UsageError(QStringLiteral("give either --skip-existing or --overwrite, not both"));
            existingChosenBy = word.name;
            request.convert.existing = word.name == Overwrite ? ExistingOutput::Replace : ExistingOutput::Skip;
            continue;
        }
        const bool takesValue = word.name == Cut || word.name == Jobs || valueOptions().contains(word.name);
        if (!takesValue)
            throw UsageError(QStringLiteral("unknown option %1").arg(word.name));
        QString value;
        // A value comes after "=" or as the next argument. The next argument is not taken when it
        // is "--" or an own option name, so "--output --json" needs a value, while "--output -x"
        // takes "-x".
        if (word.value) {
            value = *word.value;
        } else if (i + 1 < arguments.size() && i + 1 != end && !isOwnOption(wordOf(arguments[i + 1]).name)) {
            value = arguments[++i];
        }
        // "--output=" and "--output ''" are refused in the same way as a missing value.
        if (value.isEmpty())
            throw UsageError(word.name + QStringLiteral(" needs a value"));
        // A repeated option overwrites the earlier value.
        if (word.name == Cut)
            request.convert.cut = parseCut(value);
        else if (word.name == Jobs)
            request.convert.jobs = parseJobs(value);
        else
            request.convert.*valueOptions().value(word.name) = value;
    }

    if (!action)
        throw UsageError(QStringLiteral("say what to do: --convert or --list-profiles"));
    request.action = *action;
    const bool json = request.convert.json;
    // otherOptions and empty inputs mean nothing but json was set; the reset leaves the defaults
    // with only that flag.
    if (request.action == CommandLineRequest::Action::ListProfiles) {
        if (otherOptions || !request.convert.inputs.isEmpty())
            throw UsageError(QStringLiteral("--list-profiles takes no files and no other options than --json"));
        request.convert = {};
        request.convert.json = json;
    } else if (request.convert.inputs.isEmpty()) {
        throw UsageError(QStringLiteral("--convert needs at least one file or folder"));
    }
    return request;
}
