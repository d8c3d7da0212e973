/*
 * Creates the main window first and then every dialog parented to it, so the main window owns
 * them, and finally hands the dialogs to the main window.
 */
#include "shell/AppWindows.h"

#include "joblist/DirDialog.h"
#include "joblist/InfoDialog.h"
#include "joblist/JobList.h"
#include "preview/CutterDialog.h"
#include "profiles/SettingsDialog.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"

// Members initialise in declaration order, and main comes first, so main.get() and main->state()
// are valid for each dialog.
AppWindows::AppWindows(const ProgramLocation& location)
    : main(std::make_unique<Tfm_main>(location)),
      dir(new Tfm_dir(main.get())),
      about(new Tfm_about(main->state(), main.get())),
      settings(new Tfm_set(main->profiles().lists(), main->state(), [window = main.get()] { window->jobList().RefreshOutputSizes(); }, main.get())),
      info(new Tfm_info(main.get())),
      cutter(new Tfm_dvdcutter(*main))
{
    main->setDialogs({dir, about, settings, info, cutter});
}

AppWindows::~AppWindows() = default;
