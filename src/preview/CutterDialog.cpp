#include "preview/CutterDialog.h"

Tfm_dvdcutter::Tfm_dvdcutter(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fm_dvdcutter"));
    setFixedSize(732, 404);
}
