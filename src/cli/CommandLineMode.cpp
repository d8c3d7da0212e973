/*
 * Carries out a command line without a window. runCommandLine installs a terminal desktop for the
 * call. carryOut parses the arguments, answers help, version or the profile listing at once, and
 * turns each caught error into an exit status. For a conversion, convert sets up a ConversionRun
 * from the options: the output folder is made and the log file checked only after the profile and
 * setting options have been applied. The event loop then runs until the run's over signal gives
 * the exit status.
 */
#include "cli/CommandLineMode.h"

#include "cli/CommandLineHelp.h"
#include "cli/CommandLineOptions.h"
#include "cli/Console.h"
#include "cli/ConversionRun.h"
#include "cli/OutputFolder.h"
#include "cli/ProfileLookup.h"
#include "cli/SettingChoices.h"
#include "cli/TerminalDesktop.h"
#include "conversion/BatchLog.h"
#include "platform/EndingSignals.h"
#include "platform/IniFile.h"
#include "profiles/ProfileSelection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <exception>

namespace {

// Bad usage exits 2 after the error and the usage lines; any other caught error exits 1.
constexpr int UsageStatus = 2;
constexpr int FailedStatus = 1;

// A log that could not be written at the end would lose what the run did:
// it is tried before anything converts.
QString usableLogFile(const QString& text)
{
    const QString path = QDir::current().absoluteFilePath(text);
    QFile file(path);
    // Append mode creates a missing file and keeps what an existing one holds.
    if (!file.open(QIODevice::Append))
        throw UsageError(QStringLiteral("--log: %1 cannot be written: %2").arg(path, file.errorString()));
    return path;
}

int convert(const ConvertOptions& options, const CommandLineSetup& setup, Console& console)
{
    // Installed first, so that a Ctrl+C at any point from here on ends the run
    // the same way.
    EndingSignals interrupts;
    // An empty --profile keeps the window's saved profile; otherwise profileNamed resolves the
    // slot number or name given.
    const int slot = options.profile.isEmpty() ? setup.savedProfile : profileNamed(options.profile);
    ConversionRun run(setup.programDir, setup.profileStorePath, console);
    run.profiles().select(slot);
    run.setExistingOutput(options.existing);
    applySettingOptions(run.profiles().lists(), options, run.profiles().profile().ProfileName);
    const int most = mostJobs(machineCores());
    // A --jobs value over the machine's limit is not an error: it is warned about and capped.
    // jobCount then settles the count from the cores and whether the profile's video encoder is
    // threaded.
    if (options.jobs > most)
        console.error(QStringLiteral("--jobs asks for more files at once than this machine runs side by side; "
                                     "converting %1 at once")
                          .arg(most));
    run.setJobs(jobCount(std::min(options.jobs, most), machineCores(),
                         usesThreadedVideoEncoder(run.profiles().profile().ProfileOptions)));
    // Last, since a missing folder is made: a command line that fails leaves
    // nothing behind.
    const QString outputFolder =
        commandLineOutputFolder(options.outputFolder.isEmpty() ? setup.savedOutputFolder : options.outputFolder);
    if (!options.logFile.isEmpty())
        run.setLogFile(usableLogFile(options.logFile));

    QObject::connect(&interrupts, &EndingSignals::received, &run, &ConversionRun::interrupt);
    QObject::connect(&run, &ConversionRun::over, QCoreApplication::instance(), &QCoreApplication::exit);
    // start is queued, so it runs once exec below is going. over then hands its status to
    // QCoreApplication::exit, and exec returns that status.
    QMetaObject::invokeMethod(
        &run, [&] { run.start(options.inputs, outputFolder, options.cut); }, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

QString savedProfilesJson(const CommandLineSetup& setup)
{
    IniFile store(setup.profileStorePath);
    // The JSON listing reflects the saved per-profile settings; the store is opened read-only, as
    // the command line never writes it.
    ProfileSelection selection(setup.programDir, store, ProfileSelection::StoreUse::ReadOnly);
    return profileListingJson(selection);
}

int carryOut(const QStringList& arguments, const CommandLineSetup& setup, Console& console)
{
    try {
        const CommandLineRequest request = parseCommandLine(arguments);
        switch (request.action) {
        case CommandLineRequest::Action::Help:
            console.print(helpText({setup.programName, setup.programDir, setup.mainSettingsPath,
                                    setup.profileStorePath, batchLogFolder(), mostJobs(machineCores())}));
            return 0;
        case CommandLineRequest::Action::Version:
            console.print(versionText(setup.programName));
            return 0;
        case CommandLineRequest::Action::ListProfiles:
            // Only the JSON listing reads the saved settings; the plain listing takes none.
            console.print(request.convert.json ? savedProfilesJson(setup) : profileListing());
            return 0;
        case CommandLineRequest::Action::Convert:
            // JSON output is set on the console before convert, so every message of the run is
            // written that way.
            console.setJson(request.convert.json);
            return convert(request.convert, setup, console);
        }
    } catch (const UsageError& error) {
        console.error(error.text());
        console.printError(usageText(setup.programName));
        return UsageStatus;
    } catch (const AppError& error) {
        console.error(error.text());
    } catch (const std::exception& error) {
        console.error(QString::fromLocal8Bit(error.what()));
    }
    return FailedStatus;
}

} // namespace

int runCommandLine(const QStringList& arguments, const CommandLineSetup& setup)
{
    Console console(setup.programName);
    // The terminal desktop stands only for this call and is removed before the status is returned,
    // so desktop calls made during the run reach the console.
    setDesktop(std::make_unique<TerminalDesktop>(console));
    const int status = carryOut(arguments, setup, console);
    setDesktop(nullptr);
    return status;
}
