#pragma once
// Encoders of the Opal methods Revert, RevertSP, Activate and GenKey, and the GenKey answer.
// Each writes a whole request from byte 0 of a zeroed buffer of `capacity` bytes.
#include <cstdint>

#include "return_codes.h"
#include "tcg_types.h"

// Revert invoked on the SP's UID. MEMORY_FAILURE for a null buffer or UID.
eReturnValues opal_Encode_Revert(const tcgDeviceRecord* record, const uint8_t* spUid, uint8_t* buffer,
                                 uint32_t capacity);
// RevertSP on ThisSP; with the flag, the named parameter "KeepGlobalRangeKey" = true.
eReturnValues opal_Encode_Revert_SP(const tcgDeviceRecord* record, bool keepGlobalRangeKey, uint8_t* buffer,
                                    uint32_t capacity);
// Activate invoked on the SP's UID. MEMORY_FAILURE for a null buffer or UID.
eReturnValues opal_Encode_Activate(const tcgDeviceRecord* record, const uint8_t* spUid, uint8_t* buffer,
                                   uint32_t capacity);
// GenKey on the object, with "PublicExponent" and "PinLength" when given.
eReturnValues opal_Encode_Genkey(const tcgDeviceRecord* record, const uint8_t* objectUid,
                                 const uint32_t* publicExponent, const uint32_t* pinLength, uint8_t* buffer,
                                 uint32_t capacity);
// As decode_Authenticate_Response: a result list holding one one-byte atom, read as a bool.
eReturnValues opal_Decode_GenKey_Response(bool* result, const uint8_t* buffer, uint32_t length);
