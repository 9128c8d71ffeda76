// Get on the Locking SP's LockingInfo, ranges and bands, and the security operating mode object.
#include "tcg_base_operations.h"

#include <cstring>

#include "cmds.h"
#include "standardOperations_TCG.h"
#include "tcg_calls.h"
#include "tcg_internal.h"
#include "tcg_uids.h"

namespace
{
// Reads rows of the locking tables and the operating mode through perform_Get_Table. The functions
// differ mainly in how they find the row UID: a fixed constant, a choice by naming style, or a UID
// computed from a range or band number. The table readers leave the reply in the caller's buffer,
// while the operating mode reader uses a borrowed buffer and extracts one byte.
constexpr uint8_t LAST_BAND = 254; // band x is row x + 1 in one byte

// Locking row UIDs: Opal range n is 00 00 08 02 00 03 nn nn, Enterprise band x 00 00 08 02 00 00 00 x+1.
void opal_Range_Uid(uint16_t range, uint8_t* uid)
{
    // The copy supplies the leading bytes and has to precede the changes. Range 300 is 012Ch, so
    // the last two bytes become 01 2C. Range 0 does not give the global range row, which
    // get_Locking_Global_Range_Table reads.
    memcpy(uid, TCG_UID_LOCKING_GLOBAL_RANGE, TCG_UID_BYTES);
    uid[5] = 0x03;
    uid[6] = static_cast<uint8_t>(range >> 8);
    uid[7] = static_cast<uint8_t>(range);
}

void enterprise_Band_Uid(uint8_t band, uint8_t* uid)
{
    memcpy(uid, TCG_UID_LOCKING_GLOBAL_RANGE, TCG_UID_BYTES);
    // Band 0 ends in 01 and band 254 in FF; 255 would wrap to 00, which is why the caller checks
    // against LAST_BAND first.
    uid[7] = static_cast<uint8_t>(band + 1);
}
} // namespace

eReturnValues get_Locking_Info_Table(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer, uint32_t capacity)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // A null record counts as numbered here; the test for null keeps namingStyle from being read
    // through it.
    const bool named = record != nullptr && record->namingStyle == TCG_NAMING_STRINGS;
    return perform_Get_Table(device, record, named ? TCG_UID_LOCKING_INFO_NAMED : TCG_UID_LOCKING_INFO_NUMBERED, buffer,
                             capacity);
}

eReturnValues get_Locking_Global_Range_Table(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer,
                                             uint32_t capacity)
{
    return perform_Get_Table(device, record, TCG_UID_LOCKING_GLOBAL_RANGE, buffer, capacity);
}

eReturnValues opal_Get_Locking_Range_NN_Table(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer,
                                              uint32_t capacity, uint16_t rangeNumber)
{
    uint8_t uid[TCG_UID_BYTES];
    opal_Range_Uid(rangeNumber, uid);
    return perform_Get_Table(device, record, uid, buffer, capacity);
}

eReturnValues enterprise_Get_Locking_Object_Band_X(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer,
                                                   uint32_t capacity, uint8_t bandNumber)
{
    if (bandNumber > LAST_BAND)
    {
        return BAD_PARAMETER;
    }
    uint8_t uid[TCG_UID_BYTES];
    enterprise_Band_Uid(bandNumber, uid);
    return perform_Get_Table(device, record, uid, buffer, capacity);
}

eReturnValues perform_Get_Security_Operating_Mode(tDevice* device, tcgDeviceRecord* record, uint8_t* mode)
{
    if (mode == nullptr)
    {
        return BAD_PARAMETER;
    }
    return tcg_With_Buffer(device, record, [&](uint8_t* buffer) {
        // An error from the Get is passed on unchanged, while a reply that does not begin with a
        // list and an atom becomes FAILURE below.
        const eReturnValues got = perform_Get_Table(device, record, TCG_UID_OPERATING_MODE, buffer, TCG_BUFFER_BYTES);
        if (got != SUCCESS)
        {
            return got;
        }
        tcgPayload payload;
        tcgAtom atom;
        if (!tcg_Open_Payload(buffer, TCG_BUFFER_BYTES, payload) || !tcg_Take_Token(payload, TCG_TOKEN_START_LIST) ||
            !tcg_Take_Atom(payload, atom))
        {
            return FAILURE;
        }
        if (atom.length == 1)
        {
            *mode = atom.data[0];
        }
        tcg_Release_Atom(atom);
        return SUCCESS;
    });
}
