#pragma once
// The device-facing steps of the TCG layer: reading the security protocol list and Level 0
// discovery, the support checks, and (below) the session steps. Every request and answer travels
// with security protocol 01h in a 512-byte buffer.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "tcg_types.h"

// ---- Discovery ----
// Security protocol 00h, SP specific 0000h, 512 bytes, parsed into the record (ATA byte order on
// ATA drives). FAILURE when the receive or the parse fails.
eReturnValues read_Supported_Security_Protocols_From_Device(tDevice* device, tcgDeviceRecord* record);
// SUCCESS when protocols 01h and 02h are both listed, else FAILURE; BAD_PARAMETER for null.
eReturnValues check_TCG_Support(const tcgDeviceRecord* record);
eReturnValues check_IEEE_1667_Support(const tcgDeviceRecord* record); // protocol EEh
eReturnValues check_SCSA_Suport(const tcgDeviceRecord* record);       // protocol EBh
// Security protocol 01h, ComID 0001h, 512 bytes, parsed into the record.
eReturnValues perform_Level_0_Discovery(tDevice* device, tcgDeviceRecord* record);

// ---- Sessions ----
// Every answer is waited for in steps of this many milliseconds, for at most this long in all
// (a drive that keeps reporting outstanding data must not hold the caller for ever).
constexpr uint32_t TCG_POLL_INTERVAL_MS = 25;
constexpr uint32_t TCG_POLL_LIMIT_MS = 30000;

// Waits for the answer to the request just sent and judges its method status: SUCCESS for status
// 0, FAILURE otherwise. Without buffer and length it uses one of its own. COMMAND_TIMEOUT when the
// drive still reports outstanding data after the limit; an open session is then ended.
eReturnValues poll_For_TCG_Command_Completion(tDevice* device, tcgDeviceRecord* record, uint8_t securityProtocol,
                                              uint8_t* buffer, uint32_t length);
// A read-write session to the SP, on the SSC's base ComID (or the maker's C002h ComID).
eReturnValues perform_Open_Session(tDevice* device, tcgDeviceRecord* record, const uint8_t* spUid);
// Authenticate inside the open session; null credential: none.
eReturnValues perform_Authenticate(tDevice* device, tcgDeviceRecord* record, const uint8_t* authorityUid,
                                   const char* credential);
// GetACL and Get without cell block in the caller's buffer (at least 512 bytes), which then
// holds the response.
eReturnValues perform_Get_ACL(tDevice* device, tcgDeviceRecord* record, const uint8_t* invokingId,
                              const uint8_t* methodId, uint8_t* buffer, uint32_t length);
eReturnValues perform_Get_Table(tDevice* device, tcgDeviceRecord* record, const uint8_t* invokingUid, uint8_t* buffer,
                                uint32_t length);
// The MSID credential as text (at most 32 characters and a zero byte) into a 33-byte buffer.
eReturnValues perform_Get_MSID(tDevice* device, tcgDeviceRecord* record, char* msid);
// Ends the open session: SUCCESS when the drive confirms it with its own end of session, or when
// no session is open; the record counts the session closed afterwards in any case.
eReturnValues perform_End_Session(tDevice* device, tcgDeviceRecord* record);

// ---- Revert ----
// Revert of the Locking SP (selector 1) or of the Admin SP (any other value) inside the open
// session, and RevertSP (without keeping the global range key). The poll's result; after a revert
// of the Admin SP or a RevertSP the drive has ended the session.
constexpr uint8_t TCG_REVERT_LOCKING_SP = 1;
eReturnValues perform_Revert(tDevice* device, tcgDeviceRecord* record, uint8_t spSelector);
eReturnValues perform_Revert_SP(tDevice* device, tcgDeviceRecord* record);

// ---- Locking tables and operating mode ----
// Get without cell block on LockingInfo (its UID by naming style), the global range, Opal's
// range n or Enterprise's band x, inside the open session; the response stays in the caller's
// buffer (at least 512 bytes).
eReturnValues get_Locking_Info_Table(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer, uint32_t capacity);
eReturnValues get_Locking_Global_Range_Table(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer,
                                             uint32_t capacity);
eReturnValues opal_Get_Locking_Range_NN_Table(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer,
                                              uint32_t capacity, uint16_t rangeNumber);
// Band x is the row x + 1 (band 0 is the global range); band 255 has no row: BAD_PARAMETER.
eReturnValues enterprise_Get_Locking_Object_Band_X(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer,
                                                   uint32_t capacity, uint8_t bandNumber);

// Decoders of those responses. SUCCESS once a column value was read, FAILURE otherwise;
// BAD_PARAMETER for a null record. Opal names columns by number, Enterprise by text.
eReturnValues decode_Get_Locking_Info_Table_Opal(const uint8_t* response, uint32_t length, tcgLockingInfo* info);
eReturnValues decode_Get_Locking_Info_Table_Enterprise(const uint8_t* response, uint32_t length, tcgLockingInfo* info);
eReturnValues decode_Locking_Range_Table_Opal(const uint8_t* response, uint32_t length, tcgLockingRange* range);
eReturnValues decode_Locking_Global_Range_Table_Opal(const uint8_t* response, uint32_t length, tcgLockingRange* range);
eReturnValues decode_Locking_BandX_Table_Enterprise(const uint8_t* response, uint32_t length, tcgLockingRange* range);
eReturnValues decode_Locking_Global_Range_Table_Enterprise(const uint8_t* response, uint32_t length,
                                                           tcgLockingRange* range);

// The one-byte security operating mode object, read inside the open session.
eReturnValues perform_Get_Security_Operating_Mode(tDevice* device, tcgDeviceRecord* record, uint8_t* mode);
