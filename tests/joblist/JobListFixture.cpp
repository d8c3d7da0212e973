#include "JobListFixture.h"

#include "joblist/DirDialog.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Repeats the input file's content as its description and logs the input;
// takes its time over a file whose name says "slow", and stalls over one whose
// name says "stalls".
const QByteArray StandInEncoder = "#!/bin/sh\n"
                                  "for input; do :; done\n"
                                  "printf '%s\\n' \"$input\" >> \"$0.log\"\n"
                                  "case \"$input\" in *slow*) sleep 0.3 ;; *stalls*) sleep 60 ;; esac\n"
                                  "cat \"$input\" >&2\n"
                                  "exit 1\n";

} // namespace

QByteArray description(const QString& duration, const QString& overall, const QString& video, const QString& audio,
                       const QString& frameSize)
{
    const QString videoRate = video.isEmpty() ? QString() : ", " + video + " kb/s";
    return QStringLiteral("Input #0, avi, from 'clip.avi':\r\n"
                          "  Duration: %1.00, start: 0.000000, bitrate: %2 kb/s\r\n"
                          "    Stream #0.0: Video: mpeg4, yuv420p, %3%4, 25.00 tb(r)\r\n"
                          "    Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16p, %5 kb/s\r\n")
        .arg(duration, overall, frameSize, videoRate, audio)
        .toUtf8();
}

void JobListWindow::start()
{
    QLocale::setDefault(QLocale::c());
    windows = std::make_unique<AppWindows>(ProgramLocation{programDir.isEmpty() ? QString(VC_PROGRAM_DIR) : programDir,
                                                           QStringLiteral("VideoConverter")});
    main().show();
}

void JobListWindow::startWithStandInEncoder()
{
    programDir = programFolderWith(session, {{"register.dat", StandInEncoder}});
    QFile::setPermissions(programDir + "register.dat", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    start();
}

QString JobListWindow::folder(const QString& name) const
{
    const QString path = session.path(name) + '/';
    QDir().mkpath(path);
    return path;
}

QString JobListWindow::copyClip(Clip kind, const QString& path) const
{
    EXPECT_TRUE(QFile::copy(testClip(kind), path)) << path.toStdString();
    return path;
}

QString JobListWindow::writeFile(const QString& path, const QByteArray& content) const
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
}

QStringList JobListWindow::encoderRuns() const
{
    QFile log(programDir + "register.dat.log");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void JobListWindow::addFiles(const QStringList& files)
{
    desktop->fileChoices.push_back(files);
    main().addFiles();
    waitForTheAdd();
}

void JobListWindow::addFolder(const QString& folder)
{
    desktop->dialogSteps.push_back([folder](QDialog& dialog) {
        auto& chooser = static_cast<Tfm_dir&>(dialog);
        QTreeWidgetItem* entry = chooser.reveal(folder);
        EXPECT_NE(entry, nullptr) << folder.toStdString();
        chooser.ShellTreeView1->setCurrentItem(entry);
        chooser.btn_ok->click();
        return chooser.result();
    });
    main().addFolder();
    waitForTheAdd();
}

void JobListWindow::waitForTheAdd()
{
    EXPECT_TRUE(waitUntil([this] { return !list().isAdding(); }, 120000));
}

void JobListWindow::addDescribed(const QList<std::pair<QString, QString>>& captionsAndDurations)
{
    const QString in = folder("in");
    QStringList files;
    for (const auto& [caption, duration] : captionsAndDurations)
        files.append(writeFile(in + caption + ".avi", description(duration)));
    addFiles(files);
}

QStringList JobListWindow::column(int column)
{
    QStringList texts;
    for (int row = 0; row < lv().topLevelItemCount(); ++row)
        texts.append(lv().topLevelItem(row)->text(column));
    return texts;
}

QStringList JobListWindow::sourcePaths()
{
    QStringList paths;
    for (int row = 0; row < lv().topLevelItemCount(); ++row)
        paths.append(list().FileInfos[size_t(row)].SourcePath);
    return paths;
}

QStringList JobListWindow::reports()
{
    QStringList texts;
    for (const ScriptedDesktop::Message& message : desktop->messages) {
        if (message.box == Desktop::Box::Information)
            texts.append(message.text);
    }
    return texts;
}

void JobListWindow::select(const QList<int>& rows)
{
    lv().clearSelection();
    for (int row : rows)
        lv().topLevelItem(row)->setSelected(true);
}
