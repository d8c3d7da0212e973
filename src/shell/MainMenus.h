#pragma once

class QAction;
class QMenu;
class QWidget;

// The seven popup menus of the main window, with their items in order.
struct MainMenus {
    explicit MainMenus(QWidget* owner);

    QMenu* zm_popup_file;
    QAction* AddFiles2;
    QAction* AddFolder2;
    QAction* Properties1;
    QAction* RunBackground1;
    QAction* Exit2;

    QMenu* zm_pop_edit;
    QAction* Remove1;
    QAction* Clear2;
    QAction* Rename1;
    QAction* SelectAll1;
    QAction* UnselectAll1;

    QMenu* zm_pop_actions;
    QAction* Convert2;
    QAction* Pause1;
    QAction* Stop2;

    QMenu* zm_pop_tools;
    QAction* Settings1;

    QMenu* zm_pop_help;
    QAction* Help1;
    QAction* FeedbackandSupport1;
    QAction* AboutVelVideoConverter1;

    QMenu* pop_help;
    QAction* Help2;
    QAction* Support1;
    QAction* OurWebsite1;
    QAction* Contactus1;
    QAction* About1;

    QMenu* pop_dvd;
    QAction* AddDVD1;
    QAction* AddIFO1;
    QAction* SelectAll2;
    QAction* UnselectALL1;
    QAction* MenuItem13; // Convert
    QAction* MenuItem14; // Stop
    QAction* MenuItem16; // Exit
};
