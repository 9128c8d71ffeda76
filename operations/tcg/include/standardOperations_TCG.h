#pragma once
// The drive-independent part of the TCG layer: the security protocol list and Level 0 discovery
// parsers, and the encoders and decoders of the session methods (StartSession, SyncSession,
// Authenticate, Get, GetACL, StartTrustedSession, end of session, the method status list).
// Encoders write a whole request (token stream and the three headers) from byte 0 of a buffer
// of `capacity` bytes, which must be zeroed; decoders read a response of `length` bytes.
#include <cstdint>

#include "return_codes.h"
#include "tcg_types.h"

// ---- Discovery ----
// Security protocol 00h: bytes 6-7 list length, the ids from byte 8. SUCCESS for an ascending list
// (trailing zero bytes allowed); FAILURE otherwise; MEMORY_FAILURE for 7 bytes or fewer.
// ataByteOrder: an ATA drive's length is taken little-endian, unless that reads above 255 (no list
// is that long), when it is the big-endian length ACS gives.
eReturnValues read_Supported_Security_Protocols(tcgDeviceRecord* record, const uint8_t* buffer, uint32_t length,
                                                bool ataByteOrder);
bool check_For_Security_Protocol_Supported(const tcgDeviceRecord* record, uint8_t protocol);
// The Level 0 discovery response: header and the descriptors of the known features. A field is
// read only where it lies inside both the descriptor and the data.
eReturnValues read_Level_0_Discovery(tcgDeviceRecord* record, const uint8_t* buffer, uint32_t length);

// ---- Sessions and methods ----
// StartSession to the SP; optional parameters are sent when given (byte strings and UIDs by
// pointer, integers when not 0). Records the host session number for decode_Sync_Session.
eReturnValues encode_Start_Session(tcgDeviceRecord* record, uint8_t hostSessionId, const uint8_t* spUid, bool write,
                                   const uint8_t* hostChallenge, uint32_t hostChallengeLength,
                                   const uint8_t* hostExchangeAuthority, const uint8_t* hostExchangeCert,
                                   uint32_t hostExchangeCertLength, const uint8_t* hostSigningAuthority,
                                   const uint8_t* hostSigningCert, uint32_t hostSigningCertLength,
                                   uint32_t sessionTimeout, uint32_t transTimeout, uint32_t initialCredit,
                                   const uint8_t* signedHash, uint32_t signedHashLength, uint8_t* buffer,
                                   uint32_t capacity);
// The SyncSession reply: both session numbers must be unsigned integers of at most 4 bytes, the
// host one the number sent, the TPer one not 0; they become the record's session number. The
// optional outputs (null when not wanted) receive byte strings as new buffers for the caller to
// release with safe_Free_TCG_Atom, and the two integers.
eReturnValues decode_Sync_Session(tcgDeviceRecord* record, uint8_t** spChallenge, uint32_t* spChallengeLength,
                                  uint8_t** spExchangeCert, uint32_t* spExchangeCertLength, uint8_t** spSigningCert,
                                  uint32_t* spSigningCertLength, uint32_t* transTimeout, uint32_t* initialCredit,
                                  uint8_t** signedHash, uint32_t* signedHashLength, const uint8_t* buffer,
                                  uint32_t length);
eReturnValues encode_End_Session(const tcgDeviceRecord* record, uint8_t* buffer, uint32_t capacity);
// Authenticate the authority; with a credential pointer the Challenge is sent (its value only
// when the length is not 0).
eReturnValues encode_Authenticate(const tcgDeviceRecord* record, const uint8_t* authorityUid, const uint8_t* credential,
                                  uint32_t credentialLength, uint8_t* buffer, uint32_t capacity);
eReturnValues decode_Authenticate_Response(bool* result, const uint8_t* buffer, uint32_t length);
// Get on a table or row; the cell block (already encoded, or null) goes inside the parameter list.
eReturnValues encode_Get(const tcgDeviceRecord* record, const uint8_t* invokingUid, const uint8_t* cellBlock,
                         uint32_t cellBlockLength, uint8_t* buffer, uint32_t capacity);
eReturnValues encode_Get_ACL(const tcgDeviceRecord* record, const uint8_t* invokingId, const uint8_t* methodId,
                             uint8_t* buffer, uint32_t capacity);
// The method status list at the end of the SubPacket payload: F0h status value value F1h.
eReturnValues check_Status(uint8_t* status, uint8_t* value1, uint8_t* value2, const uint8_t* buffer, uint32_t length);
// Whether a GetACL response lists the ACE.
bool is_ACE_In_List(const tcgDeviceRecord* record, const uint8_t* aceUid, const uint8_t* buffer, uint32_t length);
// StartTrustedSession: the two session ids as 4-byte integers and the given byte strings as
// named values ("HostResponse", "HostEncryptSessionKey", "HostIntegritySessionKey", "SignedHash",
// or 0 to 3 with numbered names).
eReturnValues encode_Start_Trusted_Session(const tcgDeviceRecord* record, uint8_t hostSessionId, uint8_t spSessionId,
                                           const uint8_t* hostResponse, uint32_t hostResponseLength,
                                           const uint8_t* hostEncryptSessionKey, uint32_t hostEncryptKeyLength,
                                           const uint8_t* hostIntegritySessionKey, uint32_t hostIntegrityKeyLength,
                                           const uint8_t* signedHash, uint32_t signedHashLength, uint8_t* buffer,
                                           uint32_t capacity);
