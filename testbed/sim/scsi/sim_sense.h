#pragma once
// Sense data as a SCSI device server builds it (SPC): fixed format (response code 70h) or
// descriptor format (72h), with the information field and the sense-key-specific bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace SimSenseKey
{
constexpr uint8_t NO_SENSE = 0x0;
constexpr uint8_t RECOVERED_ERROR = 0x1;
constexpr uint8_t NOT_READY = 0x2;
constexpr uint8_t MEDIUM_ERROR = 0x3;
constexpr uint8_t HARDWARE_ERROR = 0x4;
constexpr uint8_t ILLEGAL_REQUEST = 0x5;
constexpr uint8_t UNIT_ATTENTION = 0x6;
constexpr uint8_t DATA_PROTECT = 0x7;
constexpr uint8_t ABORTED_COMMAND = 0xB;
constexpr uint8_t MISCOMPARE = 0xE;
} // namespace SimSenseKey

// SCSI status bytes (SAM).
namespace SimStatus
{
constexpr uint8_t GOOD = 0x00;
constexpr uint8_t CHECK_CONDITION = 0x02;
constexpr uint8_t CONDITION_MET = 0x04;
constexpr uint8_t BUSY = 0x08;
constexpr uint8_t RESERVATION_CONFLICT = 0x18;
constexpr uint8_t TASK_SET_FULL = 0x28;
constexpr uint8_t TASK_ABORTED = 0x40;
} // namespace SimStatus

struct SimSenseSpec
{
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    bool deferred = false;
    bool informationValid = false;
    uint64_t information = 0;
    bool commandSpecificValid = false;
    uint64_t commandSpecific = 0;
    // Sense-key-specific bytes; byte 0 bit 7 (SKSV) must be set by the builder of the bytes.
    bool senseKeySpecificValid = false;
    uint8_t senseKeySpecific[3] = {0, 0, 0};
    // Further descriptors, appended as they are in descriptor format (e.g. ATA status return, 09h).
    std::vector<uint8_t> extraDescriptors;

    // A field pointer into the CDB (commandData) or the parameter list, with an optional bit pointer.
    static SimSenseSpec field_Pointer(uint8_t key, uint8_t asc, uint8_t ascq, bool commandData, uint16_t byte,
                                      int bit = -1);
    static SimSenseSpec plain(uint8_t key, uint8_t asc, uint8_t ascq);
    SimSenseSpec& with_Information(uint64_t value);
    SimSenseSpec& with_Progress(uint16_t progress);
};

// The bytes of the sense data in the chosen format. Fixed format cannot hold an information value
// above 32 bits; it is then left out (VALID clear), as SPC requires.
std::vector<uint8_t> build_Sense_Data(const SimSenseSpec& sense, bool descriptorFormat);
