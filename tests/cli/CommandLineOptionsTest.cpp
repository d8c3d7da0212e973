/*
 * Tests the command-line parser with table-driven cases. They cover which argument lists send the
 * program to its command line rather than its window, and how --convert and its options are read
 * in both "--name value" and "--name=value" forms. They also check how --jobs and --cut values are
 * validated, which action wins when several are given, and the exact text of each usage error.
 * Each row goes through the parser, the result or the thrown UsageError is compared, and the row's
 * arguments go into the failure message.
 */
#include "cli/CommandLineOptions.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Action = CommandLineRequest::Action;

// Splits on spaces and drops empty pieces, so "" gives no arguments; an argument that holds a
// space, such as "Low Quality", has to be written out as a list instead.
QStringList words(const char* text) { return QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts); }

TEST(CommandLineOptions, OnlyItsOwnOptionsLeaveTheWindow)
{
    // Toolkit options such as -style, -platform or -reverse keep the window, and so do bare files.
    // Any option of the program's own, or any unknown option, picks the command line. After "--",
    // every word counts as a file.
    const struct {
        const char* arguments;
        bool commandLine;
    } rows[] = {
        {"", false},
        {"clip.avi", false},
        {"-style fusion", false},
        {"--style=fusion clip.avi", false},
        {"-reverse -platform offscreen clip.avi", false},
        {"-qmljsdebugger=port:1234", false},
        {"--bogus", true},
        {"-x", true},
        {"clip.avi -style fusion --nonsense=1", true},
        {"-- -x.avi", false},
        {"--convert clip.avi", true},
        {"--list-profiles", true},
        {"--help", true},
        {"-h", true},
        {"--version", true},
        {"clip.avi --profile=3", true},
        {"--json", true},
        {"--skip-existing a.avi", true},
        {"--overwrite a.avi", true},
        {"--log=x.log a.avi", true},
        {"-- --convert", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(wantsCommandLine(words(row.arguments)), row.commandLine) << row.arguments;
}

TEST(CommandLineOptions, ConvertTakesEveryOptionInBothForms)
{
    ConvertOptions expected;
    expected.profile = "iPod Audio Format(*.mp3)";
    expected.outputFolder = "out";
    expected.size = "320x240";
    expected.videoQuality = "Normal";
    expected.audioQuality = "Low Quality";
    expected.channels = "mono";
    expected.cut = CutOption{10000, 40000};
    expected.jobs = 3;
    expected.json = true;
    expected.logFile = "run.log";
    expected.existing = ExistingOutput::Replace;
    expected.inputs = {"a.avi", "folder", "-odd.avi"};
    // Options are interleaved with inputs, --overwrite is given twice, and "--" turns "-odd.avi"
    // into an input; --cut=10-40 gives 10000 and 40000 milliseconds.
    const QStringList arguments{"a.avi",       "--profile",          "iPod Audio Format(*.mp3)",
                                "--output=out", "--size",            "320x240",
                                "--video-quality=Normal",            "--audio-quality", "Low Quality",
                                "--channels",  "mono",               "--convert",
                                "--cut=10-40", "folder",             "--json", "--jobs", "3",
                                "--log",       "run.log",            "--overwrite", "--overwrite",
                                "--",          "-odd.avi"};
    const CommandLineRequest request = parseCommandLine(arguments);
    EXPECT_EQ(request.action, Action::Convert);
    EXPECT_EQ(request.convert, expected);

    // A later option overrides an earlier one.
    EXPECT_EQ(parseCommandLine(words("--convert --profile 3 a.avi --profile 7")).convert.profile, "7");
}

TEST(CommandLineOptions, JobsAreAutoOrACountFromOne)
{
    // Only lowercase auto is accepted. A count must be plain digits worth at least 1, so "007"
    // gives 7 but "00" is rejected as zero. Signs are refused, and a count past the int range is
    // held at its maximum.
    const struct {
        const char* arguments;
        int jobs; // -1: a usage error
    } rows[] = {
        {"--convert a.avi", AutomaticJobs},
        {"--convert a.avi --jobs auto", AutomaticJobs},
        {"--convert a.avi --jobs=1", 1},
        {"--convert a.avi --jobs 2 --jobs 16", 16},
        {"--convert a.avi --jobs 0", -1},
        {"--convert a.avi --jobs -1", -1},
        {"--convert a.avi --jobs +2", -1},
        {"--convert a.avi --jobs 2x", -1},
        {"--convert a.avi --jobs Auto", -1},
        {"--convert a.avi --jobs 99999999999", std::numeric_limits<int>::max()},
        {"--convert a.avi --jobs 007", 7},
        {"--convert a.avi --jobs 00", -1},
    };
    for (const auto& row : rows) {
        try {
            const int jobs = parseCommandLine(words(row.arguments)).convert.jobs;
            EXPECT_EQ(jobs, row.jobs) << row.arguments;
        } catch (const UsageError& error) {
            EXPECT_EQ(row.jobs, -1) << row.arguments << ": " << error.text().toStdString();
            EXPECT_TRUE(error.text().startsWith("--jobs takes auto or a number of files from 1 up, not \""))
                << error.text().toStdString();
        }
    }
    // --jobs on its own, without --convert, is enough to choose the command line.
    EXPECT_TRUE(wantsCommandLine(words("--jobs 2 a.avi")));
}

// One encoder per core, and never fewer than the window's largest choice.
TEST(CommandLineOptions, TheMostJobsFollowTheCores)
{
    // The result is the core count, raised to 4 when it is lower: 3 cores give 4, 5 cores give 5.
    const struct {
        int cores;
        int most;
    } rows[] = {{1, 4}, {3, 4}, {4, 4}, {5, 5}, {64, 64}};
    for (const auto& row : rows)
        EXPECT_EQ(mostJobs(row.cores), row.most) << row.cores;
}

TEST(CommandLineOptions, HelpAndVersionWinAndListingStandsAlone)
{
    // --help wins even over an unknown option given before it, and --version wins over --convert.
    EXPECT_EQ(parseCommandLine(words("--convert --bogus --help")).action, Action::Help);
    EXPECT_EQ(parseCommandLine(words("-h")).action, Action::Help);
    EXPECT_EQ(parseCommandLine(words("--version --convert")).action, Action::Version);
    // After "--", the word "--help" is only an input.
    EXPECT_EQ(parseCommandLine(words("--convert -- --help")).convert.inputs, QStringList({"--help"}));
    // --list-profiles leaves the convert options empty, except that --json is kept.
    EXPECT_EQ(parseCommandLine(words("--list-profiles")), (CommandLineRequest{Action::ListProfiles, {}}));
    ConvertOptions json;
    json.json = true;
    EXPECT_EQ(parseCommandLine(words("--json --list-profiles")), (CommandLineRequest{Action::ListProfiles, json}));
}

// Without either option an output never replaces a file; a run says at most
// one thing to do with existing outputs.
TEST(CommandLineOptions, ExistingOutputsAreKeptSkippedOrReplaced)
{
    // NewName is the default, and repeating the same option is accepted.
    const struct {
        const char* arguments;
        ExistingOutput existing;
    } rows[] = {
        {"--convert a.avi", ExistingOutput::NewName},
        {"--convert a.avi --skip-existing", ExistingOutput::Skip},
        {"--convert --overwrite a.avi", ExistingOutput::Replace},
        {"--convert --skip-existing a.avi --skip-existing", ExistingOutput::Skip},
    };
    for (const auto& row : rows)
        EXPECT_EQ(parseCommandLine(words(row.arguments)).convert.existing, row.existing) << row.arguments;
}

TEST(CommandLineOptions, UsageErrorsSayWhatIsWrong)
{
    // Each row must throw with exactly this message. The rows cover a missing action or input,
    // conflicting options, a value given to a flag, and a missing value, including when the next
    // word is another option or "--". They also cover bad --cut and --jobs values, equal cut ends
    // compared as times ("10.5" and "10.500"), and an unknown option that comes after toolkit
    // options.
    const struct {
        const char* arguments;
        const char* error;
    } rows[] = {
        {"", "say what to do: --convert or --list-profiles"},
        {"clip.avi", "say what to do: --convert or --list-profiles"},
        {"--convert", "--convert needs at least one file or folder"},
        {"--convert --json", "--convert needs at least one file or folder"},
        {"--convert --list-profiles a.avi", "give either --list-profiles or --convert, not both"},
        {"--list-profiles a.avi", "--list-profiles takes no files and no other options than --json"},
        {"--list-profiles --json a.avi", "--list-profiles takes no files and no other options than --json"},
        {"--list-profiles --skip-existing", "--list-profiles takes no files and no other options than --json"},
        {"--convert a.avi --skip-existing --overwrite", "give either --skip-existing or --overwrite, not both"},
        {"--convert --overwrite a.avi --skip-existing", "give either --skip-existing or --overwrite, not both"},
        {"--convert a.avi --overwrite=yes", "--overwrite takes no value"},
        {"--convert a.avi --log", "--log needs a value"},
        {"--convert a.avi --bogus", "unknown option --bogus"},
        {"--bogus", "unknown option --bogus"},
        {"-style fusion clip.avi --bogus=1", "unknown option --bogus"},
        {"--convert a.avi -x", "unknown option -x"},
        {"--convert a.avi --profile", "--profile needs a value"},
        {"--convert a.avi --profile=", "--profile needs a value"},
        {"--convert a.avi --profile --json", "--profile needs a value"},
        {"--convert a.avi --output -- b.avi", "--output needs a value"},
        {"--convert=yes a.avi", "--convert takes no value"},
        {"--convert --json=1 a.avi", "--json takes no value"},
        {"--convert a.avi --cut 40-10", "--cut 40-10 ends before it starts"},
        {"--convert a.avi --cut 10-10", "--cut 10-10 ends before it starts"},
        {"--convert a.avi --cut 10.5-10.500", "--cut 10.5-10.500 ends before it starts"},
        {"--convert a.avi --cut 10,5-20", "--cut takes START-END, each as ss, mm:ss or hh:mm:ss with up to three "
                                          "decimals (an empty END runs to the file's end), not \"10,5-20\""},
        {"--convert a.avi --jobs", "--jobs needs a value"},
        {"--convert a.avi --jobs none", "--jobs takes auto or a number of files from 1 up, not \"none\""},
    };
    for (const auto& row : rows) {
        try {
            parseCommandLine(words(row.arguments));
            // Reached only when the parser threw nothing.
            ADD_FAILURE() << row.arguments << " was accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.text(), row.error) << row.arguments;
        }
    }
}

TEST(CommandLineOptions, CutsAreClockTextsWithAnOpenEnd)
{
    // Times become milliseconds: "1:30" is 90 seconds, or 90000, and "0:10.250" is 10250; an empty
    // end is kept as no end. The rejected rows have no start, no dash, non-digits, more than three
    // decimals, or 60 in the seconds field.
    const struct {
        const char* text;
        std::optional<CutOption> cut;
    } rows[] = {
        {"10-40", CutOption{10000, 40000}},
        {"0-1", CutOption{0, 1000}},
        {"1:30-2:00", CutOption{90000, 120000}},
        {"00:00:10-00:01:00", CutOption{10000, 60000}},
        {"1:00:00-", CutOption{3600000, std::nullopt}},
        {"1.5-3", CutOption{1500, 3000}},
        {"0:10.250-0:40.5", CutOption{10250, 40500}},
        {"0.999-1", CutOption{999, 1000}},
        {"-40", std::nullopt},
        {"10", std::nullopt},
        {"10-x", std::nullopt},
        {"1.2345-3", std::nullopt},
        {"0:60-2:00", std::nullopt},
    };
    for (const auto& row : rows) {
        // Each text is passed as --cut= after --convert and one input, so the cut alone decides
        // the outcome.
        const QStringList arguments{"--convert", "a.avi", QStringLiteral("--cut=") + row.text};
        if (row.cut) {
            EXPECT_EQ(parseCommandLine(arguments).convert.cut, row.cut) << row.text;
        } else {
            EXPECT_THROW(parseCommandLine(arguments), UsageError) << row.text;
        }
    }
}

} // namespace
