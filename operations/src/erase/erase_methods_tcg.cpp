// The erase-method list completed with the TCG reverts of a self-encrypting drive ("Revert" for
// Opal and Opalite, "RevertSP" by the PSID) and sorted fastest first.
#include "operations.h"

#include <cstdlib>
#include <cstring>

#include "erase/erase_methods_internal.h"
#include "maker_family.h"
#include "tcg_base_operations.h"
#include "tcg_types.h"

namespace
{
// Sort keys for compareEraseMethods, a lower rank meaning faster: Revert at 4 is listed ahead of
// RevertSP at 6.
constexpr uint8_t REVERT_RANK = 4;
constexpr uint8_t REVERT_SP_RANK = 6;

// Null stands for no note, which is what write_Entry expects for an entry without a warning.
// Values 0 and 1 both count as no write needed after the erase.
const char* revert_Note(uint32_t cryptoErase)
{
    if (cryptoErase <= 1)
        return nullptr;
    if (cryptoErase == WRITE_AFTER_ERASE_PI_MAY_REQUIRE)
        return "PI formatting may require write after crypto erase.";
    return "Write after crypto erase required.";
}

// Chooses by the same values as revert_Note but returns a text in every case, because the PSID is
// needed whatever the drive asks for after the erase.
const char* revert_Sp_Note(uint32_t cryptoErase)
{
    if (cryptoErase <= 1)
        return "Requires PSID from drive label";
    if (cryptoErase == WRITE_AFTER_ERASE_PI_MAY_REQUIRE)
        return "Requires PSID. PI formatting may require write after crypto erase.";
    return "Requires PSID from drive label. Write after crypto erase required.";
}

bool revert_Offered(const tcgDeviceRecord& record)
{
    return record.sscKind == TCG_SSC_OPAL || record.sscKind == TCG_SSC_OPALITE;
}

// For the VORNAKE family RevertSP is also offered on Enterprise drives and on those with
// vendorC002Reported set, so such a drive can list RevertSP without Revert. For the others both
// reverts are offered together.
bool revert_Sp_Offered(tDevice* device, const tcgDeviceRecord& record)
{
    if (is_Vornake_Family(device) == VORNAKE)
        return record.sscKind == TCG_SSC_OPAL || record.sscKind == TCG_SSC_ENTERPRISE ||
               record.sscKind == TCG_SSC_OPALITE || record.vendorC002Reported;
    return revert_Offered(record);
}
} // namespace

// Comparison for qsort. Equal ranks return 0, and qsort promises no order among equals, so methods
// that must keep a fixed order need different ranks.
int compareEraseMethods(const void* first, const void* second)
{
    const uint8_t a = static_cast<const supportedEraseMethod*>(first)->speedRank;
    const uint8_t b = static_cast<const supportedEraseMethod*>(second)->speedRank;
    return a < b ? -1 : (a > b ? 1 : 0);
}

eReturnValues get_Supported_Erase_Methods_With_TCG(tDevice* device,
                                                   supportedEraseMethod eraseMethods[MAX_SUPPORTED_ERASE_METHODS],
                                                   uint32_t* overwriteEraseTimeEstimateMinutes)
{
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    writeAfterEraseRequirement requirement;
    memset(&requirement, 0, sizeof(requirement));
    // This result is what the caller gets in the end. A failed discovery below only leaves the
    // reverts out and does not turn the list into an error.
    const eReturnValues result = get_Supported_Erase_Methods(device, eraseMethods, overwriteEraseTimeEstimateMinutes);
    if (device == nullptr || eraseMethods == nullptr)
        return result;
    // The return value is not checked. The structure was zeroed above, so if the call leaves it
    // untouched, cryptoErase reads 0 and no write-after-erase note appears.
    is_Write_After_Erase_Required(device, &requirement);
    uint32_t free = 0;
    // Finds the first unused slot, which is where the reverts are appended. In a full list free
    // ends at MAX_SUPPORTED_ERASE_METHODS and both writes below are skipped.
    while (free < MAX_SUPPORTED_ERASE_METHODS && eraseMethods[free].eraseMethodCode != ERASE_NOT_USED)
        ++free;
    if (perform_Level_0_Discovery(device, &record) == SUCCESS)
    {
        // The slot index advances only when an entry is written, so the second test sees the new
        // value. With a single slot left Revert takes it and RevertSP is dropped.
        if (free < MAX_SUPPORTED_ERASE_METHODS && revert_Offered(record))
            erase_detail::write_Entry(eraseMethods[free++], ERASE_TCG_REVERT, "Revert", REVERT_RANK, ERASE_CLASS_PURGE,
                                      revert_Note(requirement.cryptoErase));
        if (free < MAX_SUPPORTED_ERASE_METHODS && revert_Sp_Offered(device, record))
            erase_detail::write_Entry(eraseMethods[free++], ERASE_TCG_REVERT_SP, "RevertSP", REVERT_SP_RANK,
                                      ERASE_CLASS_PURGE, revert_Sp_Note(requirement.cryptoErase));
    }
    // The whole array is sorted, unused slots included. A slot cleared to FFh has rank 255 and so
    // moves behind the written entries, which keeps the list free of gaps.
    qsort(eraseMethods, MAX_SUPPORTED_ERASE_METHODS, sizeof(supportedEraseMethod), compareEraseMethods);
    return result;
}
