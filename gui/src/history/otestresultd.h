#pragma once
// The test result dialog in the orange theme; the logic is the base's.
#include "testresultdialogbase.h"
#include "ui_otestresultd.h"

class OTestResultD : public TestResultDialogBase, private Ui::OTestResultD
{
    Q_OBJECT
  public:
    OTestResultD(DeviceInformation drive, QWidget* parent);
    ~OTestResultD() override = default;
};
