#pragma once
// What both firmware dialogs do on Browse: ask for the image file from the right start folder,
// show the answer, and let OK follow it.
#include "operationparams.h"

class QDialog;
class QLineEdit;
class QPushButton;

void choose_Firmware_File(QDialog* dialog, const QString& caption, _tFirmwareDownloadParam* request,
                          QLineEdit* pathField, QPushButton* ok);
