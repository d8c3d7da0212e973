#pragma once

#include "joblist/JobList.h"
#include "shell/AppWindows.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class QTreeWidget;

// The text a classic encoder prints about an input: what register.dat would
// print, for the stand-in encoder to repeat.
QByteArray description(const QString& duration, const QString& overall = QStringLiteral("1200"),
                       const QString& video = QString(), const QString& audio = QStringLiteral("128"),
                       const QString& frameSize = QStringLiteral("640x480"));

// The main window with its job list, started in a private session. By default
// it runs the real register.dat; with the stand-in encoder, every input file
// holds the very text the encoder prints about it, every input is logged, the
// probe of a file named "...slow..." takes a while, and that of one named
// "...stalls..." a minute.
struct JobListWindow : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<AppWindows> windows;
    QString programDir;

    void start();
    void startWithStandInEncoder();

    Tfm_main& main() { return *windows->main; }
    JobList& list() { return main().jobList(); }
    QTreeWidget& lv() { return *main().lv; }

    // A folder below the session's home, made when missing, with a trailing "/".
    QString folder(const QString& name) const;
    // Copies a made clip to a path of the test's choosing.
    QString copyClip(Clip kind, const QString& path) const;
    QString writeFile(const QString& path, const QByteArray& content) const;
    // The inputs the stand-in encoder was run on, in order.
    QStringList encoderRuns() const;

    // The add-files command with these files chosen in the dialog, and the
    // add it starts, to its end.
    void addFiles(const QStringList& files);
    // The add-folder command with this folder chosen in the chooser's tree,
    // and the add it starts, to its end.
    void addFolder(const QString& folder);
    void waitForTheAdd();
    // Stand-in files named after the captions, each described as lasting the
    // given time, added through the dialog.
    void addDescribed(const QList<std::pair<QString, QString>>& captionsAndDurations);

    QStringList column(int column);
    QStringList captions() { return column(0); }
    QStringList sourcePaths();
    // The texts of the information boxes shown so far.
    QStringList reports();
    void select(const QList<int>& rows);
};
