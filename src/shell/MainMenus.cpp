#include "shell/MainMenus.h"

#include <QMenu>

namespace {
enum Separator { NoSeparator, SeparatorBefore };

QAction* item(QMenu* menu, const char* name, const char* caption, Separator separator = NoSeparator)
{
    if (separator == SeparatorBefore)
        menu->addSeparator();
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* menu(QWidget* owner, const char* name)
{
    auto* m = new QMenu(owner);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}
} // namespace

MainMenus::MainMenus(QWidget* owner)
    : fileMenu(menu(owner, "zm_popup_file")),
      addFiles(item(fileMenu, "AddFiles2", "&Add File(s)...")),
      addFolder(item(fileMenu, "AddFolder2", "Add F&older")),
      properties(item(fileMenu, "Properties1", "&Properties", SeparatorBefore)),
      runBackground(item(fileMenu, "RunBackground1", "Run &Background")),
      exit(item(fileMenu, "Exit2", "E&xit", SeparatorBefore)),

      editMenu(menu(owner, "zm_pop_edit")),
      remove(item(editMenu, "Remove1", "&Remove")),
      clear(item(editMenu, "Clear2", "&Clear")),
      rename(item(editMenu, "Rename1", "Re&name")),
      checkAll(item(editMenu, "SelectAll1", "Select &All", SeparatorBefore)),
      uncheckAll(item(editMenu, "UnselectAll1", "&Unselect All")),

      convertMenu(menu(owner, "zm_pop_actions")),
      convert(item(convertMenu, "Convert2", "&Convert")),
      pause(item(convertMenu, "Pause1", "&Pause")),
      stop(item(convertMenu, "Stop2", "&Stop")),

      toolsMenu(menu(owner, "zm_pop_tools")),
      settings(item(toolsMenu, "Settings1", "&Settings")),

      helpMenu(menu(owner, "zm_pop_help")),
      help(item(helpMenu, "Help1", "&Help")),
      feedback(item(helpMenu, "FeedbackandSupport1", "&Feedback and Support", SeparatorBefore)),
      aboutUs(item(helpMenu, "AboutVelVideoConverter1", "&About Vel", SeparatorBefore)),

      brandHelpMenu(menu(owner, "pop_help")),
      brandHelp(item(brandHelpMenu, "Help2", "&Help")),
      support(item(brandHelpMenu, "Support1", "&Support")),
      ourWebsite(item(brandHelpMenu, "OurWebsite1", "&Our Website")),
      contactUs(item(brandHelpMenu, "Contactus1", "&Contact us")),
      about(item(brandHelpMenu, "About1", "&About", SeparatorBefore)),

      discMenu(menu(owner, "pop_dvd")),
      addDvd(item(discMenu, "AddDVD1", "Add &DVD")),
      addIfo(item(discMenu, "AddIFO1", "Add &IFO")),
      discCheckAll(item(discMenu, "SelectAll2", "Select &All", SeparatorBefore)),
      discUncheckAll(item(discMenu, "UnselectALL1", "&Unselect ALL")),
      discConvert(item(discMenu, "MenuItem13", "&Convert", SeparatorBefore)),
      discStop(item(discMenu, "MenuItem14", "&Stop")),
      discExit(item(discMenu, "MenuItem16", "E&xit", SeparatorBefore))
{
}
