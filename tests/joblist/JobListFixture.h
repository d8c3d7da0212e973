#pragma once

#include "StandInProbe.h"
#include "joblist/FileListModel.h"
#include "joblist/FileListView.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class ImageButton;

// The main window with its file list, started in a private session. By
// default it runs the real register.dat; with the stand-in encoder (see
// StandInProbe.h) every input file holds the very text the encoder prints
// about it.
struct JobListWindow : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<MainWindow> window;
    QString programDir = testProgram().programDir;

    void start();
    void startWithStandInEncoder();

    MainWindow& main() { return *window; }
    const FileListModel& files() { return main().files(); }
    FileListView& lv() { return main().fileList(); }
    ImageButton& button(const char* name);
    // The text of message `number` of the program's language file.
    static QString languageLine(int number);

    // A folder below the session's home, made when missing, with a trailing "/".
    QString folder(const QString& name) const;
    // Copies a made clip to a path of the test's choosing.
    QString copyClip(Clip kind, const QString& path) const;
    QString writeFile(const QString& path, const QByteArray& content) const;
    QStringList encoderRuns() const { return ::encoderRuns(programDir); }

    // The add-files command with these files chosen in the dialog, and the
    // add it starts, to its end.
    void addFiles(const QStringList& paths);
    // The add-folder command with this folder chosen in the chooser's tree,
    // and the add it starts, to its end.
    void addFolder(const QString& folder);
    void waitForTheAdd();
    // Stand-in files named after the captions, each described as lasting the
    // given time, added through the dialog.
    void addDescribed(const QList<std::pair<QString, QString>>& captionsAndDurations);

    RowId id(int row) { return files().idAt(row); }
    QStringList column(FileListModel::Column column);
    QStringList captions() { return column(FileListModel::TitleColumn); }
    QStringList sourcePaths();
    // The texts of the information boxes shown so far.
    QStringList reports();
    // Selects the rows as clicks with Ctrl would; the last becomes the
    // current one.
    void select(const QList<int>& rows);
    int selectedRow() { return files().rowOf(lv().selectedFile()); }
};
