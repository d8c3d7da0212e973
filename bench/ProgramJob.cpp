/*
 * Works out, from outside the window, what the program would run for a clip. listedFile probes the
 * clip through ProbeRunner and waits on a local event loop for its single report. defaultJob takes
 * that ProbedFile, selects a profile slot against a throwaway settings file, prepares the job and
 * splits the record's encoder command line. The results are the planned bitrate, the prepared job,
 * the command and the list texts.
 */
#include "ProgramJob.h"

#include "conversion/EncoderCommandLine.h"
#include "platform/CommandLine.h"
#include "platform/IniFile.h"
#include "probe/ProbeRunner.h"
#include "profiles/ProfileSelection.h"

#include <QEventLoop>
#include <QTemporaryDir>

ProbedFile listedFile(const QString& programDir, const QString& clip)
{
    // The probe reports from the event loop, which runs until it has.
    ProbeRunner probe(programDir + "register.dat", programDir);
    ProbeResults results;
    QEventLoop loop;
    probe.probe(clip, [&](const ProbeOutcome& outcome) {
        results = outcome.results;
        loop.quit();
    });
    loop.exec();
    return probedFile(clip, results);
}

namespace {

QString shownText(const ChoiceState& list)
{
    // No selected choice gives an empty text.
    const Choice* selected = list.selected();
    return selected ? selected->text : QString();
}

} // namespace

ProgramJob defaultJob(int slot, const QString& programDir, const ProbedFile& file, const QString& outputFolder)
{
    // A settings file of its own: no stored choice of an earlier run counts.
    QTemporaryDir settingsFolder;
    IniFile settings(settingsFolder.filePath("pro.ini"));
    ProfileSelection selection(programDir, settings);
    selection.select(slot);

    // The lists' state is read right after select, so it is what a fresh selection of the slot
    // shows.
    const JobSettings job{selection.profile(), selection.lists().state()};
    const PreparedJob prepared = PrepareJob(job, {file.info, file.times, file.caption}, outputFolder,
                                            {programDir + "register.dat", programDir});
    const EncodingState& lists = job.lists;
    // The four texts are joined in size, video, audio, channel order; an empty one still leaves
    // its place, as in "640x480 /  / Normal / Stereo".
    return {job,
            planOutputBitrate(job, file.info),
            prepared,
            splitCommandLine(EncoderCommandLine(prepared.record)),
            QStringList{shownText(lists.size), shownText(lists.video), shownText(lists.audio), shownText(lists.channel)}
                .join(" / ")};
}
