#pragma once
// Formats a SCSI drive (FORMAT UNIT) or an NVMe drive (Format NVM) with the options of the Format
// dialog and watches the format to its end.
#include "driveoperation.h"
#include "operationparams.h"

class FormatTest : public DriveOperation
{
    Q_OBJECT

  public:
    FormatTest(DataModel* parent, const std::string& name, const _tFormatParam& param);
    void processOperation() override;

    // Seconds between two progress queries.
    static constexpr uint32_t FAST_POLL_SECONDS = 5;
    static constexpr uint32_t HARD_DRIVE_POLL_SECONDS = 300;

  private:
    // IN_PROGRESS with the percent done, SUCCESS once no format runs, else the query's failure.
    eReturnValues queryProgress(int& percent);
    void traceQueryFailure(eReturnValues result);
    eReturnValues startFormat();
    uint32_t pollSeconds();

    _tFormatParam param;
};
