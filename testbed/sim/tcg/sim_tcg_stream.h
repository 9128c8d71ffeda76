#pragma once
// The simulated TPer's own reading and writing of the TCG data stream (TCG Storage Architecture
// Core Specification, 3.2.2: atoms, control tokens, lists and named values). Independent of the
// library's encoders on purpose.
#include <cstdint>
#include <string>
#include <vector>

// One item of a token stream: an atom, a list, a named value or a lone control token.
struct SimTcgItem
{
    enum class Kind
    {
        integer,
        bytes,
        list,
        named,
        token, // call, end of data, end of session, empty atom
    };
    Kind kind = Kind::token;
    uint8_t token = 0;             // for Kind::token
    bool isSigned = false;         // integers
    std::vector<uint8_t> data;     // the atom's bytes (integers: big-endian, as sent)
    std::vector<SimTcgItem> items; // list members; named: {name, value}

    bool is_Token(uint8_t value) const { return kind == Kind::token && token == value; }
    bool is_Uint() const { return kind == Kind::integer && !isSigned && !data.empty() && data.size() <= 8; }
    uint64_t uint() const; // integers of at most 8 bytes; 0 otherwise
    bool is_Bytes(const std::vector<uint8_t>& value) const { return kind == Kind::bytes && data == value; }
    bool is_Text(const std::string& text) const;
    const SimTcgItem& name() const { return items[0]; }
    const SimTcgItem& value() const { return items[1]; }
};

// Reads a whole SubPacket payload (its stated length, without the padding) into top-level items. False for a stream that Core calls malformed: an
// atom cut short or with a reserved header, a list or name that is not closed, a name without
// exactly one value, a closing token without its opening one.
bool sim_Tcg_Parse(const uint8_t* data, size_t length, std::vector<SimTcgItem>& items);

// Builds a token stream. Integers take the shortest atom that holds them unless a width is given.
class SimTcgWriter
{
  public:
    SimTcgWriter& token(uint8_t value);
    SimTcgWriter& start_List() { return token(0xF0); }
    SimTcgWriter& end_List() { return token(0xF1); }
    SimTcgWriter& uint(uint64_t value, unsigned width = 0);
    SimTcgWriter& bytes(const std::vector<uint8_t>& value);
    SimTcgWriter& text(const std::string& value);
    SimTcgWriter& uid(uint64_t value); // an 8-byte byte string
    // A named value: F2h name value F3h, the name as a number or as a text.
    SimTcgWriter& named_Uint(uint64_t name, uint64_t value, unsigned width = 0);
    SimTcgWriter& named_Bytes(uint64_t name, const std::vector<uint8_t>& value);
    SimTcgWriter& named_Uint(const std::string& name, uint64_t value, unsigned width = 0);
    SimTcgWriter& named_Bytes(const std::string& name, const std::vector<uint8_t>& value);
    SimTcgWriter& raw(const std::vector<uint8_t>& value);
    // F9h and the status list F0h status 00h 00h F1h.
    SimTcgWriter& end_Of_Data(uint8_t status);
    const std::vector<uint8_t>& data() const { return out_; }

  private:
    void atom_Header(bool byteString, size_t length);
    std::vector<uint8_t> out_;
};

std::vector<uint8_t> sim_Tcg_Uid_Bytes(uint64_t uid);
uint64_t sim_Tcg_Uid_Value(const std::vector<uint8_t>& bytes); // 0 unless 8 bytes
