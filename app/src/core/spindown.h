#pragma once
// Puts the drive into standby.
#include "driveoperation.h"

class SpinDown : public DriveOperation
{
    Q_OBJECT

  public:
    SpinDown(DataModel* parent, const std::string& name);
    void processOperation() override;
};
