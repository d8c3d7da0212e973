#include "joblist/InfoDialog.h"

Tfm_info::Tfm_info(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Properties-test"));
}
