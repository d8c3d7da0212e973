// The commands of the main window and what leads to them: menu items, image
// buttons and skin objects.

#include "shell/MainWindow.h"

#include "joblist/DirDialog.h"
#include "joblist/JobList.h"
#include "conversion/BatchControl.h"
#include "platform/Desktop.h"
#include "preview/CutterDialog.h"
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

void Tfm_main::stopPreview()
{
    m_state.Playing = false;
    m_state.Paused = false;
    pl_play->hide();
    if (m_skinObjects.play_bar) {
        m_skinObjects.play_bar->setPosition(0);
        m_skinObjects.play_bar->redraw();
        m_skinObjects.playBar.show(0);
        m_skinObjects.cutBar.show(0);
        m_skinObjects.play_time->setText(QStringLiteral("00:00:00"));
    }
    updateCommandStates();
}

void Tfm_main::openProfileChooser()
{
    chooser->OpenProfileChooser();
}

void Tfm_main::closeCutter()
{
    stopPreview();
    m_dialogs.cutter->close();
}

void Tfm_main::addFiles() { m_jobList->addFiles(); }
void Tfm_main::addFolder() { m_jobList->addFolder(*m_dialogs.dir); }
void Tfm_main::removeSelected() { m_jobList->removeSelected(); }
void Tfm_main::clearList() { m_jobList->clearList(); }
void Tfm_main::renameSelected() { m_jobList->renameSelected(); }
void Tfm_main::showProperties() { m_jobList->showProperties(*m_dialogs.info); }

// The commands below arrive with the preview; until then they do nothing.
void Tfm_main::playPreview() {}
void Tfm_main::pausePreview() {}
void Tfm_main::previousFile() {}
void Tfm_main::nextFile() {}
void Tfm_main::openCutter() {}
void Tfm_main::cutterPlay() {}
void Tfm_main::setCutBegin() {}
void Tfm_main::setCutEnd() {}
void Tfm_main::cutterBack() {}
void Tfm_main::cutterForward() {}
void Tfm_main::takeSnapshot() {}
