#pragma once
// The test result dialog in the green theme; the logic is the base's.
#include "testresultdialogbase.h"
#include "ui_gtestresultd.h"

class GTestResultD : public TestResultDialogBase, private Ui::GTestResultD
{
    Q_OBJECT
  public:
    GTestResultD(DeviceInformation drive, QWidget* parent);
    ~GTestResultD() override = default;
};
