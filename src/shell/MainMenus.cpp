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
    : zm_popup_file(menu(owner, "zm_popup_file")),
      AddFiles2(item(zm_popup_file, "AddFiles2", "Add File(s)...")),
      AddFolder2(item(zm_popup_file, "AddFolder2", "Add Folder")),
      Properties1(item(zm_popup_file, "Properties1", "Properties", SeparatorBefore)),
      RunBackground1(item(zm_popup_file, "RunBackground1", "Run Background")),
      Exit2(item(zm_popup_file, "Exit2", "Exit", SeparatorBefore)),

      zm_pop_edit(menu(owner, "zm_pop_edit")),
      Remove1(item(zm_pop_edit, "Remove1", "Remove")),
      Clear2(item(zm_pop_edit, "Clear2", "Clear")),
      Rename1(item(zm_pop_edit, "Rename1", "Rename")),
      SelectAll1(item(zm_pop_edit, "SelectAll1", "Select All", SeparatorBefore)),
      UnselectAll1(item(zm_pop_edit, "UnselectAll1", "Unselect All")),

      zm_pop_actions(menu(owner, "zm_pop_actions")),
      Convert2(item(zm_pop_actions, "Convert2", "Convert")),
      Pause1(item(zm_pop_actions, "Pause1", "Pause")),
      Stop2(item(zm_pop_actions, "Stop2", "Stop")),

      zm_pop_tools(menu(owner, "zm_pop_tools")),
      Settings1(item(zm_pop_tools, "Settings1", "Settings")),

      zm_pop_help(menu(owner, "zm_pop_help")),
      Help1(item(zm_pop_help, "Help1", "Help")),
      FeedbackandSupport1(item(zm_pop_help, "FeedbackandSupport1", "Feedback and Support", SeparatorBefore)),
      AboutVelVideoConverter1(item(zm_pop_help, "AboutVelVideoConverter1", "About Vel", SeparatorBefore)),

      pop_help(menu(owner, "pop_help")),
      Help2(item(pop_help, "Help2", "Help")),
      Support1(item(pop_help, "Support1", "Support")),
      OurWebsite1(item(pop_help, "OurWebsite1", "Our Website")),
      Contactus1(item(pop_help, "Contactus1", "Contact us")),
      About1(item(pop_help, "About1", "About", SeparatorBefore)),

      pop_dvd(menu(owner, "pop_dvd")),
      AddDVD1(item(pop_dvd, "AddDVD1", "Add DVD")),
      AddIFO1(item(pop_dvd, "AddIFO1", "Add IFO")),
      SelectAll2(item(pop_dvd, "SelectAll2", "Select All", SeparatorBefore)),
      UnselectALL1(item(pop_dvd, "UnselectALL1", "Unselect ALL")),
      MenuItem13(item(pop_dvd, "MenuItem13", "Convert", SeparatorBefore)),
      MenuItem14(item(pop_dvd, "MenuItem14", "Stop")),
      MenuItem16(item(pop_dvd, "MenuItem16", "Exit", SeparatorBefore))
{
}
