#pragma once
// Finds unreadable LBAs and has the drive rewrite them. The short fix lets short self-tests find
// them one at a time (from the self-test log); the long fix reads every LBA itself.
#include "core/dstoperation.h"
#include "operationparams.h"

#include <cstdint>

class Fix : public DstOperation
{
    Q_OBJECT

  public:
    Fix(DataModel* parent, const std::string& name, FixType type);
    void processOperation() override;

    static OperationCode operationFor(FixType type);

    // Both fixes stop at the 51st unreadable LBA (or failed self-test).
    static constexpr uint32_t REPAIR_LIMIT = 50;

  private:
    void shortFix();
    void longFix();
    // repair_LBA with the inputs fixed at the start; false when it failed (outcome reported).
    bool repair(uint64_t lba);
    // One short self-test polled to its end; false when the fix ended (outcome reported).
    bool runShortSelfTest(uint8_t* status);

    const FixType fixType;
    bool emulation_ = false;
    bool readReallocation_ = false;
    bool writeReallocation_ = false;
};
