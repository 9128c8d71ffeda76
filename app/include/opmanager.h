#pragma once
// The one door through which the windows start and cancel drive operations: an operation code, or
// a parameter record its dialog filled, goes to the data model's starter for every selected drive
// (or for the one drive a tile names). Runs on the GUI thread only; no instances.
#include "operationparams.h"
#include "utils/constants.h"

#include <functional>
#include <string>
#include <vector>

// One request as it reached the operations manager, by value; only the record its code takes is set.
struct OpManagerRequest
{
    enum Kind
    {
        START,  // on the selected drives
        RETEST, // on the one drive a tile names
        CANCEL,
    };
    Kind kind = START;
    OperationCode code = OP_NONE; // OP_NONE for a cancel
    std::vector<std::string> drives;
    _tFirmwareDownloadParam firmwareDownloadParam{};
    _tFormatParam formatParam{};
    _tInstantSecureEraseParam instantSecureEraseParam{};
    _tSetMaxLBAParam setMaxLBAParam{};
    _tTunableParam tunableParam{};
    _tWriteSameEraseParam writeSameEraseParam{};
};

class OpManager
{
  public:
    OpManager() = delete;

    // On every selected drive, in the GUI model's order.
    static void processOpertion(OperationCode code);
    static void processFirmware(_tFirmwareDownloadParam param);
    static void processFormatTest(_tFormatParam param);
    static void processInstantSecureErase(_tInstantSecureEraseParam param);
    static void processSetMaxLBA(_tSetMaxLBAParam param);
    static void processTunable(_tTunableParam param);
    static void processWriteSameErase(_tWriteSameEraseParam param);

    // On one drive, as a tile asks.
    static void processRetestOpertion(std::string driveName, OperationCode code);
    static void processCancelOpertion(std::string driveName);
    static void processRetestFirmware(std::string driveName);
    static void processRetestFormatTest(std::string driveName);
    static void processRetestInstantSecureErase(std::string driveName);
    static void processRetestSetMaxLBA(std::string driveName);
    static void processRetestTunable(std::string driveName);
    static void processRetestWriteSameErase(std::string driveName);

    // The last parameters handed to each start function. The PSID of the last instant secure
    // erase is never kept: its record holds the rest, with the PSID wiped.
    static _tFirmwareDownloadParam firmwareDownloadParam_;
    static _tFormatParam formatParam_;
    static _tInstantSecureEraseParam instantSecureEraseParam_;
    static _tSetMaxLBAParam setMaxLBAParam_;
    static _tTunableParam tunableParam_;
    static _tWriteSameEraseParam writeSameEraseParam_;

    // A test's stand-in: while set, each request is handed to it instead of being started or
    // cancelled, and nothing else happens. Empty (the default): requests run.
    static void setRequestRecorder(std::function<void(const OpManagerRequest&)> recorder);

  private:
    // The start trace, then the starter the code selects; codes that take a record start nothing.
    static void startByCode(const std::string& driveName, OperationCode code);
};
