#include "preview/CutterDialog.h"

Tfm_dvdcutter::Tfm_dvdcutter(QWidget* parent) : QDialog(parent) {}
