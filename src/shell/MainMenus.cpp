/*
 * Builds the main window's seven popup menus and fills each with its actions, in the order they
 * are listed. Each menu is parented to the owner widget. Every action gets its caption through
 * translated() and keeps a fixed object name, so it can be found by that name whatever language is
 * shown. The constructor creates each menu before the items that go into it. That order depends on
 * the header declaring each QMenu member before its actions, because members are initialised in
 * declaration order and not in the order of the initialiser list.
 */
#include "shell/MainMenus.h"

#include "platform/FixedTexts.h"

#include <QMenu>

namespace {
// Lets the call sites say SeparatorBefore instead of passing a bare bool.
enum Separator { NoSeparator, SeparatorBefore };

// The separator is added first, so it sits directly above the new item. Only the caption is
// translated; the object name stays exactly as passed.
QAction* item(QMenu* menu, const char* name, const char* caption, Separator separator = NoSeparator)
{
    if (separator == SeparatorBefore)
        menu->addSeparator();
    QAction* action = menu->addAction(translated(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Parenting the menu to the owner means Qt deletes the menu with the owner. The actions that
// addAction creates belong to the menu.
QMenu* menu(QWidget* owner, const char* name)
{
    auto* m = new QMenu(owner);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}
} // namespace

// Each item(menuX, ...) call reads a menu member that must already be built. If the header put an
// action above its menu, that call would receive an uninitialised pointer.
MainMenus::MainMenus(QWidget* owner)
    : fileMenu(menu(owner, "zm_popup_file")),
      addFiles(item(fileMenu, "AddFiles2", UI_TEXT("&Add File(s)..."))),
      addFolder(item(fileMenu, "AddFolder2", UI_TEXT("Add F&older"))),
      properties(item(fileMenu, "Properties1", UI_TEXT("&Properties"), SeparatorBefore)),
      runBackground(item(fileMenu, "RunBackground1", UI_TEXT("Run &Background"))),
      exit(item(fileMenu, "Exit2", UI_TEXT("E&xit"), SeparatorBefore)),

      editMenu(menu(owner, "zm_pop_edit")),
      remove(item(editMenu, "Remove1", UI_TEXT("&Remove"))),
      clear(item(editMenu, "Clear2", UI_TEXT("&Clear"))),
      rename(item(editMenu, "Rename1", UI_TEXT("Re&name"))),
      checkAll(item(editMenu, "SelectAll1", UI_TEXT("Select &All"), SeparatorBefore)),
      uncheckAll(item(editMenu, "UnselectAll1", UI_TEXT("&Unselect All"))),

      convertMenu(menu(owner, "zm_pop_actions")),
      convert(item(convertMenu, "Convert2", UI_TEXT("&Convert"))),
      pause(item(convertMenu, "Pause1", UI_TEXT("&Pause"))),
      stop(item(convertMenu, "Stop2", UI_TEXT("&Stop"))),

      toolsMenu(menu(owner, "zm_pop_tools")),
      settings(item(toolsMenu, "Settings1", UI_TEXT("&Settings"))),

      helpMenu(menu(owner, "zm_pop_help")),
      help(item(helpMenu, "Help1", UI_TEXT("&Help"))),
      feedback(item(helpMenu, "FeedbackandSupport1", UI_TEXT("&Feedback and Support"), SeparatorBefore)),
      aboutUs(item(helpMenu, "AboutVelVideoConverter1", UI_TEXT("About &Vel"), SeparatorBefore)),
      helpAbout(item(helpMenu, "About2", UI_TEXT("&About"))),

      brandHelpMenu(menu(owner, "pop_help")),
      brandHelp(item(brandHelpMenu, "Help2", UI_TEXT("&Help"))),
      support(item(brandHelpMenu, "Support1", UI_TEXT("&Support"))),
      ourWebsite(item(brandHelpMenu, "OurWebsite1", UI_TEXT("&Our Website"))),
      contactUs(item(brandHelpMenu, "Contactus1", UI_TEXT("&Contact us"))),
      about(item(brandHelpMenu, "About1", UI_TEXT("&About"), SeparatorBefore)),

      discMenu(menu(owner, "pop_dvd")),
      addDvd(item(discMenu, "AddDVD1", UI_TEXT("Add &DVD"))),
      addIfo(item(discMenu, "AddIFO1", UI_TEXT("Add &IFO"))),
      discCheckAll(item(discMenu, "SelectAll2", UI_TEXT("Select &All"), SeparatorBefore)),
      discUncheckAll(item(discMenu, "UnselectALL1", UI_TEXT("&Unselect ALL"))),
      discConvert(item(discMenu, "MenuItem13", UI_TEXT("&Convert"), SeparatorBefore)),
      discStop(item(discMenu, "MenuItem14", UI_TEXT("&Stop"))),
      discExit(item(discMenu, "MenuItem16", UI_TEXT("E&xit"), SeparatorBefore))
{
}
