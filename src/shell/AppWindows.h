#pragma once

#include "shell/ProgramNames.h"

#include <memory>

class Tfm_main;
class Tfm_dir;
class Tfm_about;
class Tfm_set;
class Tfm_info;
class Tfm_dvdcutter;

// The program's windows, created in their fixed order and kept for the whole
// run. The dialogs are owned by the main window, so closing it ends them all.
struct AppWindows {
    explicit AppWindows(const ProgramLocation& location);
    ~AppWindows();

    std::unique_ptr<Tfm_main> main;
    Tfm_dir* dir = nullptr;
    Tfm_about* about = nullptr;
    Tfm_set* settings = nullptr;
    Tfm_info* info = nullptr;
    Tfm_dvdcutter* cutter = nullptr;
};
