// The commands of the main window and what leads to them: menu items, image
// buttons and skin objects.

#include "shell/MainWindow.h"

#include "joblist/DirDialog.h"
#include "joblist/JobList.h"
#include "conversion/ArgumentPieces.h"
#include "conversion/BatchControl.h"
#include "conversion/ConversionRunner.h"
#include "conversion/OutputName.h"
#include "platform/Desktop.h"
#include "preview/CutterDialog.h"
#include "preview/PreviewPlayer.h"
#include "preview/SnapshotName.h"
#include "profiles/ProfileChooser.h"
#include "profiles/SettingsDialog.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMode.h"
#include "skin/ImageButton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

void Tfm_main::connectCommands()
{
    auto on = [this](QAction* action, void (Tfm_main::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };
    on(menus.AddFiles2, &Tfm_main::addFiles);
    on(menus.AddFolder2, &Tfm_main::addFolder);
    on(menus.Properties1, &Tfm_main::showProperties);
    connect(menus.RunBackground1, &QAction::triggered, m_background, &BackgroundMode::RunBackground1Click);
    on(menus.Exit2, &Tfm_main::closeMainWindow);

    on(menus.Remove1, &Tfm_main::removeSelected);
    on(menus.Clear2, &Tfm_main::clearList);
    on(menus.Rename1, &Tfm_main::renameSelected);
    connect(menus.SelectAll1, &QAction::triggered, this, [this] { m_jobList->checkAllRows(true); });
    connect(menus.UnselectAll1, &QAction::triggered, this, [this] { m_jobList->checkAllRows(false); });

    on(menus.Convert2, &Tfm_main::startBatch);
    on(menus.Pause1, &Tfm_main::pauseBatch);
    on(menus.Stop2, &Tfm_main::stopConversion);

    on(menus.Settings1, &Tfm_main::showSettings);

    connect(menus.Help1, &QAction::triggered, this, [this] { openPage(WebPage::Help); });
    connect(menus.FeedbackandSupport1, &QAction::triggered, this, [this] { openPage(WebPage::Contact); });
    connect(menus.AboutVelVideoConverter1, &QAction::triggered, this, [this] { openPage(WebPage::AboutUs); });

    connect(menus.Help2, &QAction::triggered, this, [this] { openPage(WebPage::WebSite); });
    connect(menus.Support1, &QAction::triggered, this, [this] { openPage(WebPage::Support); });
    connect(menus.OurWebsite1, &QAction::triggered, this, [this] { openPage(WebPage::WebSite); });
    connect(menus.Contactus1, &QAction::triggered, this, [this] { openPage(WebPage::Support); });
    on(menus.About1, &Tfm_main::showAbout);

    // "Add DVD" and "Add IFO" are disc commands this program does not offer.
    connect(menus.SelectAll2, &QAction::triggered, this, [this] { m_jobList->checkAllRows(true); });
    connect(menus.UnselectALL1, &QAction::triggered, this, [this] { m_jobList->checkAllRows(false); });
    on(menus.MenuItem13, &Tfm_main::startBatch);
    on(menus.MenuItem14, &Tfm_main::stopConversion);
    on(menus.MenuItem16, &Tfm_main::closeMainWindow);

    auto click = [this](ImageButton* button, void (Tfm_main::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    click(bt_dvdopen, &Tfm_main::addFiles);
    click(bt_ifo, &Tfm_main::addFolder);
    click(bt_remove, &Tfm_main::removeSelected);
    click(bt_clear, &Tfm_main::clearList);
    click(bt_chapte, &Tfm_main::showProperties);
    click(bt_set, &Tfm_main::showSettings);
    click(bt_back, &Tfm_main::previousFile);
    click(bt_play, &Tfm_main::playPreview);
    click(bt_next, &Tfm_main::nextFile);
    click(bt_playstop, &Tfm_main::stopPreview);
    click(bt_cut, &Tfm_main::openCutter);
    click(bt_images, &Tfm_main::takeSnapshot);
    click(bt_start, &Tfm_main::startBatch);
    click(Bt_Convertstop, &Tfm_main::stopConversion);
    connect(bt_web, &QAbstractButton::clicked, this, [this] { openPage(WebPage::AboutUs); });

    connect(lv, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { desktop().popup(*menus.zm_pop_edit, lv->viewport()->mapToGlobal(pos)); });
}

void Tfm_main::closeMainWindow()
{
    close();
}

void Tfm_main::refuseWhileBusy()
{
    if (m_state.Playing)
        refuse(Messages::Refused_Playing);
    else if (m_state.Converting)
        refuse(Messages::Refused_Converting);
}

void Tfm_main::chooseOutputFolder()
{
    Tfm_dir& chooser = *m_dialogs.dir;
    chooser.setWindowTitle(m_messages.text(Messages::OutputFolderCaption));
    desktop().exec(chooser);
    if (chooser.ChosenFolder.isEmpty())
        return;
    m_state.OutputFolder = chooser.ChosenFolder;
    ed_output->setText(m_state.OutputFolder);
}

void Tfm_main::openOutputFolder()
{
    desktop().openFolder(m_state.OutputFolder);
}

void Tfm_main::showSettings()
{
    desktop().exec(*m_dialogs.settings);
}

void Tfm_main::openPage(WebPage page)
{
    desktop().openUrl(webPageUrl(m_state.ProgramDir, page, brandEdition()));
}

void Tfm_main::showAbout()
{
    desktop().exec(*m_dialogs.about);
}

void Tfm_main::startBatch() { m_batch->Start(); }
void Tfm_main::pauseBatch() { m_batch->PauseOrContinue(); }
void Tfm_main::stopConversion() { m_batch->Stop(); }

void Tfm_main::openProfileChooser()
{
    chooser->OpenProfileChooser();
}

void Tfm_main::playPreview() { m_player->PlayPreview(); }
void Tfm_main::pausePreview() { m_player->PauseResume(); }
void Tfm_main::stopPreview() { m_player->StopPreview(); }
void Tfm_main::previousFile() { m_player->PreviousFile(); }
void Tfm_main::nextFile() { m_player->NextFile(); }

void Tfm_main::openCutter()
{
    if (m_state.Playing)
        refuse(Messages::Refused_Playing);
    else if (m_state.Converting)
        refuse(Messages::Refused_Converting);
    else
        desktop().exec(*m_dialogs.cutter);
}

void Tfm_main::closeCutter()
{
    stopPreview();
    m_dialogs.cutter->close();
}

void Tfm_main::cutterPlay() { m_dialogs.cutter->play(); }
void Tfm_main::setCutBegin() { m_dialogs.cutter->setBegin(); }
void Tfm_main::setCutEnd() { m_dialogs.cutter->setEnd(); }
void Tfm_main::cutterBack() { m_dialogs.cutter->back30(); }
void Tfm_main::cutterForward() { m_dialogs.cutter->forward30(); }

void Tfm_main::takeSnapshot()
{
    // One encoder run at a time: a snapshot asked for while the last one is
    // still being written waits for nothing and is left out.
    const int row = m_jobList->PreviewItem;
    if (m_runner->isRunning() || row < 0 || row >= lv->topLevelItemCount())
        return;
    m_state.OutputFolder = PrepareOutputFolder(ed_output->text());
    const Toriginalinfo& info = m_jobList->FileInfos[size_t(row)];
    intputrec r;
    r.input_file = info.SourcePath;
    r.output_file = SnapshotPath(m_state.OutputFolder, lv->topLevelItem(row)->text(0));
    r.encoder_path = m_state.EncoderPath;
    r.work_dir = m_state.ProgramDir;
    r.size_arg = sizeArgument(JobSettings{m_profiles.profile(), m_profiles.lists().state()}, info);
    r.start_arg = QStringLiteral(" -ss ") + m_skinObjects.play_time->text();
    r.length_arg = QStringLiteral(" -t 0.01");
    r.profile_args = QStringLiteral(" -f image2 ");
    // Past the last row, the end of the run only refreshes the commands.
    m_jobList->CurrentIndex = lv->topLevelItemCount();
    m_runner->Launch(r);
}

void Tfm_main::addFiles() { m_jobList->addFiles(); }
void Tfm_main::addFolder() { m_jobList->addFolder(*m_dialogs.dir); }
void Tfm_main::removeSelected() { m_jobList->removeSelected(); }
void Tfm_main::clearList() { m_jobList->clearList(); }
void Tfm_main::renameSelected() { m_jobList->renameSelected(); }
void Tfm_main::showProperties() { m_jobList->showProperties(*m_dialogs.info); }

