#pragma once
// One drive self-test, short or long, started and watched to its end: the poll interval and
// the stall window stretch while the drive shows no progress, and a test that overruns its
// time-out is aborted.
#include "core/dstoperation.h"
#include "operationparams.h"

#include <cstdint>
#include <string>

class SelfTest : public DstOperation
{
    Q_OBJECT

  public:
    SelfTest(DataModel* parent, const std::string& name, SelfTestType type);
    void processOperation() override;

    static OperationCode operationFor(SelfTestType type);
    // The text of a self-test status for a drive type (1 ATA, 2 SCSI, 4 NVMe), translated.
    static QString statusText(uint8_t status, uint32_t driveType);

  private:
    struct Polling
    {
        uint64_t expected; // E, seconds
        uint64_t timeout;  // T
        uint64_t interval; // P
        uint64_t window;   // W
        uint32_t doublingLimit;
    };
    Polling pollingParameters();
    void finish(uint8_t status, eReturnValues result, uint32_t shownPercent);

    const SelfTestType selfTestType;
};
