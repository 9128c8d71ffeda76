// Token stream reading and writing of the simulated TPer (Core 3.2.2).
#include "sim_tcg_stream.h"

namespace
{
// A list or name opened by one of the first two bytes has to be closed by its own partner, which
// sequence() receives as its `closing` argument.
constexpr uint8_t START_LIST = 0xF0, END_LIST = 0xF1, START_NAME = 0xF2, END_NAME = 0xF3;
constexpr uint8_t EMPTY = 0xFF;

// Recursive descent over a borrowed buffer, which must outlive the reader. sequence() and one()
// call each other for nested lists and names and share the single cursor at_, so a nested call
// leaves the outer one just behind the closing token. After a false return the cursor and the
// items are left as they were at that point.
class Reader
{
  public:
    Reader(const uint8_t* data, size_t length) : data_(data), length_(length) {}

    // Items until `closing` (0: until the end of the data).
    bool sequence(std::vector<SimTcgItem>& items, uint8_t closing)
    {
        while (at_ < length_)
        {
            const uint8_t b = data_[at_];
            // 00h is also a valid tiny integer, so the test for 0 keeps a zero byte at the top
            // level from ending the stream.
            if (b == closing && closing != 0)
            {
                ++at_;
                return true;
            }
            SimTcgItem item;
            // A successful one() consumes at least one byte, which is what makes this loop end.
            if (!one(item))
                return false;
            items.push_back(std::move(item));
        }
        // Running out of data is the normal end at the top level, but inside a list or name it
        // means the closing token never came.
        return closing == 0;
    }

  private:
    bool one(SimTcgItem& item)
    {
        const uint8_t b = data_[at_];
        if (b == START_LIST)
        {
            ++at_;
            item.kind = SimTcgItem::Kind::list;
            return sequence(item.items, END_LIST);
        }
        if (b == START_NAME)
        {
            ++at_;
            item.kind = SimTcgItem::Kind::named;
            if (!sequence(item.items, END_NAME))
                return false;
            // name() and value() index items without a check, so this size test is what makes them
            // usable on parsed items. F2 03 05 F3 gives {3, 5}.
            return item.items.size() == 2 && item.items[0].kind != SimTcgItem::Kind::token;
        }
        // sequence() consumes the closing token it waits for, so one seen here is stray or of the
        // wrong type, as in F0 01 F3.
        if (b == END_LIST || b == END_NAME)
            return false; // closes nothing
        // Rejects F4h to F7h and FBh to FEh. The next test then matches just F8h, F9h, FAh and
        // FFh, and atom() gets only bytes below F0h.
        if (b >= 0xF4 && b != 0xF8 && b != 0xF9 && b != 0xFA && b != EMPTY)
            return false; // reserved token
        if (b >= 0xF8)
        {
            ++at_;
            item.kind = SimTcgItem::Kind::token;
            item.token = b;
            return true;
        }
        return atom(item);
    }

    // One atom, with the continued byte strings that follow it joined on.
    bool atom(SimTcgItem& item)
    {
        // Each pass reads one header and its data. B2 01 02 A1 03 is a continued piece of two
        // bytes and a final one, joined to 01 02 03.
        bool continued = true;
        bool first = true;
        while (continued)
        {
            // Reached on a later pass when a piece announced a continuation and the data ended.
            if (at_ >= length_)
                return false;
            const uint8_t h = data_[at_];
            size_t header = 1, length = 0;
            bool byteString = false, sign = false;
            // Tiny atom: bit 6 is the sign flag and the low six bits are the value. 7Fh has value
            // 3Fh with bit 5 set, so it is extended to FFh, which is -1.
            if (h < 0x80)
            {
                item.kind = SimTcgItem::Kind::integer;
                item.isSigned = (h & 0x40) != 0;
                uint8_t value = h & 0x3F;
                if (item.isSigned && (value & 0x20))
                    value = static_cast<uint8_t>(value | 0xC0); // -32 to -1
                item.data = {value};
                ++at_;
                // An integer cannot continue a byte string, so a tiny atom is valid only on the
                // first pass.
                return first;
            }
            if (h < 0xC0)
            {
                byteString = (h & 0x20) != 0;
                sign = (h & 0x10) != 0;
                length = h & 0x0F;
            }
            else if (h < 0xE0)
            {
                header = 2;
                // The second header byte must exist before it is read. D1 00 is a byte string of 1
                // << 8 = 256 bytes.
                if (at_ + 2 > length_)
                    return false;
                byteString = (h & 0x10) != 0;
                sign = (h & 0x08) != 0;
                length = static_cast<size_t>((h & 0x07) << 8 | data_[at_ + 1]);
            }
            else if (h < 0xE4)
            {
                header = 4;
                if (at_ + 4 > length_)
                    return false;
                byteString = (h & 0x02) != 0;
                sign = (h & 0x01) != 0;
                length = static_cast<size_t>(data_[at_ + 1]) << 16 | static_cast<size_t>(data_[at_ + 2]) << 8 |
                         data_[at_ + 3];
            }
            else
                return false; // E4h-EFh reserved
            // The whole payload must lie inside the buffer before the insert below copies it.
            if (at_ + header + length > length_)
                return false;
            if (!first && !byteString)
                return false; // only byte strings continue
            item.kind = byteString ? SimTcgItem::Kind::bytes : SimTcgItem::Kind::integer;
            item.data.insert(item.data.end(), data_ + at_ + header, data_ + at_ + header + length);
            at_ += header + length;
            if (!byteString)
            {
                item.isSigned = sign;
                return true;
            }
            // In a byte string the sign position of the header means that another piece follows.
            continued = sign;
            first = false;
        }
        return true;
    }

    const uint8_t* data_;
    size_t length_;
    size_t at_ = 0;
};
} // namespace

// Ignores isSigned: a tiny -1, stored as FFh, comes back as 255. Since 0 is also a real value,
// test is_Uint() first.
uint64_t SimTcgItem::uint() const
{
    if (kind != Kind::integer || data.size() > 8)
        return 0;
    uint64_t value = 0;
    for (uint8_t b : data)
        value = value << 8 | b;
    return value;
}

bool SimTcgItem::is_Text(const std::string& text) const
{
    return kind == Kind::bytes && std::string(data.begin(), data.end()) == text;
}

// Items are appended without clearing the vector, and after false it still holds those read before
// the error. A length of 0 succeeds and adds nothing.
bool sim_Tcg_Parse(const uint8_t* data, size_t length, std::vector<SimTcgItem>& items)
{
    Reader reader(data, length);
    return reader.sequence(items, 0);
}

SimTcgWriter& SimTcgWriter::token(uint8_t value)
{
    out_.push_back(value);
    return *this;
}

// Chooses the short, medium or long form by length and leaves the sign or continuation bit clear.
// A 20-byte string gets D0 14.
void SimTcgWriter::atom_Header(bool byteString, size_t length)
{
    if (length <= 15)
        out_.push_back(static_cast<uint8_t>(0x80 | (byteString ? 0x20 : 0) | length));
    else if (length <= 2047)
    {
        // length >> 8 is at most 7 here, so it stays clear of the flag bits.
        out_.push_back(static_cast<uint8_t>(0xC0 | (byteString ? 0x10 : 0) | (length >> 8)));
        out_.push_back(static_cast<uint8_t>(length));
    }
    else
    {
        out_.push_back(static_cast<uint8_t>(0xE0 | (byteString ? 0x02 : 0)));
        out_.push_back(static_cast<uint8_t>(length >> 16));
        out_.push_back(static_cast<uint8_t>(length >> 8));
        out_.push_back(static_cast<uint8_t>(length));
    }
}

// With width 0, 63 becomes 3F, 64 becomes 81 40 and 300 becomes 82 01 2C. A given width also
// applies to small values: 5 in two bytes is 82 00 05.
SimTcgWriter& SimTcgWriter::uint(uint64_t value, unsigned width)
{
    if (width == 0)
    {
        if (value < 64)
            return token(static_cast<uint8_t>(value));
        width = 1;
        // Stopping at 8 keeps the shift below 64 bits, where it would be undefined.
        while (width < 8 && (value >> (8 * width)) != 0)
            ++width;
    }
    atom_Header(false, width);
    // Widths above 8 are padded with leading zeros, again without shifting by 64 or more.
    for (unsigned i = width; i > 0; --i)
        out_.push_back(i > 8 ? 0 : static_cast<uint8_t>(value >> (8 * (i - 1))));
    return *this;
}

SimTcgWriter& SimTcgWriter::bytes(const std::vector<uint8_t>& value)
{
    atom_Header(true, value.size());
    out_.insert(out_.end(), value.begin(), value.end());
    return *this;
}

SimTcgWriter& SimTcgWriter::text(const std::string& value)
{
    return bytes(std::vector<uint8_t>(value.begin(), value.end()));
}

SimTcgWriter& SimTcgWriter::uid(uint64_t value)
{
    return bytes(sim_Tcg_Uid_Bytes(value));
}

// The width applies to the value alone; the name takes its shortest form.
SimTcgWriter& SimTcgWriter::named_Uint(uint64_t name, uint64_t value, unsigned width)
{
    token(START_NAME).uint(name).uint(value, width);
    return token(END_NAME);
}

SimTcgWriter& SimTcgWriter::named_Bytes(uint64_t name, const std::vector<uint8_t>& value)
{
    token(START_NAME).uint(name).bytes(value);
    return token(END_NAME);
}

SimTcgWriter& SimTcgWriter::named_Uint(const std::string& name, uint64_t value, unsigned width)
{
    token(START_NAME).text(name).uint(value, width);
    return token(END_NAME);
}

SimTcgWriter& SimTcgWriter::named_Bytes(const std::string& name, const std::vector<uint8_t>& value)
{
    token(START_NAME).text(name).bytes(value);
    return token(END_NAME);
}

// Adds no header, so the value must already consist of encoded tokens. SimTcgTper::get uses it to
// splice in columns it built separately.
SimTcgWriter& SimTcgWriter::raw(const std::vector<uint8_t>& value)
{
    out_.insert(out_.end(), value.begin(), value.end());
    return *this;
}

SimTcgWriter& SimTcgWriter::end_Of_Data(uint8_t status)
{
    token(0xF9).start_List().uint(status).uint(0).uint(0);
    return end_List();
}

// Big-endian with leading zeros kept, since sim_Tcg_Uid_Value accepts exactly 8 bytes.
std::vector<uint8_t> sim_Tcg_Uid_Bytes(uint64_t uid)
{
    std::vector<uint8_t> bytes(8);
    for (size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(uid >> (8 * (7 - i)));
    return bytes;
}

uint64_t sim_Tcg_Uid_Value(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() != 8)
        return 0;
    uint64_t value = 0;
    for (uint8_t b : bytes)
        value = value << 8 | b;
    return value;
}
