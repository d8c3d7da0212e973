#pragma once

class QAction;
class QMenu;
class QWidget;

// The seven popup menus of the main window, with their items in order. The
// classic names stay as the menus' and items' object names; every caption
// has a mnemonic of its own within its menu.
struct MainMenus {
    explicit MainMenus(QWidget* owner);

    QMenu* fileMenu; // zm_popup_file, skin object "file"
    QAction* addFiles;      // AddFiles2
    QAction* addFolder;     // AddFolder2
    QAction* properties;    // Properties1
    QAction* runBackground; // RunBackground1
    QAction* exit;          // Exit2

    QMenu* editMenu; // zm_pop_edit, skin object "settings" and the list's context menu
    QAction* remove;      // Remove1
    QAction* clear;       // Clear2
    QAction* rename;      // Rename1
    QAction* checkAll;    // SelectAll1
    QAction* uncheckAll;  // UnselectAll1

    QMenu* convertMenu; // zm_pop_actions, skin object "purchase"
    QAction* convert;   // Convert2
    QAction* pause;     // Pause1, "Pause" or "Continue"
    QAction* stop;      // Stop2

    QMenu* toolsMenu; // zm_pop_tools, skin object "register"
    QAction* settings; // Settings1

    QMenu* helpMenu; // zm_pop_help, skin object "help"
    QAction* help;             // Help1
    QAction* feedback;         // FeedbackandSupport1
    QAction* aboutUs;          // AboutVelVideoConverter1, "About Vel " + the program's name
    QAction* helpAbout;        // About2: the about box, in this edition too

    QMenu* brandHelpMenu; // pop_help, "help" in the brand edition
    QAction* brandHelp;    // Help2
    QAction* support;      // Support1
    QAction* ourWebsite;   // OurWebsite1
    QAction* contactUs;    // Contactus1
    QAction* about;        // About1

    QMenu* discMenu; // pop_dvd, skin object "dvdfile"
    QAction* addDvd;        // AddDVD1
    QAction* addIfo;        // AddIFO1
    QAction* discCheckAll;  // SelectAll2
    QAction* discUncheckAll; // UnselectALL1
    QAction* discConvert;   // MenuItem13
    QAction* discStop;      // MenuItem14
    QAction* discExit;      // MenuItem16
};
