// The operation support rules: which selected drives may run an operation, in a fixed order of
// refusals (busy, several drives, boot drive, capabilities), and the capability queries of the
// parameter dialogs.
#include "uimodel.h"

#include "drevtracer.h"
#include "drivenaming.h"
#include "utils/operationinformation.h"

namespace
{
// One row of the rule table. Rows are looked up by position and not by operationCode, so the row
// of a new operation must stand at the index of its code.
struct OperationSupportEntry
{
    int32_t operationCode;
    bool singleDriveOnly;
    // Refuses every boot drive state except "not mounted", not just a real boot drive.
    bool refusedOnBootDrive;
};

// Indexed by the code. Format, Set Max LBA and Tunable Capacity destroy or hide data like the
// erasures, so a drive in use refuses them too.
const OperationSupportEntry operationSupportInfo[OP_NONE] = {
    {OP_FIRMWARE_UPDATE, true, false},     {OP_FIX_ALL_SHORT, false, false},
    {OP_FIX_ALL_LONG, false, false},       {OP_FORMAT, true, true},
    {OP_INSTANT_SECURE_ERASE, true, true}, {OP_LONG_GENERIC_TEST, false, false},
    {OP_LONG_SELF_TEST, false, false},     {OP_SANITIZE_CRYPTO_ERASE, false, true},
    {OP_SANITIZE_OVERWRITE, false, true},  {OP_SET_MAX_LBA, true, true},
    {OP_SHORT_GENERIC_TEST, false, false}, {OP_SHORT_SELF_TEST, false, false},
    {OP_SIMPLE_OVERWRITE, false, true},    {OP_SPIN_DOWN, false, false},
    {OP_TUNABLE_CAPACITY, true, true},     {OP_TWO_MINUTE_TEST, false, false},
    {OP_WRITE_SAME_ERASE, true, true},     {OP_SANITIZE_BLOCK_ERASE, false, true},
};

// These are compared as whole values, not tested as bits.
constexpr uint32_t DRIVE_TYPE_ATA = 1;
constexpr uint32_t DRIVE_TYPE_SCSI = 2;
constexpr uint32_t DRIVE_TYPE_NVME = 4;

// Names a drive in the accepted list; refusals are keyed by the map key instead.
std::string display_Text(const DeviceInformation& information)
{
    return drive_Name(information).listed.toStdString();
}

// Each drive type has its own condition: NVMe needs NVM Format, SCSI needs Format Unit, and ATA is
// refused outright.
int format_Refusal(const DeviceInformation& information)
{
    switch (information.driveType)
    {
    case DRIVE_TYPE_NVME:
        if (information.eraseSupport.nvmFormatSupported)
            return 0;
        TRACE_OBJECT::PRINT(INFO, "Format not supported for this NVMe drive, as NVM Format feature is not supported");
        return FAILURE_NOT_SUPPORTED_BY_DRIVE;
    case DRIVE_TYPE_SCSI:
        if (information.eraseSupport.formatUnitSupported)
            return 0;
        TRACE_OBJECT::PRINT(INFO, "Format not supported for this SAS drive, as Format Unit is not supported");
        return FAILURE_NOT_SUPPORTED_BY_DRIVE;
    case DRIVE_TYPE_ATA:
        TRACE_OBJECT::PRINT(INFO, "Format not supported for ATA drives");
        return FAILURE_NOT_SUPPORTED_BY_DRIVE;
    // A type outside the three is not refused here.
    default:
        return 0;
    }
}

// 0 when the drive has what the operation needs, else the refusal code.
int capability_Refusal(OperationCode code, const DeviceInformation& information)
{
    const _tEraseSupportInfo& erase = information.eraseSupport;
    // The cast gives both branches the type int, which is what the callers store beside 0.
    const auto needs = [](bool has) { return has ? 0 : static_cast<int>(FAILURE_NOT_SUPPORTED_BY_DRIVE); };
    switch (code)
    {
    case OP_FIX_ALL_SHORT:
    case OP_LONG_SELF_TEST:
    case OP_SHORT_SELF_TEST:
        return needs(information.selfTestSupported);
    case OP_FORMAT:
        return format_Refusal(information);
    case OP_INSTANT_SECURE_ERASE:
        return needs(erase.instantSecureEraseSupported);
    case OP_SANITIZE_CRYPTO_ERASE:
        return needs(erase.sanitizeCryptoSupported);
    case OP_SANITIZE_OVERWRITE:
        return needs(erase.sanitizeOverwriteSupported);
    case OP_SANITIZE_BLOCK_ERASE:
        return needs(erase.sanitizeBlockSupported);
    case OP_SET_MAX_LBA:
        return needs(information.driveType != DRIVE_TYPE_NVME);
    case OP_TUNABLE_CAPACITY:
        return needs(information.tunableSupport.tunableSupported);
    case OP_WRITE_SAME_ERASE:
        // Missing support is tested first, so a SCSI drive gets the "tool cannot process" code
        // only when it does support write same.
        if (!erase.writeSameSupported)
            return FAILURE_NOT_SUPPORTED_BY_DRIVE;
        return information.driveType == DRIVE_TYPE_SCSI ? static_cast<int>(FAILURE_TOOL_CANNOT_PROCESS) : 0;
    // Codes without a case, such as the firmware update and the generic tests, ask for no
    // capability.
    default:
        return 0;
    }
}

bool in_Use(const DeviceInformation& information)
{
    // A state other than "not mounted" cannot prove the drive free.
    return information.bootDriveState != BOOT_DRIVE_NOT_MOUNTED;
}
} // namespace

// First means first in map order, not the first one the user picked. The caller must hold the
// mutex for as long as it uses the pointer.
const UIModelInformation* UIModel::firstSelectedLocked() const
{
    for (const auto& entry : driveMap_)
        if (entry.second->selected)
            return entry.second.data();
    return nullptr;
}

// Works in four passes, each run only when the earlier ones refused nothing, so the caller sees
// one kind of reason at a time. A single refused drive refuses the whole selection, and accepted
// is then left alone. With idle drives A and B selected for a format, the second pass refuses A
// with FAILURE_MULTIPLE_DRIVES and returns 1; boot state and capabilities are never looked at.
// With nothing selected it returns 0 and adds no names. The caller must hold the mutex.
int UIModel::operationSupportLocked(OperationCode code, std::vector<std::string>& accepted,
                                    std::map<std::string, int>& refused) const
{
    // Keeps the table index in range; OP_NONE is the table's size and has no row.
    if (code < OP_FIRMWARE_UPDATE || code >= OP_NONE)
        return 1;
    const OperationSupportEntry& rule = operationSupportInfo[code];
    std::map<std::string, int> refusals;
    for (const auto& entry : driveMap_)
    {
        const UIModelInformation& record = *entry.second;
        // Lists each busy drive of the selection. A busy drive that is not selected does not
        // matter.
        if (record.selected && record.currentOperation != OP_NONE)
        {
            TRACE_OBJECT::PRINT(
                INFO, "Operation %s already running on Drive %s",
                OperationInformation::getOperationName(record.currentOperation, false).toStdString().c_str(),
                entry.first.c_str());
            refusals.emplace(entry.first, FAILURE_ALREADY_IN_PROGRESS);
        }
    }
    if (refusals.empty() && rule.singleDriveOnly && selectCountLocked() >= 2)
    {
        TRACE_OBJECT::PRINT(INFO, "Multiple Drives Selected for single drive operation");
        for (const auto& entry : driveMap_)
        {
            if (entry.second->selected)
            {
                // One entry, for the first selected drive in map order, stands for the whole
                // selection.
                refusals.emplace(entry.first, FAILURE_MULTIPLE_DRIVES);
                break;
            }
        }
    }
    if (refusals.empty() && rule.refusedOnBootDrive)
    {
        for (const auto& entry : driveMap_)
        {
            if (entry.second->selected && in_Use(entry.second->deviceInformation))
            {
                TRACE_OBJECT::PRINT(INFO, "Boot Drive %s Selected", entry.first.c_str());
                refusals.emplace(entry.first, FAILURE_BOOT_DRIVE);
                // Stops at the first drive in use, so further ones are not listed.
                break;
            }
        }
    }
    if (refusals.empty())
    {
        for (const auto& entry : driveMap_)
        {
            if (!entry.second->selected)
                continue;
            // Unlike the two passes before, this one goes on after a refusal and lists each drive
            // that lacks the capability.
            const int refusal = capability_Refusal(code, entry.second->deviceInformation);
            if (refusal != 0)
                refusals.emplace(entry.first, refusal);
        }
    }
    if (!refusals.empty())
    {
        // Keyed by the drive's OS name, so that drives of the same text are all listed; the
        // caller's earlier entries win over ours for the same drive.
        refused.insert(refusals.begin(), refusals.end());
        return 1;
    }
    // Reached only when no selected drive was refused, so accepted receives the whole selection.
    for (const auto& entry : driveMap_)
        if (entry.second->selected)
            accepted.push_back(display_Text(entry.second->deviceInformation));
    return 0;
}

// Copies one member of the first selected drive's information under the mutex. Field is deduced
// from both the output and the member pointer, so their types must match exactly. With no model or
// no selection the output stays unchanged and nothing is returned to tell so; callers should set
// it beforehand.
template <typename Field>
void UIModel::copyFromFirstSelected(Field* output, Field DeviceInformation::*member, const char* noneSelectedText)
{
    UIModel* model = instance_.load();
    if (model == nullptr || output == nullptr)
        return;
    std::lock_guard<std::mutex> lock(model->mutex_);
    const UIModelInformation* record = model->firstSelectedLocked();
    if (record == nullptr)
        TRACE_OBJECT::PRINT(ERRO, "%s", noneSelectedText);
    else
        *output = record->deviceInformation.*member;
}

int UIModel::getOperationSupport(OperationCode code, std::vector<std::string>& accepted,
                                 std::map<std::string, int>& refused)
{
    UIModel* model = instance_.load();
    // Without a model the answer is a refusal with both lists untouched.
    if (model == nullptr)
        return 1;
    std::lock_guard<std::mutex> lock(model->mutex_);
    return model->operationSupportLocked(code, accepted, refused);
}

void UIModel::getSupportedOperationList(std::vector<OperationCode>& codes)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    std::lock_guard<std::mutex> lock(model->mutex_);
    // With no drive or several selected, the caller's list is left as it was.
    if (model->selectCountLocked() != 1)
        return;
    for (OperationCode code = OP_FIRMWARE_UPDATE; code != OP_NONE; ++code)
    {
        // Fresh containers for each code; only the return value counts and their contents are
        // thrown away.
        std::vector<std::string> scratchAccepted;
        std::map<std::string, int> scratchRefused;
        // Calls the Locked variant because the mutex is already held; getOperationSupport would
        // lock it a second time.
        if (model->operationSupportLocked(code, scratchAccepted, scratchRefused) == 0)
            codes.push_back(code);
    }
}

void UIModel::getFormatSupportInfoForSelected(_tFormatSupportInfo* formatSupport)
{
    copyFromFirstSelected(formatSupport, &DeviceInformation::formatSupport, "No Drive Selected for Format Operation");
}

void UIModel::getTunableSupportInfoForSelected(_tTunableSupportInfo* tunableSupport)
{
    copyFromFirstSelected(tunableSupport, &DeviceInformation::tunableSupport,
                          "No Drive Selected for Tunable Operation");
}

// Gives the value from the stored device information; the drive itself is not asked.
void UIModel::getMaxLBAInfo(uint64_t* maxLBA)
{
    copyFromFirstSelected(maxLBA, &DeviceInformation::maxLBA, "No Drive Selected for Set Max LBA Operation");
}
