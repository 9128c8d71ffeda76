// NVMe completion status: the fields of completion dword 3 and the library's return code for
// each status the drive can report.
#include "nvme_helper.h"

namespace
{
struct statusRange
{
    uint8_t first;
    uint8_t last;
    eReturnValues result;
};

const statusRange GENERIC_STATUS[] = {
    {0x00, 0x00, SUCCESS},       {0x01, 0x02, NOT_SUPPORTED},
    {0x03, 0x07, FAILURE},       {0x08, 0x09, ABORTED},
    {0x0A, 0x0A, FAILURE},       {0x0B, 0x0B, NOT_SUPPORTED},
    {0x0C, 0x0C, FAILURE},       {0x0D, 0x13, NOT_SUPPORTED},
    {0x14, 0x14, FAILURE},       {0x15, 0x15, DEVICE_ACCESS_DENIED}, // operation denied
    {0x16, 0x16, NOT_SUPPORTED}, {0x18, 0x19, FAILURE},
    {0x1A, 0x1A, NOT_SUPPORTED}, {0x1B, 0x1B, ABORTED},
    {0x1C, 0x1C, FAILURE},       {0x1D, 0x1D, IN_PROGRESS}, // sanitize in progress
    {0x1E, 0x1F, NOT_SUPPORTED}, {0x80, 0x83, FAILURE},
    {0x84, 0x84, IN_PROGRESS}, // format in progress
};

// The firmware activation statuses (0Bh, 10h-12h) mean the image was committed and only a reset
// is missing; the caller learns which one from lastNvmeStatus.
const statusRange COMMAND_SPECIFIC_STATUS[] = {
    {0x00, 0x03, FAILURE},       {0x05, 0x07, FAILURE},       {0x08, 0x0A, NOT_SUPPORTED}, {0x0B, 0x0B, SUCCESS},
    {0x0C, 0x0F, FAILURE},       {0x10, 0x12, SUCCESS},       {0x13, 0x16, FAILURE},       {0x18, 0x1A, FAILURE},
    {0x1B, 0x1C, NOT_SUPPORTED}, {0x1D, 0x1D, IN_PROGRESS}, // device self-test in progress
    {0x1E, 0x1E, FAILURE},       {0x1F, 0x22, NOT_SUPPORTED}, {0x80, 0x82, FAILURE},
};

const statusRange MEDIA_STATUS[] = {
    {0x80, 0x85, FAILURE},
    {0x86, 0x86, DEVICE_ACCESS_DENIED},
    {0x87, 0x87, FAILURE},
};

template <size_t N>
eReturnValues look_Up(const statusRange (&table)[N], uint8_t statusCode)
{
    for (const statusRange& range : table)
    {
        if (statusCode >= range.first && statusCode <= range.last)
        {
            return range.result;
        }
    }
    return UNKNOWN;
}
} // namespace

void get_NVMe_Status_Fields_From_DWord(uint32_t nvmeStatusDWord, bool* doNotRetry, bool* more, uint8_t* statusCodeType,
                                       uint8_t* statusCode)
{
    if (doNotRetry == nullptr || more == nullptr || statusCodeType == nullptr || statusCode == nullptr)
    {
        return;
    }
    *doNotRetry = ((nvmeStatusDWord >> 31) & 1) != 0;
    *more = ((nvmeStatusDWord >> 30) & 1) != 0;
    *statusCodeType = static_cast<uint8_t>((nvmeStatusDWord >> 25) & 0x07);
    *statusCode = static_cast<uint8_t>((nvmeStatusDWord >> 17) & 0xFF);
}

eReturnValues check_NVMe_Status(uint32_t nvmeStatusDWord)
{
    bool doNotRetry = false;
    bool more = false;
    uint8_t statusCodeType = 0;
    uint8_t statusCode = 0;
    get_NVMe_Status_Fields_From_DWord(nvmeStatusDWord, &doNotRetry, &more, &statusCodeType, &statusCode);
    switch (statusCodeType)
    {
    case 0:
        return look_Up(GENERIC_STATUS, statusCode);
    case 1:
        return look_Up(COMMAND_SPECIFIC_STATUS, statusCode);
    case 2:
        return look_Up(MEDIA_STATUS, statusCode);
    default:
        return UNKNOWN;
    }
}
