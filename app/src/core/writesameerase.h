#pragma once
// Write-same erase: the drive writes zeros over an LBA range itself; an ATA drive does it in the
// background and is watched to the end of the range.
#include "core/eraseoperation.h"
#include "operationparams.h"

class WriteSameErase : public EraseOperation
{
    Q_OBJECT

  public:
    WriteSameErase(DataModel* parent, const std::string& name, const _tWriteSameEraseParam& param);
    void processOperation() override;

  private:
    bool rangeValid() const;
    // A checkpoint: a cancel first makes the drive give up its background write same.
    bool stopped();
    void abandonWriteSame();
    void watchAtaWriteSame(HeldDrive& held);

    uint64_t startLBA;
    uint64_t range;
};
