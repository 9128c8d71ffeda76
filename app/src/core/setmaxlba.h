#pragma once
// Changes the maximum LBA the drive reports, or returns it to its native maximum.
#include "driveoperation.h"
#include "operationparams.h"

class SetMaxLBA : public DriveOperation
{
    Q_OBJECT

  public:
    SetMaxLBA(DataModel* parent, const std::string& name, const _tSetMaxLBAParam& param);
    void processOperation() override;

  private:
    uint64_t newMaxLBA;
    bool restoreNativeCapacity;
};
