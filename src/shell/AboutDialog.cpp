#include "shell/AboutDialog.h"

Tfm_about::Tfm_about(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
}
