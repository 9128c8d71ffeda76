#pragma once
// Moves an Orvik-platform drive to its other over-provisioning point by setting its accessible
// maximum address.
#include "driveoperation.h"
#include "operationparams.h"

class Tunable : public DriveOperation
{
    Q_OBJECT

  public:
    Tunable(DataModel* parent, const std::string& name, const _tTunableParam& param);
    void processOperation() override;

  private:
    uint64_t newMaxLBA;
};
