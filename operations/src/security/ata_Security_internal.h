#pragma once
// What the ATA security files share: the protocol EFh values, the password block and the wiping
// of password copies, the choice of the path and the state reads of the procedures, and the
// messages more than one procedure prints.
#include <cstddef>
#include <cstdint>

#include "aligned_buffer.h"
#include "ata_Security.h"
#include "common_public.h"
#include "return_codes.h"

namespace ata_security_detail
{
// SAT ATA device server password security protocol.
constexpr uint8_t SECURITY_PROTOCOL_INFORMATION = 0x00;
constexpr uint8_t SECURITY_PROTOCOL_ATA_PASSWORD = 0xEF;
constexpr uint16_t SAT_SECURITY_INFORMATION_PAGE = 0x0000;
constexpr uint16_t SAT_SECURITY_SET_PASSWORD = 0x0001;
constexpr uint16_t SAT_SECURITY_UNLOCK = 0x0002;
constexpr uint16_t SAT_SECURITY_ERASE_PREPARE = 0x0003;
constexpr uint16_t SAT_SECURITY_ERASE_UNIT = 0x0004;
constexpr uint16_t SAT_SECURITY_FREEZE_LOCK = 0x0005;
constexpr uint16_t SAT_SECURITY_DISABLE_PASSWORD = 0x0006;
constexpr uint32_t SAT_SECURITY_INFORMATION_BYTES = 16;
constexpr uint32_t SAT_SECURITY_TIMEOUT_SECONDS = 15;

constexpr uint32_t SECURITY_BLOCK_BYTES = 512;

// The password block of one command: zeroed, aligned for the device, wiped before it is freed.
class securityBlock
{
  public:
    explicit securityBlock(const tDevice* device)
        : block_(SECURITY_BLOCK_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment, true)
    {
    }
    uint8_t* data() const { return block_.get(); }
    bool valid() const { return static_cast<bool>(block_); }

  private:
    alignedBuffer block_;
};

// Zeroes a password record (a by-value copy) when the scope ends.
class passwordWipe
{
  public:
    explicit passwordWipe(ataSecurityPassword& password) : password_(password) {}
    ~passwordWipe();
    passwordWipe(const passwordWipe&) = delete;
    passwordWipe& operator=(const passwordWipe&) = delete;

  private:
    ataSecurityPassword& password_;
};

// Protocol EFh when the drive offers it, or as forceSAT says when forceSATvalid.
bool use_SAT_Path(tDevice* device, bool forceSATvalid, bool forceSAT);

// The drive's state now: a native read refreshes the IDENTIFY data first, so a change since the
// drive was opened (a password, a lock, a freeze) is seen. Zeroes the record first.
void read_Security_State(tDevice* device, ataSecurityStatus* status, bool useSAT);

// Minutes as print_Time_To_Screen's days, hours and minutes.
void print_Minutes(uint32_t minutes);
// "True" or "False".
const char* true_False(bool value);

// Messages of more than one procedure (verbosity 1 and above).
void print_Not_Supported(const tDevice* device);
void print_Attempts_Exceeded(const tDevice* device);
bool shows_Notices(const tDevice* device);

// "Attempting to unlock security with password = " and the unlock; on failure "Unable to unlock
// drive with password = ". The command's result.
eReturnValues unlock_With_Notice(tDevice* device, bool useSAT, const ataSecurityPassword& password);
} // namespace ata_security_detail
