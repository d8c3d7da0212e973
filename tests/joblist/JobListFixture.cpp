#include "JobListFixture.h"

#include "joblist/FolderChooser.h"
#include "shell/Language.h"
#include "skin/ImageButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

void JobListWindow::start()
{
    // With the C locale as default, locale-formatted texts do not depend on the machine running
    // the test.
    QLocale::setDefault(QLocale::c());
    window = std::make_unique<MainWindow>(ProgramLocation{programDir, QStringLiteral("VideoConverter")});
    main().show();
}

void JobListWindow::startWithStandInEncoder()
{
    // programDir has to be set before start, which builds the window from it.
    programDir = programWithStandInEncoder(session);
    start();
}

ImageButton& JobListWindow::button(const char* name)
{
    // The button is looked up by object name among the window's descendants; a missing one is
    // reported as a failure naming it.
    auto* found = main().findChild<ImageButton*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

QString JobListWindow::languageLine(int number)
{
    return readLanguageLine(QStringLiteral(VC_PROGRAM_DIR "language.info"), number).line;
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

void JobListWindow::addFiles(const QStringList& paths)
{
    // The answer is queued before the command runs, so the file dialog it opens takes these paths.
    desktop->fileChoices.push_back(paths);
    main().addFiles();
    waitForTheAdd();
}

void JobListWindow::addFolder(const QString& folder)
{
    // The step runs on the folder dialog when it opens. reveal is expected to return the tree item
    // for the folder, which is made current before OK is clicked, and the dialog's result becomes
    // the step's return.
    desktop->dialogSteps.push_back([folder](QDialog& dialog) {
        auto& chooser = static_cast<FolderChooser&>(dialog);
        QTreeWidgetItem* entry = chooser.reveal(folder);
        EXPECT_NE(entry, nullptr) << folder.toStdString();
        chooser.tree->setCurrentItem(entry);
        chooser.okButton->click();
        return chooser.result();
    });
    main().addFolder();
    waitForTheAdd();
}

void JobListWindow::waitForTheAdd()
{
    // Waits up to 120000 ms for the adder to stop.
    EXPECT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }, 120000));
    QCoreApplication::processEvents(); // the report of the files left out follows the add
}

void JobListWindow::addDescribed(const QList<std::pair<QString, QString>>& captionsAndDurations)
{
    const QString in = folder("in");
    QStringList paths;
    for (const auto& [caption, duration] : captionsAndDurations)
        paths.append(writeFile(in + caption + ".avi", description(duration)));
    addFiles(paths);
}

QStringList JobListWindow::column(FileListModel::Column column)
{
    QStringList texts;
    for (int row = 0; row < files().count(); ++row)
        texts.append(lv().model()->index(row, column).data().toString());
    return texts;
}

QStringList JobListWindow::sourcePaths()
{
    QStringList paths;
    for (int row = 0; row < files().count(); ++row)
        paths.append(files().file(id(row))->facts.SourcePath);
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
        lv().selectionModel()->setCurrentIndex(lv().model()->index(row, FileListModel::TitleColumn),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
