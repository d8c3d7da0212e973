/*
 * Reads the main window's global preferences from an IniFile and writes them back, each under a
 * fixed section and key. Every read supplies its own default. Two reads, startProfile and
 * jobChoice, also check the stored number and swap an unusable one for a fallback. The reads and
 * save share one set of Key constants, so both always address the same entries.
 */
#include "shell/MainSettings.h"

#include "profiles/DefaultProfile.h"
#include "profiles/ProfileCatalogue.h"
#include "shell/ProgramNames.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace {
// Every key of the main file with its section, in one place.
struct Key {
    const char* section;
    const char* name;
};
constexpr Key VideoPanel{"plane", "video"};
constexpr Key AudioPanel{"plane", "audio"};
constexpr Key OutputPath{"output", "path"};
// Reads and save use these constants with the names spelled exactly as here. Renaming one moves
// the key, and files written under the old name would then read back as defaults.
constexpr Key Category{"profiles", "selcetindex"};
constexpr Key Profile{"profiles", "selcetsubindex"};
constexpr Key Finish{"profiles", "FinishSelcet"};
constexpr Key Jobs{"output", "jobs"};
constexpr Key LastAddFolder{"input", "lastfolder"};
// The category returned when the file holds no category key.
constexpr int DefaultCategory = 1;

// The folder the desktop names for videos (XDG_VIDEOS_DIR of user-dirs.dirs,
// as xdg-user-dir reads it), else the home folder's Videos.
QString videosFolder()
{
    // MoviesLocation can come back empty; in that case ~/Videos under the home path is used
    // instead.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const QString chosen = folder.isEmpty() ? QDir::homePath() + QStringLiteral("/Videos") : folder;
    // The result always ends in a slash, so "/home/u/Videos" becomes "/home/u/Videos/", while a
    // value that already ends in one is returned unchanged.
    return chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
}
} // namespace

MainSettings::MainSettings(const QString& path) : m_file(path) {}

bool MainSettings::videoPanelFirst() const { return m_file.readBool(VideoPanel.section, VideoPanel.name, true); }
bool MainSettings::audioPanelFirst() const { return m_file.readBool(AudioPanel.section, AudioPanel.name, true); }

QString MainSettings::outputFolder() const
{
    // videosFolder() is worked out on every call, even when a saved path exists and the default
    // goes unused.
    return m_file.readString(OutputPath.section, OutputPath.name, videosFolder());
}

int MainSettings::category() const { return m_file.readInteger(Category.section, Category.name, DefaultCategory); }
int MainSettings::profile(int fallback) const { return m_file.readInteger(Profile.section, Profile.name, fallback); }

int MainSettings::startProfile(const QString& exeFileName) const
{
    // The proposed profile serves twice: as the default when the key is missing, and as the
    // replacement when the stored number fails hasName (for example, a hand-edited 999).
    const int fallback = DefaultProfileForName(exeFileName);
    const int saved = profile(fallback);
    return hasName(saved) ? saved : fallback;
}

int MainSettings::finishAction() const
{
    return m_file.readInteger(Finish.section, Finish.name, FinishNothing);
}

int MainSettings::jobChoice() const
{
    const int choice = m_file.readInteger(Jobs.section, Jobs.name, AutomaticJobs);
    // A stored count that is not among OfferedJobCounts is ignored, and AutomaticJobs is returned
    // in its place.
    return std::ranges::find(OfferedJobCounts, choice) != std::end(OfferedJobCounts) ? choice : AutomaticJobs;
}

QString MainSettings::lastAddFolder() const
{
    return m_file.readString(LastAddFolder.section, LastAddFolder.name, {});
}

// Every key is written, including ones still at their defaults. An empty lastAddFolder is stored
// as an empty string.
void MainSettings::save(const SavedSettings& state)
{
    m_file.writeString(OutputPath.section, OutputPath.name, state.outputFolder);
    m_file.writeInteger(Profile.section, Profile.name, state.profile);
    m_file.writeInteger(Category.section, Category.name, state.category);
    m_file.writeInteger(Finish.section, Finish.name, state.finishAction);
    m_file.writeBool(VideoPanel.section, VideoPanel.name, state.videoPanelFirst);
    m_file.writeBool(AudioPanel.section, AudioPanel.name, state.audioPanelFirst);
    m_file.writeInteger(Jobs.section, Jobs.name, state.jobChoice);
    m_file.writeString(LastAddFolder.section, LastAddFolder.name, state.lastAddFolder);
}
