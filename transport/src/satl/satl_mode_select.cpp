// MODE SELECT: the header, block descriptor and first mode page are checked inside the
// parameter list, then the page is carried out: SET FEATURES for the cache, look-ahead and APM,
// EPC timers or STANDBY for the power conditions, the record's sense format for D_SENSE.
#include <cstring>
#include <initializer_list>

#include "ata_cmds_power.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t ASC_ATA_SET_FEATURES_FAILED = 0x44;
constexpr uint8_t ASCQ_ATA_SET_FEATURES_FAILED = 0x71;
constexpr uint8_t ASC_ROUNDED_PARAMETER = 0x37;
constexpr uint8_t SF_ENABLE_WRITE_CACHE = 0x02;
constexpr uint8_t SF_DISABLE_WRITE_CACHE = 0x82;
constexpr uint8_t SF_DISABLE_LOOK_AHEAD = 0x55;
constexpr uint8_t SF_ENABLE_LOOK_AHEAD = 0xAA;
constexpr uint8_t SF_ENABLE_APM = 0x05;
constexpr uint8_t SF_DISABLE_APM = 0x85;
// The largest count that fits the 16-bit timer argument in 100-ms units. Past it the timer is sent
// in minutes of 600 units, and 65535 * 600 gives the next limit.
constexpr uint32_t MAX_TIMER_100MS = 65535;
constexpr uint32_t MAX_TIMER_FOR_MINUTES = 39321000; // 65535 minutes

// The page being applied: where it lies in the parameter list.
struct pageAt
{
    const uint8_t* page;
    uint16_t offset; // in the parameter list
    uint16_t length;
};

// The narrowing loses nothing, since list lengths come from at most 16 bits of the CDB. The fixed
// return value lets callers refuse and leave in one statement.
eReturnValues refuse_Parameter(tDevice* device, scsiIoContext* ctx, uint32_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Parameter_List(device, ctx, static_cast<uint16_t>(byte), bit);
    return NOT_SUPPORTED;
}

// The first non-zero byte of page[first..last] (after the mask for the first); true when found.
bool first_Non_Zero(const pageAt& p, size_t first, size_t last, uint8_t firstMask, size_t* at, uint8_t* value)
{
    // The mask applies to the first byte alone, so a range has to start at the byte that holds a
    // permitted bit. The value is returned masked so that its top bit is a wrong one: 0x05 under
    // 0xFB gives 0x01, thus bit 0. When nothing is found the outputs are left untouched.
    for (size_t i = first; i <= last; ++i)
    {
        const uint8_t byte = static_cast<uint8_t>(p.page[i] & (i == first ? firstMask : 0xFF));
        if (byte != 0)
        {
            *at = i;
            *value = byte;
            return true;
        }
    }
    return false;
}

// Used when the page was acceptable but the drive did not carry it out, which is why it returns
// FAILURE where the field checks return NOT_SUPPORTED.
eReturnValues set_Features_Failed(tDevice* device, scsiIoContext* ctx)
{
    satl_Sense(device, ctx, SENSE_KEY_ABORTED_COMMAND, ASC_ATA_SET_FEATURES_FAILED, ASCQ_ATA_SET_FEATURES_FAILED);
    return FAILURE;
}

eReturnValues select_Caching(tDevice* device, scsiIoContext* ctx, const pageAt& p)
{
    if (p.length != 0x12)
    {
        return refuse_Parameter(device, ctx, p.offset + 1U, 7);
    }
    const struct
    {
        size_t first;
        size_t last;
        // The two ranges meet at byte 12 so that each begins with its one permitted bit, 0x04 for
        // the write cache and 0x20 for look-ahead. Both are checked before any command goes out,
        // so a refused page changes nothing.
        uint8_t mask;
    } ranges[] = {{2, 11, 0xFB}, {12, 19, 0xDF}};
    for (const auto& range : ranges)
    {
        size_t at = 0;
        uint8_t value = 0;
        if (first_Non_Zero(p, range.first, range.last, range.mask, &at, &value))
        {
            return refuse_Parameter(device, ctx, p.offset + at, satl_Msb(value));
        }
    }
    const bool cache =
        ata_Set_Features(device, (p.page[2] & 0x04) != 0 ? SF_ENABLE_WRITE_CACHE : SF_DISABLE_WRITE_CACHE, 0, 0, 0,
                         0) == SUCCESS;
    // The page bit disables look-ahead, so a set bit picks the disable code. This command is sent
    // even if the cache one failed, so a failure report can still mean that one of the two
    // settings took effect.
    const bool lookAhead =
        ata_Set_Features(device, (p.page[12] & 0x20) != 0 ? SF_DISABLE_LOOK_AHEAD : SF_ENABLE_LOOK_AHEAD, 0, 0, 0, 0) ==
        SUCCESS;
    if (!cache || !lookAhead)
    {
        return set_Features_Failed(device, ctx);
    }
    satl_No_Sense(device, ctx);
    return SUCCESS;
}

eReturnValues select_Control(tDevice* device, scsiIoContext* ctx, const pageAt& p)
{
    if (p.length != 0x0A)
    {
        return refuse_Parameter(device, ctx, p.offset + 1U, 7);
    }
    const uint8_t* page = p.page;
    if ((page[2] & 0xFB) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 2U, satl_Msb(static_cast<uint8_t>(page[2] & 0xFB)));
    }
    // Byte 3 must be 0x12, the value control_Page returns. It is tested field by field from the
    // top so that the sense points at the field that differs: 0x10 passes the first two tests and
    // is refused at bit 2.
    if ((page[3] & 0xF0) != 0x10)
    {
        return refuse_Parameter(device, ctx, p.offset + 3U, 7);
    }
    if ((page[3] & 0x08) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 3U, 3);
    }
    if ((page[3] & 0x06) != 0x02)
    {
        return refuse_Parameter(device, ctx, p.offset + 3U, 2);
    }
    if ((page[3] & 0x01) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 3U, 0);
    }
    size_t at = 0;
    uint8_t value = 0;
    if (first_Non_Zero(p, 4, 7, 0xFF, &at, &value))
    {
        return refuse_Parameter(device, ctx, p.offset + at, satl_Msb(value));
    }
    // The only value accepted is the one control_Page reports.
    if (satl_Be16(&page[8]) != 0xFFFF)
    {
        return refuse_Parameter(device, ctx, p.offset + 8U, 7);
    }
    // This changes the record and sends nothing to the drive. It comes after all the checks so
    // that a refused page leaves the sense format alone, and control_Page reads the same flag
    // back.
    device->driveInfo.ataLogFlags.descriptorSense = (page[2] & 0x04) != 0;
    return SUCCESS;
}

// STANDBY's count for a standby timer in 100-ms units.
uint8_t standby_Count(uint32_t t)
{
    // The caller must handle 0 first, because t - 1 would wrap. Up to 12000 the count is in steps
    // of 5 seconds, rounded up: 50 gives 1, 51 gives 2 and 12000 gives 240.
    if (t <= 12000)
    {
        return static_cast<uint8_t>((t - 1) / 50 + 1);
    }
    if (t <= 12600)
    {
        // 0xFC is the fixed code for 21 minutes, and 0xFF below is the one for 21 minutes 15
        // seconds.
        return 0xFC;
    }
    if (t <= 12750)
    {
        return 0xFF;
    }
    if (t < 18000)
    {
        // The half-hour codes start at 0xF1, so everything between 21 minutes 15 seconds and 30
        // minutes is rounded up to 30 minutes.
        return 0xF1;
    }
    if (t <= 198000)
    {
        // Half-hour steps, rounded down: 36000 is one hour and gives 242, 53999 gives 242 too, and
        // 198000 gives 251, the last code of this kind.
        return static_cast<uint8_t>(240 + t / 18000);
    }
    return 0xFD;
}

eReturnValues select_Power_Conditions_Epc(tDevice* device, scsiIoContext* ctx, const pageAt& p, bool save)
{
    uint8_t log[SATL_POWER_CONDITIONS_LOG_SIZE] = {};
    if (satl_Read_Power_Conditions(device, log) != SUCCESS)
    {
        satl_Sense(device, ctx, SENSE_KEY_ABORTED_COMMAND, ASC_COMMAND_SEQUENCE_ERROR, 0);
        return SUCCESS;
    }
    const struct
    {
        size_t descriptor;
        size_t enableByte;
        uint8_t enableBit;
        size_t timer;
        uint8_t id;
    } conditions[] = {{SATL_PC_IDLE_A, 3, 0x02, 4, 0x81},
                      {SATL_PC_IDLE_B, 3, 0x04, 12, 0x82},
                      {SATL_PC_IDLE_C, 3, 0x08, 16, 0x83},
                      {SATL_PC_STANDBY_Y, 2, 0x01, 20, 0x01},
                      {SATL_PC_STANDBY_Z, 3, 0x01, 8, 0x00}};
    // Filled by a first pass over all the conditions and used by a second. Splitting them means
    // that a condition that cannot be changed is refused before any timer has been sent.
    bool change[5] = {};
    for (size_t i = 0; i < 5; ++i)
    {
        const auto& c = conditions[i];
        const uint8_t* d = log + c.descriptor;
        const bool enable = (p.page[c.enableByte] & c.enableBit) != 0;
        const uint32_t timer = satl_Be32(&p.page[c.timer]);
        // An enabled condition whose current timer already matches needs no command, so it passes
        // even when the drive marks it as not changeable.
        const bool same = enable && (d[1] & 0x04) != 0 && satl_Le(d + 12, 4) == timer;
        if (!same && (d[1] & 0x20) == 0)
        {
            return refuse_Parameter(device, ctx, p.offset + c.timer, 7);
        }
        change[i] = !same;
    }
    bool rounded = false;
    bool failed = false;
    eReturnValues ret = SUCCESS;
    for (size_t i = 0; i < 5; ++i)
    {
        if (!change[i])
        {
            continue;
        }
        const auto& c = conditions[i];
        const uint8_t* d = log + c.descriptor;
        uint64_t t = satl_Be32(&p.page[c.timer]);
        const uint64_t minimum = satl_Le(d + 20, 4);
        const uint64_t maximum = satl_Le(d + 24, 4);
        // The limits come from the drive's own log entry for this condition. A timer outside them
        // is moved to the nearer limit and reported as rounded, not refused.
        if (t < minimum || t > maximum)
        {
            t = t < minimum ? minimum : maximum;
            rounded = true;
        }
        bool minutes = false;
        uint16_t value = 0;
        if (t == 0)
        {
            // A zero timer that the limits allow is sent as 1, the shortest non-zero count, 100
            // ms.
            value = 1;
        }
        else if (t <= MAX_TIMER_100MS)
        {
            value = static_cast<uint16_t>(t);
        }
        else if (t <= MAX_TIMER_FOR_MINUTES)
        {
            minutes = true;
            // Whole minutes, rounded down: 70000 units is 116 minutes with 400 left over, so 116
            // is sent and the rounding is reported.
            value = static_cast<uint16_t>(t / 600);
            rounded = rounded || t % 600 != 0;
        }
        else
        {
            minutes = true;
            value = 0xFFFF;
        }
        ret = ata_EPC_Set_Power_Condition_Timer(device, c.id, value, minutes, (p.page[c.enableByte] & c.enableBit) != 0,
                                                save);
        // Kept apart from the latest result so that a later success cannot hide an earlier failure
        // when the sense is chosen. The loop goes on after a failure, so the remaining conditions
        // are still attempted.
        failed = failed || ret != SUCCESS;
    }
    if (failed)
    {
        // Failure is tested before rounding, because a recovered-error sense would tell the caller
        // that the page had been applied.
        satl_Sense(device, ctx, SENSE_KEY_ABORTED_COMMAND, ASC_COMMAND_SEQUENCE_ERROR, 0);
    }
    else if (rounded)
    {
        satl_Sense(device, ctx, SENSE_KEY_RECOVERED_ERROR, ASC_ROUNDED_PARAMETER, 0);
    }
    else
    {
        satl_No_Sense(device, ctx);
    }
    return ret;
}

eReturnValues select_Power_Conditions(tDevice* device, scsiIoContext* ctx, const pageAt& p, bool save)
{
    const uint8_t* page = p.page;
    const bool epc = satl_Epc_Supported(device);
    if (p.length != 0x26)
    {
        return refuse_Parameter(device, ctx, p.offset + 1U, 7);
    }
    if ((page[2] & 0xC0) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 2U, 7);
    }
    if ((page[2] & 0x3E) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 2U, satl_Msb(static_cast<uint8_t>(page[2] & 0x3E)));
    }
    // This enable bit belongs to the SATL_PC_STANDBY_Y condition, which is reachable only through
    // EPC timers; plain STANDBY has a single timer.
    if (!epc && (page[2] & 0x01) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 2U, 0);
    }
    if ((page[3] & 0xF0) != 0)
    {
        return refuse_Parameter(device, ctx, p.offset + 3U, satl_Msb(page[3]));
    }
    // The bits run from high to low so that the sense names the highest one refused. Bit 0, the
    // standby timer, is left out because a drive without EPC may still support it.
    for (uint8_t bit : {3, 2, 1})
    {
        if (!epc && (page[3] & (1U << bit)) != 0)
        {
            return refuse_Parameter(device, ctx, p.offset + 3U, bit);
        }
    }
    size_t at = 0;
    uint8_t value = 0;
    if (first_Non_Zero(p, 24, 38, 0xFF, &at, &value))
    {
        return refuse_Parameter(device, ctx, p.offset + at, satl_Msb(value));
    }
    const uint8_t ccf = page[39];
    const struct
    {
        uint8_t mask;
        uint8_t expected;
        // Together the expected values make 0x54, the byte power_Condition_Page returns. 0x58
        // passes the first two rows and is refused at bit 3, where 0x08 stands in place of 0x04.
        uint8_t bit;
    } fields[] = {{0xC0, 0x40, 7}, {0x30, 0x10, 5}, {0x0C, 0x04, 3}, {0x02, 0x00, 1}, {0x01, 0x00, 0}};
    for (const auto& field : fields)
    {
        if ((ccf & field.mask) != field.expected)
        {
            return refuse_Parameter(device, ctx, p.offset + 39U, field.bit);
        }
    }
    if (epc)
    {
        return select_Power_Conditions_Epc(device, ctx, p, save);
    }
    // The same capability test decides whether power_Condition_Page offers the timer, so a page
    // that was never offered is refused here.
    if (!satl_Word_Has(device, ATA_ID_CAPABILITIES, 0x2000))
    {
        return refuse_Parameter(device, ctx, p.offset + 3U, 0);
    }
    const uint32_t t = satl_Be32(&page[8]);
    // Zero has to be split off because standby_Count cannot take it; it is read as a request to
    // enter standby at once.
    const eReturnValues ret = t == 0 ? ata_Standby_Immediate(device) : ata_Standby(device, standby_Count(t));
    if (ret != SUCCESS)
    {
        satl_Sense(device, ctx, SENSE_KEY_ABORTED_COMMAND, ASC_COMMAND_SEQUENCE_ERROR, 0);
    }
    return ret;
}

eReturnValues select_Ata_Power_Condition(tDevice* device, scsiIoContext* ctx, const pageAt& p)
{
    const uint8_t* page = p.page;
    if (p.length != 0x0C)
    {
        // Subpages carry a 16-bit length that starts at byte 2, so the sense points there and not
        // at byte 1 as for the plain pages.
        return refuse_Parameter(device, ctx, p.offset + 2U, 7);
    }
    size_t at = 0;
    uint8_t value = 0;
    // The calls stop at the first hit, so the position and value belong to the earliest wrong
    // byte. Byte 6 is skipped on purpose of the layout: it is the APM level and may hold any
    // value.
    if (first_Non_Zero(p, 4, 4, 0xFF, &at, &value) || first_Non_Zero(p, 5, 5, 0xFE, &at, &value) ||
        first_Non_Zero(p, 7, 15, 0xFF, &at, &value))
    {
        return refuse_Parameter(device, ctx, p.offset + at, satl_Msb(value));
    }
    // With the enable bit clear the level is ignored and no command is sent.
    if ((page[5] & 0x01) == 0)
    {
        return SUCCESS;
    }
    // Level 0 turns APM off with its own feature code; any other level is passed on as the count
    // of the enable feature.
    const eReturnValues ret = page[6] == 0 ? ata_Set_Features(device, SF_DISABLE_APM, 0, 0, 0, 0)
                                           : ata_Set_Features(device, SF_ENABLE_APM, page[6], 0, 0, 0);
    return ret != SUCCESS ? set_Features_Failed(device, ctx) : SUCCESS;
}

// The block descriptor may restate the medium but not change it.
eReturnValues check_Block_Descriptor(tDevice* device, scsiIoContext* ctx, const uint8_t* list, uint32_t at,
                                     bool longDescriptor)
{
    // The comparisons mirror what MODE SENSE puts in its descriptor, including the 32-bit ceiling
    // and the 24-bit block length of the short form. The caller has already made sure that the
    // descriptor lies inside the list.
    const uint64_t maxLba = device->driveInfo.maxLba;
    const uint32_t bs = satl_Block_Size(device);
    if (longDescriptor)
    {
        if (satl_Be64(&list[at]) != maxLba)
        {
            return refuse_Parameter(device, ctx, at, 7);
        }
        for (uint32_t i = at + 8; i < at + 12; ++i)
        {
            if (list[i] != 0)
            {
                return refuse_Parameter(device, ctx, i, satl_Msb(list[i]));
            }
        }
        return satl_Be32(&list[at + 12]) != bs ? refuse_Parameter(device, ctx, at + 12, 7) : SUCCESS;
    }
    const uint32_t shortCount = maxLba > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<uint32_t>(maxLba);
    if (satl_Be32(&list[at]) != shortCount)
    {
        return refuse_Parameter(device, ctx, at, 7);
    }
    if (list[at + 4] != 0)
    {
        return refuse_Parameter(device, ctx, at + 4, satl_Msb(list[at + 4]));
    }
    return satl_Be24(&list[at + 5]) != (bs & 0xFFFFFF) ? refuse_Parameter(device, ctx, at + 5, 7) : SUCCESS;
}
} // namespace

eReturnValues translate_SCSI_Mode_Select_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    const bool tenByte = cdb[0] == SCSI_OP_MODE_SELECT_10;
    if (!tenByte && cdb[0] != SCSI_OP_MODE_SELECT_6)
    {
        satl_Invalid_Operation_Code(device, ctx);
        return NOT_SUPPORTED;
    }
    const uint32_t listLength = tenByte ? satl_Be16(&cdb[7]) : cdb[4];
    // The mask leaves out 0x10 and 0x01, the page-format and save bits, which are handled further
    // down.
    if ((cdb[1] & 0xEE) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xEE)));
        return NOT_SUPPORTED;
    }
    for (uint16_t i = 2; i <= (tenByte ? 6 : 3); ++i)
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    if ((cdb[1] & 0x10) == 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 4);
        return NOT_SUPPORTED;
    }
    // An empty list is a valid request to change nothing, so it must be accepted before the header
    // size is checked.
    if (listLength == 0)
    {
        return SUCCESS;
    }
    const uint32_t headerSize = tenByte ? 8 : 4;
    if (!satl_Has_Data(ctx, listLength) || listLength < headerSize)
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    const uint8_t* list = ctx->dataBuffer;
    bool longDescriptor = false;
    uint32_t descriptorLength = 0;
    if (tenByte)
    {
        if (list[2] != 0)
            return refuse_Parameter(device, ctx, 2, 7);
        // Bit 7 is tolerated and the rest must be clear. MODE SENSE reports 0x10 in this byte, so
        // a caller has to clear it before sending the header back.
        if ((list[3] & 0x7F) != 0)
            return refuse_Parameter(device, ctx, 3, satl_Msb(list[3]));
        longDescriptor = list[4] != 0;
        if ((list[4] & 0xFE) != 0)
            return refuse_Parameter(device, ctx, 4, satl_Msb(list[4]));
        if (list[5] != 0)
            return refuse_Parameter(device, ctx, 5, satl_Msb(list[5]));
        descriptorLength = satl_Be16(&list[6]);
    }
    else
    {
        if (list[1] != 0)
            return refuse_Parameter(device, ctx, 1, 7);
        if ((list[2] & 0x7F) != 0)
            return refuse_Parameter(device, ctx, 2, satl_Msb(list[2]));
        descriptorLength = list[3];
    }
    // Both lengths are 32-bit here, so the sum cannot wrap. A non-zero descriptor must also hold
    // at least one full entry, because check_Block_Descriptor reads 8 or 16 bytes without a bound
    // of its own.
    if (headerSize + descriptorLength > listLength ||
        (descriptorLength != 0 && descriptorLength < (longDescriptor ? 16U : 8U)))
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    if (descriptorLength != 0)
    {
        const eReturnValues checked = check_Block_Descriptor(device, ctx, list, headerSize, longDescriptor);
        if (checked != SUCCESS)
        {
            return checked;
        }
    }
    const uint32_t offset = headerSize + descriptorLength;
    if (offset + 2 > listLength)
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    const uint8_t* page = &list[offset];
    const uint8_t code = static_cast<uint8_t>(page[0] & 0x3F);
    const bool spf = (page[0] & 0x40) != 0;
    // The bounds are widened in steps: two bytes to learn the format, four before the long length
    // is read, then the whole page. A 6-byte command with no descriptor and a caching page needs 4
    // + 2 + 18 = 24 bytes; 23 is refused.
    if (spf && offset + 4 > listLength)
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    const uint8_t subpage = spf ? page[1] : 0;
    const uint16_t pageLength = spf ? satl_Be16(&page[2]) : page[1];
    if (offset + (spf ? 4U : 2U) + pageLength > listLength)
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    // The handlers read the fixed fields of their page; a shorter page is refused there by its
    // length, so it must be whole before that.
    const pageAt at = {page, static_cast<uint16_t>(offset), pageLength};
    const bool save = (cdb[1] & 0x01) != 0;
    // The exact length is required before a handler runs, since the handlers index fixed bytes. A
    // known code with an unsupported subpage breaks out and is refused at the subpage byte, while
    // an unknown code is refused at the page code itself.
    switch (code)
    {
    case 0x08:
        if (subpage == 0)
            return pageLength == 0x12 ? select_Caching(device, ctx, at) : refuse_Parameter(device, ctx, offset + 1, 7);
        break;
    case 0x0A:
        if (subpage == 0)
            return pageLength == 0x0A ? select_Control(device, ctx, at) : refuse_Parameter(device, ctx, offset + 1, 7);
        break;
    case 0x1A:
        if (subpage == 0)
            return pageLength == 0x26 ? select_Power_Conditions(device, ctx, at, save)
                                      : refuse_Parameter(device, ctx, offset + 1, 7);
        if (subpage == 0xF1 && satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x0008))
            return pageLength == 0x0C ? select_Ata_Power_Condition(device, ctx, at)
                                      : refuse_Parameter(device, ctx, offset + 2, 7);
        break;
    default:
        return refuse_Parameter(device, ctx, offset, 5);
    }
    return refuse_Parameter(device, ctx, offset + 1, 7);
}
