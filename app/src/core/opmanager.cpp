/*
 * Turns requests for operations into DataModel calls, one for each selected drive on a start and
 * one for the named drive on a retest or cancel. Operations without options go through
 * startByCode; those with a parameter record go through start_On_Selected, which keeps the record,
 * and retest_With_Last, which sends it again. Each process function first offers its request to
 * the recorder. If one is set, it receives the request and DataModel is not called.
 */
#include "opmanager.h"

#include "datamodel.h"
#include "drevtracer.h"
#include "uimodel.h"
#include "utils/operationinformation.h"

#include "memory_safety.h"

#include <functional>
#include <utility>
#include <vector>

// One last record per operation, shared by all drives: a retest takes what the latest start left
// here, whichever drive that start was for. Before a first start they hold their initial values.
_tFirmwareDownloadParam OpManager::firmwareDownloadParam_;
_tFormatParam OpManager::formatParam_;
_tInstantSecureEraseParam OpManager::instantSecureEraseParam_;
_tSetMaxLBAParam OpManager::setMaxLBAParam_;
_tTunableParam OpManager::tunableParam_;
_tWriteSameEraseParam OpManager::writeSameEraseParam_;

namespace
{
// Empty unless setRequestRecorder filled it; an empty one lets requests through to DataModel.
std::function<void(const OpManagerRequest&)> requestRecorder;

std::vector<std::string> selected_Drives()
{
    std::vector<std::string> drives;
    UIModel::getSelectedDriveList(drives);
    return drives;
}

// With a recorder set: hands it the request (`fill` sets its record) and says so.
template <typename Fill>
bool recorded(OpManagerRequest::Kind kind, OperationCode code, std::vector<std::string> drives, Fill fill)
{
    // False tells the caller to carry out the request itself.
    if (!requestRecorder)
        return false;
    OpManagerRequest request;
    request.kind = kind;
    request.code = code;
    request.drives = std::move(drives);
    // Runs after the common fields are set and before the recorder sees the request, so the
    // recorder gets the record complete. It runs within this call, which is why the callers'
    // lambdas may capture by reference.
    fill(request);
    requestRecorder(request);
    return true;
}

// For requests that carry no record: the fill does nothing.
bool recorded(OpManagerRequest::Kind kind, OperationCode code, std::vector<std::string> drives)
{
    return recorded(kind, code, std::move(drives), [](OpManagerRequest&) {});
}

void trace_Start(const char* operationName, const std::string& driveName)
{
    TRACE_OBJECT::PRINT(INFO, "Starting Operation %s, on drive %s", operationName, driveName.c_str());
}

QByteArray english_Name(OperationCode code)
{
    return OperationInformation::getOperationName(code, false).toUtf8();
}


// The loop of the start functions that take a record: per selected drive the trace, the record
// kept as the last one, and the starter with a copy of it.
template <typename Param, typename Starter>
void start_On_Selected(OperationCode code, Param& last, const Param& param, Starter starter)
{
    // Held in a local because constData points into it for the whole loop.
    const QByteArray name = english_Name(code);
    for (const std::string& drive : selected_Drives())
    {
        trace_Start(name.constData(), drive);
        // Kept inside the loop: if no drive is selected, nothing starts and the record of the
        // former start stays for a retest.
        last = param;
        (DataModel::getInstance()->*starter)(drive, last);
    }
}

// Sends the kept record again without changing it, so a retest can be repeated. The field pointer
// names the member of the request that receives the record when a recorder is set.
template <typename Param, typename Starter>
void retest_With_Last(OperationCode code, const std::string& driveName, const Param& last, Starter starter,
                      Param OpManagerRequest::*field)
{
    if (recorded(OpManagerRequest::RETEST, code, {driveName},
                 [&](OpManagerRequest& request) { request.*field = last; }))
        return;
    trace_Start(english_Name(code).constData(), driveName);
    (DataModel::getInstance()->*starter)(driveName, last);
}
} // namespace

void OpManager::startByCode(const std::string& driveName, OperationCode code)
{
    // Traced before the code is checked, so a code that the switch refuses also leaves a start
    // line, followed by the error.
    trace_Start(english_Name(code).constData(), driveName);
    DataModel* model = DataModel::getInstance();
    // A new operation without a record needs its case here; it then works for both start and
    // retest. One with a record needs a process function and a retest function instead.
    switch (code)
    {
    case OP_FIX_ALL_SHORT:
        model->fix(driveName, FIX_SHORT);
        break;
    case OP_FIX_ALL_LONG:
        model->fix(driveName, FIX_LONG);
        break;
    case OP_LONG_GENERIC_TEST:
        model->generic(driveName, GENERIC_LONG);
        break;
    case OP_LONG_SELF_TEST:
        model->selfTest(driveName, SELF_TEST_LONG);
        break;
    case OP_SANITIZE_CRYPTO_ERASE:
        model->sanitizeTest(driveName, SANITIZE_CRYPTO_ERASE);
        break;
    case OP_SANITIZE_OVERWRITE:
        model->sanitizeTest(driveName, SANITIZE_OVERWRITE);
        break;
    case OP_SHORT_GENERIC_TEST:
        model->generic(driveName, GENERIC_SHORT);
        break;
    case OP_SHORT_SELF_TEST:
        model->selfTest(driveName, SELF_TEST_SHORT);
        break;
    case OP_SIMPLE_OVERWRITE:
        model->overwriteEraseFull(driveName);
        break;
    case OP_SPIN_DOWN:
        model->spinDown(driveName);
        break;
    case OP_TWO_MINUTE_TEST:
        model->generic(driveName, GENERIC_TWO_MINUTE);
        break;
    case OP_SANITIZE_BLOCK_ERASE:
        model->sanitizeTest(driveName, SANITIZE_BLOCK_ERASE);
        break;
    default:
        // The codes that take a record have their own start functions.
        TRACE_OBJECT::PRINT(ERRO, "Invalid operation for processOperation in OPManager");
        break;
    }
}

// The selection is read once for the recorder and again for the loop, so the loop works on the
// drives selected at that moment.
void OpManager::processOpertion(OperationCode code)
{
    if (recorded(OpManagerRequest::START, code, selected_Drives()))
        return;
    for (const std::string& drive : selected_Drives())
    {
        startByCode(drive, code);
    }
}

// With no record to bring back, a retest is the same as a start on the one named drive.
void OpManager::processRetestOpertion(std::string driveName, OperationCode code)
{
    if (recorded(OpManagerRequest::RETEST, code, {driveName}))
        return;
    startByCode(driveName, code);
}

void OpManager::processCancelOpertion(std::string driveName)
{
    // OP_NONE, because a cancel is addressed to the drive and not to a certain operation.
    if (recorded(OpManagerRequest::CANCEL, OP_NONE, {driveName}))
        return;
    TRACE_OBJECT::PRINT(INFO, "Canceling Operation on drive %s", driveName.c_str());
    DataModel::getInstance()->cancelOperation(driveName);
}

// The pattern of the start functions that take a record: offer it to the recorder, else keep it
// and start on the selected drives. The code, the static record and the DataModel function must
// belong to the same operation.
void OpManager::processFirmware(_tFirmwareDownloadParam param)
{
    if (recorded(OpManagerRequest::START, OP_FIRMWARE_UPDATE, selected_Drives(),
                 [&](OpManagerRequest& request) { request.firmwareDownloadParam = param; }))
        return;
    start_On_Selected(OP_FIRMWARE_UPDATE, firmwareDownloadParam_, param, &DataModel::firmwareDownload);
}

void OpManager::processFormatTest(_tFormatParam param)
{
    if (recorded(OpManagerRequest::START, OP_FORMAT, selected_Drives(),
                 [&](OpManagerRequest& request) { request.formatParam = param; }))
        return;
    start_On_Selected(OP_FORMAT, formatParam_, param, &DataModel::formatTest);
}

void OpManager::processInstantSecureErase(_tInstantSecureEraseParam param)
{
    // A condition instead of the early return of the other start functions, so that the PSID is
    // wiped below in the recorded case too.
    if (!recorded(OpManagerRequest::START, OP_INSTANT_SECURE_ERASE, selected_Drives(),
                  [&](OpManagerRequest& request) { request.instantSecureEraseParam = param; }))
        start_On_Selected(OP_INSTANT_SECURE_ERASE, instantSecureEraseParam_, param, &DataModel::instantSecureErase);
    // Each operation took its own copy of the PSID; none stays here.
    explicit_zeroes(instantSecureEraseParam_.psid, sizeof(instantSecureEraseParam_.psid));
    // The parameter came by value and is a further copy of the PSID. The caller's own record isn't
    // reached from here and stays the caller's to wipe.
    explicit_zeroes(param.psid, sizeof(param.psid));
}

void OpManager::processSetMaxLBA(_tSetMaxLBAParam param)
{
    if (recorded(OpManagerRequest::START, OP_SET_MAX_LBA, selected_Drives(),
                 [&](OpManagerRequest& request) { request.setMaxLBAParam = param; }))
        return;
    start_On_Selected(OP_SET_MAX_LBA, setMaxLBAParam_, param, &DataModel::setMaxLBA);
}

void OpManager::processTunable(_tTunableParam param)
{
    if (recorded(OpManagerRequest::START, OP_TUNABLE_CAPACITY, selected_Drives(),
                 [&](OpManagerRequest& request) { request.tunableParam = param; }))
        return;
    start_On_Selected(OP_TUNABLE_CAPACITY, tunableParam_, param, &DataModel::tunable);
}

// The record kept here is what processRetestWriteSameErase sends later.
void OpManager::processWriteSameErase(_tWriteSameEraseParam param)
{
    if (recorded(OpManagerRequest::START, OP_WRITE_SAME_ERASE, selected_Drives(),
                 [&](OpManagerRequest& request) { request.writeSameEraseParam = param; }))
        return;
    start_On_Selected(OP_WRITE_SAME_ERASE, writeSameEraseParam_, param, &DataModel::writeSameErase);
}

// The record and the request field must have the same type, as the template deduces Param from
// both; a mismatched pair does not compile.
void OpManager::processRetestFirmware(std::string driveName)
{
    retest_With_Last(OP_FIRMWARE_UPDATE, driveName, firmwareDownloadParam_, &DataModel::firmwareDownload,
                     &OpManagerRequest::firmwareDownloadParam);
}

void OpManager::processRetestFormatTest(std::string driveName)
{
    retest_With_Last(OP_FORMAT, driveName, formatParam_, &DataModel::formatTest,
                     &OpManagerRequest::formatParam);
}

void OpManager::processRetestInstantSecureErase(std::string driveName)
{
    // The PSID is not kept: the retest carries an empty one, which the drive refuses.
    retest_With_Last(OP_INSTANT_SECURE_ERASE, driveName, instantSecureEraseParam_, &DataModel::instantSecureErase,
                     &OpManagerRequest::instantSecureEraseParam);
}

// Repeats the last request as it was, for the named drive, without looking at the current
// selection.
void OpManager::processRetestSetMaxLBA(std::string driveName)
{
    retest_With_Last(OP_SET_MAX_LBA, driveName, setMaxLBAParam_, &DataModel::setMaxLBA,
                     &OpManagerRequest::setMaxLBAParam);
}

void OpManager::processRetestTunable(std::string driveName)
{
    retest_With_Last(OP_TUNABLE_CAPACITY, driveName, tunableParam_, &DataModel::tunable,
                     &OpManagerRequest::tunableParam);
}

// Takes the drive from the caller but the options from the latest start, so options changed since
// then without a start have no effect.
void OpManager::processRetestWriteSameErase(std::string driveName)
{
    retest_With_Last(OP_WRITE_SAME_ERASE, driveName, writeSameEraseParam_, &DataModel::writeSameErase,
                     &OpManagerRequest::writeSameEraseParam);
}

// While a recorder is set, starts, retests and cancels end at it. Passing an empty function makes
// them reach DataModel again.
void OpManager::setRequestRecorder(std::function<void(const OpManagerRequest&)> recorder)
{
    requestRecorder = std::move(recorder);
}
