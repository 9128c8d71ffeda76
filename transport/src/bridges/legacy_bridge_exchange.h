#pragma once
// The exchange the legacy USB-to-ATA bridge families (and the legacy CSMI CDB) share around
// their vendor CDBs: the temporary sense buffer, the send of the CDB(s), the register read-back,
// the status judgement, the copy into the device record and the time-out rule. Private to the
// transport; the families' own modules hold only their byte layouts.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t LEGACY_BRIDGE_MAX_CDB_LENGTH = 18;
constexpr uint32_t LEGACY_BRIDGE_CDB16_LENGTH = 16;
constexpr uint32_t LEGACY_BRIDGE_SENSE_SIZE = 252;

// The CDB(s) one ATA command becomes. The extension CDB (Prolific 48-bit commands) goes first,
// without data.
struct legacyBridgeCdbs
{
    uint8_t main[LEGACY_BRIDGE_MAX_CDB_LENGTH];
    uint32_t mainLength;
    uint8_t extension[LEGACY_BRIDGE_CDB16_LENGTH];
    bool hasExtension;
};

// Fills the CDB(s) for the record; SUCCESS or NOT_SUPPORTED (nothing is sent then).
typedef eReturnValues (*legacyBridgeBuildFn)(const ataCommandRecord* rec, legacyBridgeCdbs* cdbs);
// Reads the returned registers back from the bridge after the command (the family's get_RTFRs_...).
typedef eReturnValues (*legacyBridgeReadBackFn)(tDevice* device, ataCommandRecord* rec, eReturnValues commandResult);

// Cypress, NEC, Prolific and QMB: build, send, read back, judge the status register.
eReturnValues run_Legacy_Bridge_Command(tDevice* device, ataCommandRecord* rec, legacyBridgeBuildFn build,
                                        legacyBridgeReadBackFn readBack);

// TI: no read-back; the send result itself stands for the registers and is returned.
eReturnValues run_Legacy_Bridge_Command_Without_Read_Back(tDevice* device, ataCommandRecord* rec,
                                                          legacyBridgeBuildFn build);

// Sends a read-back CDB as data-in of responseLength bytes (aligned buffer of its own, 252-byte
// sense buffer of its own, default time-out) and copies the answer into response on SUCCESS.
// An incoming OS_PASSTHROUGH_FAILURE is returned at once: the bridge never saw the command.
eReturnValues read_Legacy_Bridge_Registers(tDevice* device, eReturnValues commandResult, const uint8_t* cdb,
                                           uint32_t cdbLength, uint8_t* response, uint32_t responseLength);

// Points the record at a zeroed, aligned 252-byte sense buffer when it brings none; *owned is
// set to that buffer (null when the caller's is used). False when it cannot be allocated.
bool attach_Legacy_Sense_Buffer(const tDevice* device, ataCommandRecord* rec, uint8_t** owned);
// Frees a buffer attach_Legacy_Sense_Buffer made and leaves the record without one again.
void release_Legacy_Sense_Buffer(ataCommandRecord* rec, uint8_t** owned);
// Clears the device's lastSenseData and copies the record's sense data into it.
void copy_Legacy_Sense_Data(tDevice* device, const ataCommandRecord* rec, bool clearFirst);

// Whether the command's measured time (whole seconds) exceeded the time-out the send core gave
// it: the record's own (15 s when it names none), or the device's defaultTimeout when larger.
bool legacy_Command_Timed_Out(const tDevice* device, const ataCommandRecord* rec);
