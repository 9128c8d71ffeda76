// PERSISTENT RESERVE IN and OUT through the translator against the simulated controller's
// reservations: keys cross byte-reversed, the report is read only as far as it goes.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
// The SCSI key 01 02 ... 08 is the NVMe key 0807...01 in little-endian bytes, i.e. the value
// 0102030405060708h on both sides.
constexpr uint64_t OUR_KEY = 0x0102030405060708ULL;
// No byte repeats within a key, so a wrong byte order shows up in the comparisons.
constexpr uint64_t OTHER_KEY = 0x1112131415161718ULL;
constexpr uint64_t OTHER_HOST = 0xA1A2A3A4A5A6A7A8ULL;

// Gives the key as SCSI carries it, high byte first: for OUR_KEY the first shift is 56 and yields
// 01h, the last is 0 and yields 08h.
std::vector<uint8_t> key_Bytes(uint64_t key)
{
    std::vector<uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i)
    {
        bytes[i] = static_cast<uint8_t>(key >> (56 - 8 * i));
    }
    return bytes;
}

// reserve_In() keeps its status in result because it returns the data, while reserve_Out() returns
// the status directly. Tests compare what SCSI reads back with the simulator's own state from
// state().
class SntlReservations : public SntlSimFixture
{
  protected:
    // Each test starts with capability bits 0 to 6 all set; a test that needs fewer calls
    // open_With() again.
    void SetUp() override { open_With(0x7F); }
    void open_With(uint8_t rescap)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.oncs = 0x00BF; // reservations
        config.namespaces[0].reservationCapabilities = rescap;
        open_Identified(config);
    }
    // The allocation length is a 16-bit field in bytes 7-8. The default covers the whole buffer,
    // and 0xEE marks what was not written.
    std::vector<uint8_t> reserve_In(uint8_t action, uint16_t allocation = 8192)
    {
        std::vector<uint8_t> data(8192, 0xEE);
        result = translate(
            {0x5E, action, 0, 0, 0, 0, 0, static_cast<uint8_t>(allocation >> 8), static_cast<uint8_t>(allocation), 0},
            &data);
        return data;
    }
    // The parameter list is the reservation key, the service action key and eight more bytes, of
    // which only byte 20 can be set here. The scope shares the type byte as its upper four bits.
    // listLength changes only the CDB field; the buffer is 24 bytes whatever it says.
    eReturnValues reserve_Out(uint8_t action, uint8_t type, uint64_t key, uint64_t serviceActionKey, uint8_t byte20 = 0,
                              uint32_t listLength = 24)
    {
        std::vector<uint8_t> list = key_Bytes(key) + key_Bytes(serviceActionKey) + std::vector<uint8_t>(8, 0);
        list[20] = byte20;
        return translate({0x5F, action, type, 0, 0, static_cast<uint8_t>(listLength >> 24),
                          static_cast<uint8_t>(listLength >> 16), static_cast<uint8_t>(listLength >> 8),
                          static_cast<uint8_t>(listLength), 0},
                         &list, XFER_DATA_OUT);
    }
    // A reference into the simulator, so a test can also set the holder and type directly.
    SimNvmeReservation& state() { return nvme->reservation(1); }
    eReturnValues result = UNKNOWN;
};
} // namespace

TEST_F(SntlReservations, RegisterReserveAndReadBack)
{
    // A first registration passes zero as the existing key and the new key as the service action
    // key.
    EXPECT_EQ(SUCCESS, reserve_Out(0x00, 0, 0, OUR_KEY));
    expect_No_Sense();
    SimCommandRecord record = only_Command();
    EXPECT_EQ(0x0D, record.nvme.opcode());
    // The top two bits are 10b, which turns persistence off; the register action in the low bits
    // is 0.
    EXPECT_EQ(0x80000000u, record.nvme.cdw[10]) << "register, persist through power loss off";
    // The current key comes first, then the new one, both in little-endian order.
    EXPECT_EQ(hex("0000000000000000 0807060504030201"), record.dataOut);
    ASSERT_EQ(1u, state().registrants.size());
    EXPECT_EQ(OUR_KEY, state().registrants[0].key);

    // The controller identifier, host identifier and key; they come back in the full status below.
    nvme->add_Registrant(1, SimNvmeRegistrant{7, OTHER_HOST, OTHER_KEY});
    std::vector<uint8_t> data = reserve_In(0x00);
    EXPECT_EQ(SUCCESS, result);
    // The generation is 2 after two registrations, and 10h is the length of two 8-byte keys.
    EXPECT_EQ(hex("00000002 00000010") + key_Bytes(OUR_KEY) + key_Bytes(OTHER_KEY), slice(data, 0, 24));
    EXPECT_EQ(0xEE, data[24]);

    data = reserve_In(0x01);
    EXPECT_EQ(hex("00000002 00000000"), slice(data, 0, 8)) << "nobody holds it";
    EXPECT_EQ(0xEE, data[8]);

    // only_Command() expects a single command in the log, so the reads above have to be cleared
    // away first.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, reserve_Out(0x01, 0x03, OUR_KEY, 0)); // exclusive access
    record = only_Command();
    EXPECT_EQ(0x11, record.nvme.opcode());
    // SCSI type 3 maps to NVMe type 2, which sits in bits 15:8; the acquire action in the low bits
    // is 0.
    EXPECT_EQ(0x0200u, record.nvme.cdw[10]) << "acquire, RTYPE 2";
    EXPECT_EQ(hex("0807060504030201 0000000000000000"), record.dataOut);
    data = reserve_In(0x01);
    // The generation is still 2, as reserving does not advance it. Byte 21 holds the scope and the
    // SCSI type, here 3 again.
    EXPECT_EQ(hex("00000002 00000010") + key_Bytes(OUR_KEY) + hex("00000000 00 03 0000"), slice(data, 0, 24));

    // Full status: both registrants, the holder marked, controller and host identifiers.
    data = reserve_In(0x03);
    // Two descriptors of 32 bytes make 40h, so the first starts at byte 8, the second at byte 40,
    // and the answer ends before byte 72.
    EXPECT_EQ(hex("00000002 00000040"), slice(data, 0, 8));
    // Byte 12 of the descriptor is 03h for the holder and 02h for the other registrant, so bit 0
    // marks the holder. The controller identifier follows in two bytes, then the length of the
    // host identifier, 8, and the identifier itself.
    EXPECT_EQ(key_Bytes(OUR_KEY) + hex("00000000 03 03 00000000 0001 00000008 0102030405060708"), slice(data, 8, 32));
    EXPECT_EQ(key_Bytes(OTHER_KEY) + hex("00000000 02 03 00000000 0007 00000008 A1A2A3A4A5A6A7A8"),
              slice(data, 40, 32));
    EXPECT_EQ(0xEE, data[72]);

    // Release with the type held, then the drive knows no reservation.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, reserve_Out(0x02, 0x03, OUR_KEY, 0));
    EXPECT_EQ(0x15, only_Command().nvme.opcode());
    // Type 2 in bits 15:8 as for the acquire, with release action 0.
    EXPECT_EQ(0x0200u, only_Command().nvme.cdw[10]);
    // A release carries the current key alone, 8 bytes where register and acquire send 16.
    EXPECT_EQ(8u, only_Command().dxferLen);
    EXPECT_EQ(0, state().type);
    // Clear removes every registration.
    EXPECT_EQ(SUCCESS, reserve_Out(0x03, 0x00, OUR_KEY, 0));
    EXPECT_TRUE(state().registrants.empty());
}

TEST_F(SntlReservations, ReservationOfAnotherRegistrant)
{
    nvme->add_Registrant(1, SimNvmeRegistrant{3, OTHER_HOST, OTHER_KEY});
    // Host and key each differ by one from the first registrant, so the read below shows which of
    // the two is taken as holder.
    nvme->add_Registrant(1, SimNvmeRegistrant{4, OTHER_HOST + 1, OTHER_KEY + 1});
    // An index into the registrants, not a controller identifier: 1 selects the second one, whose
    // key is OTHER_KEY + 1.
    state().holder = 1;
    state().type = 2; // exclusive access
    std::vector<uint8_t> data = reserve_In(0x01);
    EXPECT_EQ(key_Bytes(OTHER_KEY + 1), slice(data, 8, 8));
    // NVMe type 2 reads back as SCSI type 3.
    EXPECT_EQ(0x03, data[21]);
    // Our RESERVE conflicts: the drive's answer comes back as sense data.
    ASSERT_EQ(SUCCESS, reserve_Out(0x00, 0, 0, OUR_KEY));
    // We are registered by now, so the failure comes from the other holder and not from an unknown
    // key.
    EXPECT_EQ(FAILURE, reserve_Out(0x01, 0x03, OUR_KEY, 0));
    expect_Sense(0x0B, 0x00, 0x00);
    // Preempting the holder's key takes its reservation over.
    sim->machine().log().clear();
    // The service action key names the registrant to preempt, and the new reservation takes the
    // type of this command: write exclusive, 1 on both sides.
    EXPECT_EQ(SUCCESS, reserve_Out(0x04, 0x01, OUR_KEY, OTHER_KEY + 1));
    const SimCommandRecord record = only_Command();
    EXPECT_EQ(0x0101u, record.nvme.cdw[10]) << "preempt, write exclusive";
    EXPECT_EQ(key_Bytes(OUR_KEY).size() + 8, record.dataOut.size());
    // Our key first, then the key to preempt; OTHER_KEY + 1 ends in 19h, which little-endian order
    // puts first.
    EXPECT_EQ(hex("0807060504030201 1917161514131211"), record.dataOut);
    EXPECT_EQ(1, state().type);
    data = reserve_In(0x01);
    EXPECT_EQ(key_Bytes(OUR_KEY), slice(data, 8, 8));
    EXPECT_EQ(0x01, data[21]);
    // Preempt and abort.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, reserve_Out(0x05, 0x01, OUR_KEY, OTHER_KEY));
    // The same type 1 as before, with action 2 in place of 1.
    EXPECT_EQ(0x0102u, only_Command().nvme.cdw[10]);
}

// REGISTER becomes an NVMe register, replace or unregister by its keys.
TEST_F(SntlReservations, RegisterVariants)
{
    ASSERT_EQ(SUCCESS, reserve_Out(0x00, 0, 0, OUR_KEY));
    // A registered host changes its key: replace.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, reserve_Out(0x00, 0, OUR_KEY, OTHER_KEY));
    // Two nonzero keys select action 2, replace, with persistence still off.
    EXPECT_EQ(0x80000002u, only_Command().nvme.cdw[10]);
    EXPECT_EQ(hex("0807060504030201 1817161514131211"), only_Command().dataOut);
    EXPECT_EQ(OTHER_KEY, state().registrants[0].key);
    // The same regardless of the old key.
    sim->machine().log().clear();
    // Service action 6 gives no old key; bit 3, IEKEY, tells the drive not to compare it, so the
    // low digit is 8 + 2 = Ah.
    EXPECT_EQ(SUCCESS, reserve_Out(0x06, 0, 0, OUR_KEY));
    EXPECT_EQ(0x8000000Au, only_Command().nvme.cdw[10]) << "replace, IEKEY";
    EXPECT_EQ(OUR_KEY, state().registrants[0].key);
    // A service action key of zero unregisters the key given.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, reserve_Out(0x00, 0, OUR_KEY, 0));
    // Action 1, unregister; the persistence bits stay at 10b.
    EXPECT_EQ(0x80000001u, only_Command().nvme.cdw[10]);
    EXPECT_EQ(hex("0807060504030201 0000000000000000"), only_Command().dataOut);
    EXPECT_TRUE(state().registrants.empty());
    // Ignoring the existing key when there is none: a plain registration after the replace fails.
    sim->machine().log().clear();
    // Nobody is registered now, so the replace has nothing to work on and the translator follows
    // it with action 0. Both attempts are in the log, and the caller sees only the success.
    EXPECT_EQ(SUCCESS, reserve_Out(0x06, 0, 0, OUR_KEY));
    std::vector<SimCommandRecord> commands = sent();
    ASSERT_EQ(2u, commands.size()) << log_Text();
    EXPECT_EQ(0x8000000Au, commands[0].nvme.cdw[10]);
    EXPECT_EQ(0x80000000u, commands[1].nvme.cdw[10]);
    ASSERT_EQ(1u, state().registrants.size());
    // A wrong key: the drive's conflict.
    EXPECT_EQ(FAILURE, reserve_Out(0x00, 0, OTHER_KEY, 0x77));
    expect_Sense(0x0B, 0x00, 0x00);

    // APTPL: the persistence feature of the namespace, then the register with CPTPL on.
    sim->machine().log().clear();
    // Byte 20 bit 0 is APTPL. The registered key is OUR_KEY again after the fallback above, so
    // this is a replace.
    EXPECT_EQ(SUCCESS, reserve_Out(0x00, 0, OUR_KEY, OTHER_KEY, 0x01));
    commands = sent();
    ASSERT_EQ(2u, commands.size()) << log_Text();
    // Set Features for feature 83h with value 1 on namespace 1 has to come before the register
    // command.
    EXPECT_EQ(0x09, commands[0].nvme.opcode());
    EXPECT_EQ(0x83u, commands[0].nvme.cdw[10]);
    EXPECT_EQ(1u, commands[0].nvme.cdw[11]);
    EXPECT_EQ(1u, commands[0].nvme.nsid());
    // The top bits are now 11b, persistence on, with action 2 below them.
    EXPECT_EQ(0xC0000002u, commands[1].nvme.cdw[10]);

    // Register and move becomes a replace of the key.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, reserve_Out(0x07, 0, OTHER_KEY, OUR_KEY, 0x01));
    // Byte 20 is 1 as in the APTPL case, yet for this service action it changes nothing: the top
    // two bits are clear and no Set Features is sent.
    EXPECT_EQ(0x02u, only_Command().nvme.cdw[10]);
    EXPECT_EQ(OUR_KEY, state().registrants[0].key);

    // Without persist-through-power-loss capability APTPL is refused before anything is sent.
    open_With(0x7E);
    EXPECT_EQ(NOT_SUPPORTED, reserve_Out(0x00, 0, 0, OUR_KEY, 0x01));
    // The refusal points to byte 20 bit 0 of the parameter list, the APTPL bit itself.
    expect_Parameter_Refusal(20, 0);
    EXPECT_EQ(0u, nvme_Commands());
}

TEST_F(SntlReservations, ReportCapabilities)
{
    std::vector<uint8_t> data = reserve_In(0x02);
    EXPECT_EQ(SUCCESS, result);
    // Capability bit 0 of the namespace shows up as bit 0 of byte 2, making 05h. EAh and 01h
    // together are the type mask with six bits set, one for each of the six reservation types in
    // capability bits 1 to 6.
    EXPECT_EQ(hex("0008 05 80 EA 01 0000"), slice(data, 0, 8));
    EXPECT_EQ(0xEE, data[8]);
    ASSERT_EQ(SUCCESS, reserve_Out(0x00, 0, 0, OUR_KEY, 0x01));
    // Byte 3 goes from 80h to 81h because the registration above activated persistence.
    EXPECT_EQ(hex("0008 05 81 EA 01 0000"), slice(reserve_In(0x02), 0, 8));
    // The capability read must stay the last call before this, as its two commands are looked up
    // from the end of the log.
    const std::vector<SimCommandRecord> commands = sent();
    EXPECT_EQ(0x06, commands[commands.size() - 2].nvme.opcode()) << "the namespace identify read again";
    EXPECT_EQ(0x0A, commands.back().nvme.opcode());
    // Only the low byte, the feature identifier, is compared; it is the feature that the APTPL
    // registration sets.
    EXPECT_EQ(0x83u, commands.back().nvme.cdw[10] & 0xFF);

    open_With(0x06); // write exclusive and exclusive access only
    // 0Ah is bits 1 and 3, SCSI types 1 and 3. Byte 2 falls to 04h without the persistence
    // capability.
    EXPECT_EQ(hex("0008 04 80 0A 00 0000"), slice(reserve_In(0x02), 0, 8));
}

// The report holds at most (4096 - 24) / 24 registrants: nothing past it is read.
TEST_F(SntlReservations, FullStatusReadsNothingPastTheReport)
{
    // 200 is more than the report can hold: 4072 / 24 leaves 169 whole entries.
    for (uint16_t i = 0; i < 200; ++i)
    {
        // Consecutive keys make each entry identifiable, so the last one returned can be checked
        // by its key.
        nvme->add_Registrant(1, SimNvmeRegistrant{static_cast<uint16_t>(10 + i), OTHER_HOST, OTHER_KEY + i});
    }
    std::vector<uint8_t> data = reserve_In(0x03, 8192);
    EXPECT_EQ(SUCCESS, result);
    // The length covers the entries that were read, not the 200 that exist, and leaves out the
    // 8-byte header.
    EXPECT_EQ(169u * 32, be(data, 4, 4));
    EXPECT_EQ(key_Bytes(OTHER_KEY + 168), slice(data, 8 + 168 * 32, 8));
    // The first byte after the last descriptor, 8 + 169 x 32 = 5416, well inside the 8192-byte
    // buffer, so it is not the allocation length that ends the list.
    EXPECT_EQ(0xEE, data[8 + 169 * 32]);
    data = reserve_In(0x00, 8192);
    EXPECT_EQ(169u * 8, be(data, 4, 4));
    EXPECT_EQ(0xEE, data[8 + 169 * 8]);
}

TEST_F(SntlReservations, RefusedFields)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        std::vector<uint8_t> list;
        // The additional sense code, whether the field lies in the CDB (true) or the parameter
        // list (false), then its byte and bit.
        SntlRefusal refusal;
    };
    const std::vector<uint8_t> good(24, 0);
    // Copies the all-zero list and changes a single byte, so that byte is the only cause of the
    // refusal.
    auto with = [&good](size_t at, uint8_t value) {
        std::vector<uint8_t> list = good;
        list[at] = value;
        return list;
    };
    // The expected bit is the highest offending one, or the top bit of a multi-bit field: 5 bits
    // for the service action, 4 each for scope and type. Multi-byte fields are blamed at their
    // first byte, so byte 18 is reported as 16 and byte 23 as 22. A buffer shorter than the list
    // length gets code 1Ah instead of 24h.
    const std::vector<Row> rows = {
        {"in, byte 1 bits 7:5", {0x5E, 0x40, 0, 0, 0, 0, 0, 0, 8, 0}, {}, {0x24, true, 1, 6}},
        {"in, byte 2", {0x5E, 0x00, 0x01, 0, 0, 0, 0, 0, 8, 0}, {}, {0x24, true, 2, 0}},
        {"in, service action 4", {0x5E, 0x04, 0, 0, 0, 0, 0, 0, 8, 0}, {}, {0x24, true, 1, 4}},
        {"out, a short list", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 23, 0}, good, {0x24, true, 5, 7}},
        {"out, scope", {0x5F, 0x01, 0x13, 0, 0, 0, 0, 0, 24, 0}, good, {0x24, true, 2, 7}},
        {"out, type 2", {0x5F, 0x01, 0x02, 0, 0, 0, 0, 0, 24, 0}, good, {0x24, true, 2, 3}},
        {"out, type 9", {0x5F, 0x02, 0x09, 0, 0, 0, 0, 0, 24, 0}, good, {0x24, true, 2, 3}},
        {"out, byte 3", {0x5F, 0x00, 0, 0x01, 0, 0, 0, 0, 24, 0}, good, {0x24, true, 3, 0}},
        {"out, service action 8", {0x5F, 0x08, 0, 0, 0, 0, 0, 0, 24, 0}, good, {0x24, true, 1, 4}},
        {"out, byte 18", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0}, with(18, 1), {0x26, false, 16, 7}},
        {"out, byte 20 high", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0}, with(20, 0x40), {0x26, false, 20, 6}},
        {"out, SPEC_I_PT", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0}, with(20, 0x08), {0x26, false, 20, 3}},
        {"out, byte 20 bit 1", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0}, with(20, 0x02), {0x26, false, 20, 1}},
        {"out, byte 21", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0}, with(21, 0x10), {0x26, false, 21, 4}},
        {"out, byte 23", {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0}, with(23, 0x01), {0x26, false, 22, 7}},
        {"out, register and move with UNREG",
         {0x5F, 0x07, 0, 0, 0, 0, 0, 0, 24, 0},
         with(17, 0x02),
         {0x26, false, 17, 1}},
        {"out, register and move byte 16", {0x5F, 0x07, 0, 0, 0, 0, 0, 0, 24, 0}, with(16, 0x80), {0x26, false, 16, 7}},
        {"out, a buffer shorter than the list",
         {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0},
         std::vector<uint8_t>(16, 0),
         {0x1A, true, 5, 7}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Rows without a list still need a buffer for the data coming in, so they get 64 bytes.
        std::vector<uint8_t> list = row.list.empty() ? std::vector<uint8_t>(64) : row.list;
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(row.cdb, &list, row.cdb[0] == 0x5F ? XFER_DATA_OUT : XFER_DATA_IN));
        expect_Refusal(row.refusal);
    }
    // Checked once after all rows: each refusal must happen before anything reaches the drive.
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();
}
