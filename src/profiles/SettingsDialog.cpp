#include "profiles/SettingsDialog.h"

Tfm_set::Tfm_set(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Settings"));
}
