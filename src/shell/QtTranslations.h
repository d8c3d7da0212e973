#pragma once

class QApplication;

// Qt's own texts (standard dialogs, the edit boxes' context menus) in the
// language of this run, where the system has Qt's translations installed.
void installQtTranslations(QApplication& app);
