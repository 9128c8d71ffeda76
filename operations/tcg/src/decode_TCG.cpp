// Decoders of the TCG data stream. Every length is checked against the data before it is used.
#include "decode_TCG.h"

#include <cstdlib>

#include "memory_safety.h"
#include "tcg_bytes.h"

namespace
{
// Checked before the marks below, because every byte from E0h up, tokens included, carries all the
// bits of LONG_MARK.
constexpr uint8_t FIRST_RESERVED_HEADER = 0xE4; // E4h-EFh are reserved, F0h and up tokens
// Each mark contains the bits of the shorter ones, so the tests must run from long to short: E2h
// also matches MEDIUM_MARK and is at least SHORT_MARK. Bytes below 80h are tiny atoms.
constexpr uint8_t LONG_MARK = 0xE0, MEDIUM_MARK = 0xC0, SHORT_MARK = 0x80;

// What one atom header says, whatever its form, so that decode_Atom can treat the four forms
// alike. For a tiny atom dataLength is 1 although no byte follows the header.
struct AtomHeader
{
    uint32_t headerBytes;
    uint32_t dataLength;
    bool byteFlag;
    bool signFlag;
    bool tiny;
    bool emptyAllowed; // a short atom may carry no data
};

// Reads the header at `at`: MEMORY_FAILURE when it lies outside the data, BAD_PARAMETER for a
// byte that is no atom header.
eReturnValues read_Header(const uint8_t* buffer, uint32_t at, uint32_t length, AtomHeader& header)
{
    // The caller must have made sure that `at` is below `length`; only the further header bytes
    // are checked here.
    const uint8_t h = buffer[at];
    header = AtomHeader();
    if (h >= FIRST_RESERVED_HEADER)
    {
        return BAD_PARAMETER;
    }
    if ((h & LONG_MARK) == LONG_MARK)
    {
        header.headerBytes = 4;
        if (!tcg_Fits(at, header.headerBytes, length))
        {
            return MEMORY_FAILURE;
        }
        header.byteFlag = (h & 0x02) != 0;
        header.signFlag = (h & 0x01) != 0;
        // The length is the 3 bytes after the mark: E2h 00h 10h 00h is a byte string of 4096
        // bytes.
        header.dataLength = static_cast<uint32_t>(tcg_Get_Be(buffer + at + 1, 3));
    }
    else if ((h & MEDIUM_MARK) == MEDIUM_MARK)
    {
        header.headerBytes = 2;
        if (!tcg_Fits(at, header.headerBytes, length))
        {
            return MEMORY_FAILURE;
        }
        header.byteFlag = (h & 0x10) != 0;
        header.signFlag = (h & 0x08) != 0;
        // The low 3 bits are the high part of an 11-bit length: D1h 02h gives 1 * 256 + 2 = 258
        // bytes, with the byte flag set.
        header.dataLength = static_cast<uint32_t>((h & 0x07) << 8 | buffer[at + 1]);
    }
    else if (h >= SHORT_MARK)
    {
        header.headerBytes = 1;
        header.byteFlag = (h & 0x20) != 0;
        header.signFlag = (h & 0x10) != 0;
        // A8h, for example, is a byte string of 8 bytes, the size of a UID.
        header.dataLength = h & 0x0F;
        header.emptyAllowed = true;
    }
    else
    {
        header.headerBytes = 1;
        header.signFlag = (h & 0x40) != 0;
        header.dataLength = 1;
        header.tiny = true;
    }
    return SUCCESS;
}

bool any_Null(const void* a, const void* b, const void* c, const void* d)
{
    return a == nullptr || b == nullptr || c == nullptr || d == nullptr;
}
} // namespace

eReturnValues decode_Atom(uint8_t** data, uint32_t* dataLength, bool* byteFlag, bool* signFlag, const uint8_t* buffer,
                          uint32_t* position, uint32_t length)
{
    // A non-null *data is refused because overwriting it would lose a buffer that the caller still
    // has to free.
    if (any_Null(data, dataLength, byteFlag, signFlag) || buffer == nullptr || position == nullptr ||
        *data != nullptr || *position > length)
    {
        return BAD_PARAMETER;
    }
    const uint32_t at = *position;
    if (at == length)
    {
        return MEMORY_FAILURE;
    }
    AtomHeader header;
    const eReturnValues read = read_Header(buffer, at, length, header);
    if (read != SUCCESS)
    {
        return read;
    }
    // A tiny atom's value sits in the header byte, so nothing more is consumed; counting its
    // dataLength of 1 would skip the next atom's header.
    const uint32_t dataBytes = header.tiny ? 0 : header.dataLength;
    if (!tcg_Fits(at, static_cast<uint64_t>(header.headerBytes) + dataBytes, length))
    {
        return MEMORY_FAILURE;
    }
    // A medium or long header with length 0 is refused here; an empty short atom passes and leaves
    // *data null with a length of 0.
    if (header.dataLength == 0 && !header.emptyAllowed)
    {
        return BAD_PARAMETER;
    }
    uint8_t* copy = nullptr;
    if (header.dataLength > 0)
    {
        copy = static_cast<uint8_t*>(safe_calloc(header.dataLength, sizeof(uint8_t)));
        if (copy == nullptr)
        {
            return MEMORY_FAILURE;
        }
        if (header.tiny)
        {
            // The 6 bits are not sign-extended: 7Fh gives the byte 3Fh with the sign flag set, so
            // the reader of a signed value has to extend it from bit 5.
            copy[0] = static_cast<uint8_t>(buffer[at] & 0x3F);
        }
        else
        {
            safe_memcpy(copy, header.dataLength, buffer + at + header.headerBytes, header.dataLength);
        }
    }
    *data = copy;
    *dataLength = header.dataLength;
    *byteFlag = header.byteFlag;
    *signFlag = header.signFlag;
    *position = at + header.headerBytes + dataBytes;
    return SUCCESS;
}

// dataLength must be the length decode_Atom returned, since it sets how many bytes are wiped. The
// wipe has to come before the free, while the memory still belongs to the atom.
void safe_Free_TCG_Atom(uint8_t** data, uint32_t dataLength)
{
    if (data == nullptr || *data == nullptr)
    {
        return;
    }
    explicit_zeroes(*data, dataLength);
    safe_Free(data);
}

// Called last of the three header decoders: from position 0 they move it to 20, 44 and 56, which
// is TCG_PAYLOAD_OFFSET. The payload length is handed out as read, not compared with `length`.
eReturnValues decode_Sub_Packet(uint16_t* kind, uint32_t* payloadLength, const uint8_t* buffer, uint32_t* position,
                                uint32_t length)
{
    if (any_Null(kind, payloadLength, buffer, position))
    {
        return BAD_PARAMETER;
    }
    if (!tcg_Fits(*position, TCG_SUB_PACKET_HEADER_BYTES, length))
    {
        return MEMORY_FAILURE;
    }
    const uint8_t* at = buffer + *position;
    *kind = static_cast<uint16_t>(tcg_Get_Be(at + 6, 2));
    *payloadLength = static_cast<uint32_t>(tcg_Get_Be(at + 8, 4));
    *position += TCG_SUB_PACKET_HEADER_BYTES;
    return SUCCESS;
}

// The 8 session bytes come out as one number, laid out as in tcgDeviceRecord::sessionNumber: TPer
// number in the high half, host number in the low. Bytes 12-13 are skipped.
eReturnValues decode_Packet(uint64_t* session, uint32_t* sequenceNumber, uint16_t* ackType, uint32_t* acknowledgement,
                            uint32_t* packetLength, const uint8_t* buffer, uint32_t* position, uint32_t length)
{
    // The second call needs only three pointers; `buffer` is repeated to fill the fourth place.
    if (any_Null(session, sequenceNumber, ackType, acknowledgement) || any_Null(packetLength, buffer, position, buffer))
    {
        return BAD_PARAMETER;
    }
    if (!tcg_Fits(*position, TCG_PACKET_HEADER_BYTES, length))
    {
        return MEMORY_FAILURE;
    }
    const uint8_t* at = buffer + *position;
    *session = tcg_Get_Be(at, 8);
    *sequenceNumber = static_cast<uint32_t>(tcg_Get_Be(at + 8, 4));
    *ackType = static_cast<uint16_t>(tcg_Get_Be(at + 14, 2));
    *acknowledgement = static_cast<uint32_t>(tcg_Get_Be(at + 16, 4));
    *packetLength = static_cast<uint32_t>(tcg_Get_Be(at + 20, 4));
    *position += TCG_PACKET_HEADER_BYTES;
    return SUCCESS;
}

eReturnValues decode_Com_Packet(uint16_t* comId, uint16_t* comIdExtension, uint32_t* outstandingData,
                                uint32_t* minimumTransfer, uint32_t* comPacketLength, const uint8_t* buffer,
                                uint32_t* position, uint32_t length)
{
    if (any_Null(comId, comIdExtension, outstandingData, minimumTransfer) ||
        any_Null(comPacketLength, buffer, position, buffer))
    {
        return BAD_PARAMETER;
    }
    if (!tcg_Fits(*position, TCG_COM_PACKET_HEADER_BYTES, length))
    {
        return MEMORY_FAILURE;
    }
    const uint8_t* at = buffer + *position;
    *comId = static_cast<uint16_t>(tcg_Get_Be(at + 4, 2));
    *comIdExtension = static_cast<uint16_t>(tcg_Get_Be(at + 6, 2));
    *outstandingData = static_cast<uint32_t>(tcg_Get_Be(at + 8, 4));
    *minimumTransfer = static_cast<uint32_t>(tcg_Get_Be(at + 12, 4));
    *comPacketLength = static_cast<uint32_t>(tcg_Get_Be(at + 16, 4));
    *position += TCG_COM_PACKET_HEADER_BYTES;
    return SUCCESS;
}
