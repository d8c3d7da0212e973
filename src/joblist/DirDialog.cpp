#include "joblist/DirDialog.h"

Tfm_dir::Tfm_dir(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Output Directory"));
}
