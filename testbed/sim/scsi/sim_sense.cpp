/*
 * Describes sense data once and renders it in either of the two SCSI formats. The static functions
 * start a SimSenseSpec, the with_ methods add to it and return it for chaining, and
 * build_Sense_Data turns the result into bytes. The fixed format has room for less than the
 * descriptor format, so some values of a spec can be missing from it.
 */
#include "sim_sense.h"

namespace
{
// Writes the low bytes of the value, highest first: 1234h in two bytes gives 12h 34h. The vector
// must already be large enough.
void put_Be(std::vector<uint8_t>& out, size_t offset, uint64_t value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        out[offset + i] = static_cast<uint8_t>(value >> (8 * (bytes - 1 - i)));
}
} // namespace

SimSenseSpec SimSenseSpec::plain(uint8_t key, uint8_t asc, uint8_t ascq)
{
    SimSenseSpec sense;
    sense.senseKey = key;
    sense.asc = asc;
    sense.ascq = ascq;
    return sense;
}

// A negative bit leaves the bit pointer invalid. Bit 5 of CDB byte 2 gives 80h | 40h | 08h | 05h =
// CDh, then 00h 02h.
SimSenseSpec SimSenseSpec::field_Pointer(uint8_t key, uint8_t asc, uint8_t ascq, bool commandData, uint16_t byte,
                                         int bit)
{
    SimSenseSpec sense = plain(key, asc, ascq);
    sense.senseKeySpecificValid = true;
    uint8_t first = 0x80; // SKSV
    if (commandData)
        first |= 0x40;
    if (bit >= 0)
        first |= 0x08 | static_cast<uint8_t>(bit & 0x07);
    sense.senseKeySpecific[0] = first;
    sense.senseKeySpecific[1] = static_cast<uint8_t>(byte >> 8);
    sense.senseKeySpecific[2] = static_cast<uint8_t>(byte);
    return sense;
}

SimSenseSpec& SimSenseSpec::with_Information(uint64_t value)
{
    informationValid = true;
    information = value;
    return *this;
}

// Uses the same three bytes as the field pointer, so whichever is set last wins.
SimSenseSpec& SimSenseSpec::with_Progress(uint16_t progress)
{
    senseKeySpecificValid = true;
    senseKeySpecific[0] = 0x80;
    senseKeySpecific[1] = static_cast<uint8_t>(progress >> 8);
    senseKeySpecific[2] = static_cast<uint8_t>(progress);
    return *this;
}

std::vector<uint8_t> build_Sense_Data(const SimSenseSpec& sense, bool descriptorFormat)
{
    if (!descriptorFormat)
    {
        std::vector<uint8_t> out(18, 0);
        out[0] = sense.deferred ? 0x71 : 0x70;
        // Information wider than 32 bits does not fit here: VALID stays clear and bytes 3-6 stay
        // zero.
        if (sense.informationValid && sense.information <= 0xFFFFFFFFULL)
        {
            out[0] |= 0x80;
            put_Be(out, 3, sense.information, 4);
        }
        out[2] = sense.senseKey & 0x0F;
        out[7] = 10; // additional sense length: bytes 8-17
        if (sense.commandSpecificValid)
            put_Be(out, 8, sense.commandSpecific, 4);
        out[12] = sense.asc;
        out[13] = sense.ascq;
        out[14] = sense.fru;
        if (sense.senseKeySpecificValid)
            for (int i = 0; i < 3; ++i)
                out[15 + i] = sense.senseKeySpecific[i];
        return out;
    }
    std::vector<uint8_t> out(8, 0);
    out[0] = sense.deferred ? 0x73 : 0x72;
    out[1] = sense.senseKey & 0x0F;
    out[2] = sense.asc;
    out[3] = sense.ascq;
    if (sense.informationValid)
    {
        // The old size is where the new descriptor starts, so it is taken before the resize.
        size_t at = out.size();
        out.resize(at + 12, 0);
        out[at] = 0x00; // information descriptor
        out[at + 1] = 0x0A;
        out[at + 2] = 0x80; // VALID
        put_Be(out, at + 4, sense.information, 8);
    }
    if (sense.commandSpecificValid)
    {
        size_t at = out.size();
        out.resize(at + 12, 0);
        out[at] = 0x01;
        out[at + 1] = 0x0A;
        put_Be(out, at + 4, sense.commandSpecific, 8);
    }
    if (sense.senseKeySpecificValid)
    {
        size_t at = out.size();
        out.resize(at + 8, 0);
        out[at] = 0x02;
        out[at + 1] = 0x06;
        for (int i = 0; i < 3; ++i)
            out[at + 4 + i] = sense.senseKeySpecific[i];
    }
    if (sense.fru)
    {
        size_t at = out.size();
        out.resize(at + 4, 0);
        out[at] = 0x03;
        out[at + 1] = 0x02;
        out[at + 3] = sense.fru;
    }
    // Appended as they are, so they must already be complete descriptors.
    out.insert(out.end(), sense.extraDescriptors.begin(), sense.extraDescriptors.end());
    // Set last because it counts every descriptor: information and sense key specific give 12 + 8
    // = 20.
    out[7] = static_cast<uint8_t>(out.size() - 8);
    return out;
}
