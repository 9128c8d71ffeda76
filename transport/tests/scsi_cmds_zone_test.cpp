// ZONE MANAGEMENT OUT/IN and storage-element depopulation CDBs as a simulated SAS disk receives
// them. Expected bytes are written out from the ZBC-2 and SBC-4 CDB layouts, independent of the
// builders. The simulated disk is not zoned, so every one of them is refused by the drive.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <vector>

#include "scsi_cmds.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
// Expected time-out of the three element-changing rows; the zone and element-status rows expect
// 15000 ms instead.
constexpr uint32_t NO_LIMIT_MS = UINT32_MAX; // what SG_IO gets for "no time-out"

// Supplies the row buffer for both tests below. The row runners, check_Rows and check_Refusals,
// are inherited, so a new command needs just another row and no new test body.
class ScsiZoneCommandsTest : public ScsiCmdsSimFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first so that nothing it does can replace the buffer assigned
        // next. Its 4096 bytes match the largest allocation length in the rows, 0x1000; a row that
        // asks for more needs a larger buffer.
        ScsiCmdsSimFixture::SetUp();
        rowBuffer.assign(4096, 0);
    }
};

// Shared by the Zone Management Out rows whatever their service action, so a wrong service action
// shows up in byte 1 of the CDB and not in this text.
constexpr const char* ZM_OUT = "Sending SCSI Zone Management Out";
constexpr const char* ZM_IN = "Sending SCSI Zone Management In";

// Compares each builder's whole 16-byte CDB, so a stray bit in a reserved byte fails as surely as
// a misplaced field. Arguments with distinct bytes, such as 0x0102030405060708, expose a swapped
// or shifted byte that a small number would hide.
TEST_F(ScsiZoneCommandsTest, CdbBytesDirectionLengthAndTimeout)
{
    // A row holds two texts, the call, the CDB, the transfer direction, the transfer length and
    // the time-out in milliseconds. With ALL set the zone ID and count must stay zero: opening
    // with (true, 0x1000, 5) gives zeros in bytes 2-13 and 01h in byte 14. Oversized arguments are
    // masked to their field: filter and report type FFh become C0h | 0Fh = CFh. Get Physical
    // Element Status with length 0 expects no data phase, whereas Report Zones with length 0 still
    // expects data in.
    check_Rows({
        // ZONE MANAGEMENT OUT: 94h, service action 4:0, zone ID 2-9, zone count 12-13, ALL bit 0 of 14.
        {ZM_OUT,
         "Zone Management Out",
         [](tDevice* d, uint8_t*) { return scsi_Open_Zone(d, true, 0x1000, 5); },
         {0x94, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0},
         SG_DXFER_NONE,
         0,
         15000},
        {ZM_OUT,
         "Zone Management Out",
         [](tDevice* d, uint8_t*) { return scsi_Reset_Write_Pointers(d, false, 0x80000, 1); },
         {0x94, 0x04, 0, 0, 0, 0, 0, 0x08, 0x00, 0x00, 0, 0, 0x00, 0x01, 0x00, 0},
         SG_DXFER_NONE,
         0,
         15000},
        {ZM_OUT,
         "Zone Management Out",
         [](tDevice* d, uint8_t*) { return scsi_Close_Zone(d, false, 0x0102030405060708ULL, 0xA1B2); },
         {0x94, 0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0, 0, 0xA1, 0xB2, 0x00, 0},
         SG_DXFER_NONE,
         0,
         15000},
        {ZM_OUT,
         "Zone Management Out",
         [](tDevice* d, uint8_t*) { return scsi_Finish_Zone(d, false, 0x10, 2); },
         {0x94, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0x00, 0x02, 0x00, 0},
         SG_DXFER_NONE,
         0,
         15000},
        {ZM_OUT,
         "Zone Management Out",
         [](tDevice* d, uint8_t*) { return scsi_Sequentialize_Zone(d, true, 7, 7); },
         {0x94, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0},
         SG_DXFER_NONE,
         0,
         15000},
        // The general form: service-action-specific bits 7:5 of byte 1 and 7:1 of byte 14, bytes 10-11.
        {ZM_OUT,
         "Zone Management Out",
         [](tDevice* d, uint8_t*) {
             // Both FFh arguments must lose the bits that belong to a neighbour. Byte 1 becomes
             // E0h | 04h = E4h, leaving the service action intact, and byte 14 becomes FEh because
             // ALL is false. The count 0x0102 lands in bytes 12-13 and 0xA1B2 in bytes 10-11,
             // although the count comes first in the call.
             return scsi_Zone_Management_Out_Std_Format_CDB(d, 0x04, 0x1122334455667788ULL, 0x0102, false, 0xA1B2, 0xFF,
                                                            0xFF);
         },
         {0x94, 0xE4, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0xA1, 0xB2, 0x01, 0x02, 0xFE, 0},
         SG_DXFER_NONE,
         0,
         15000},
        // ZONE MANAGEMENT IN, report form: 95h, locator 2-9, allocation length 10-13,
        // PARTIAL bit 7 and reporting options 5:0 of byte 14.
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Zones(d, 0x3F, true, 0x1000, 0x0102030405060708ULL, b); },
         {0x95, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x10, 0x00, 0xBF, 0},
         SG_DXFER_FROM_DEV,
         0x1000,
         15000},
        // Data in is asked for even with allocation length 0.
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Zones(d, 0, false, 0, 0, b); },
         {0x95, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_FROM_DEV,
         0,
         15000},
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Realms(d, 0x12, 0x200, 0x0A0B0C0D0E0F1011ULL, b); },
         {0x95, 0x06, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x00, 0x00, 0x02, 0x00, 0x12, 0},
         SG_DXFER_FROM_DEV,
         0x200,
         15000},
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Zone_Domains(d, 0xFF, 0x200, 0x20, b); },
         {0x95, 0x07, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x00, 0x00, 0x02, 0x00, 0x3F, 0},
         SG_DXFER_FROM_DEV,
         0x200,
         15000},
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) { return scsi_Zone_Management_In_Report(d, 0x00, 0xFF, 0, false, 0, 0x10, b); },
         {0x95, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x10, 0x00, 0},
         SG_DXFER_FROM_DEV,
         0x10,
         15000},
        // Zone-domain form: ALL bit 7 of byte 1, zone ID 2-9, number of zones 10-11,
        // allocation length 12-13, other zone domain ID 14.
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) {
             // ALL and service action 08h share byte 1: 80h | 08h = 88h. Unlike the zone
             // management out rows with ALL set, the zone ID and the number of zones are still
             // sent here.
             return scsi_Zone_Activate(d, true, 0x0102030405060708ULL, 0x0A0B, 0x5C, 0x200, b);
         },
         {0x95, 0x88, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0A, 0x0B, 0x02, 0x00, 0x5C, 0},
         SG_DXFER_FROM_DEV,
         0x200,
         15000},
        {ZM_IN,
         "Zone Management In",
         [](tDevice* d, uint8_t* b) { return scsi_Zone_Query(d, false, 0x10, 1, 0, 0x40, b); },
         {0x95, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 0x01, 0x00, 0x40, 0x00, 0},
         SG_DXFER_FROM_DEV,
         0x40,
         15000},
        // GET PHYSICAL ELEMENT STATUS: 9Eh/17h, starting element 6-9, allocation length 10-13,
        // filter 7:6 and report type 3:0 of byte 14.
        {"Sending SCSI Get Physical Element Status",
         "Get Physical Element Status",
         [](tDevice* d, uint8_t* b) { return scsi_Get_Physical_Element_Status(d, 0x11223344, 0x1000, 1, 1, b); },
         {0x9E, 0x17, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x10, 0x00, 0x41, 0},
         SG_DXFER_FROM_DEV,
         0x1000,
         15000},
        {"Sending SCSI Get Physical Element Status",
         "Get Physical Element Status",
         [](tDevice* d, uint8_t* b) { return scsi_Get_Physical_Element_Status(d, 0, 0, 0xFF, 0xFF, b); },
         {0x9E, 0x17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xCF, 0},
         SG_DXFER_NONE,
         0,
         15000},
        // The element-changing commands wait without limit.
        {"Sending SCSI Remove And Truncate",
         "Remove And Truncate",
         [](tDevice* d, uint8_t*) { return scsi_Remove_And_Truncate(d, 1ULL << 32, 3); },
         {0x9E, 0x18, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0, 0},
         SG_DXFER_NONE,
         0,
         NO_LIMIT_MS},
        {"Sending SCSI Remove Element And Modify Zones",
         "Remove Element And Modify Zones",
         [](tDevice* d, uint8_t*) { return scsi_Remove_Element_And_Modify_Zones(d, 0x11223344); },
         {0x9E, 0x1A, 0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44, 0, 0},
         SG_DXFER_NONE,
         0,
         NO_LIMIT_MS},
        {"Sending SCSI Restore Elements and Rebuild",
         "Restore Elements and Rebuild",
         [](tDevice* d, uint8_t*) { return scsi_Restore_Elements_And_Rebuild(d); },
         {0x9E, 0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0,
         NO_LIMIT_MS},
    });
}

// Each general builder takes just the service actions of its own CDB layout, since another form's
// action would put the arguments in the wrong bytes. The values tried lie next to the ones the
// rows above accept.
TEST_F(ScsiZoneCommandsTest, ServiceActionOutsideEachFormIsRefused)
{
    // The out form is used above with 01h to 05h, so 00h and 06h probe both ends. 101h would turn
    // into 01h, a valid close, if it were cut to eight bits before the check. The report form must
    // leave 08h to the zone-domain form, which in turn must leave 07h to the report form. The
    // null-device rows ignore the device they are handed and pass nullptr themselves.
    check_Refusals({
        {"out 00h",
         [](tDevice* d, uint8_t*) { return scsi_Zone_Management_Out_Std_Format_CDB(d, 0x00, 0, 0, false, 0, 0, 0); }},
        {"out 06h",
         [](tDevice* d, uint8_t*) { return scsi_Zone_Management_Out_Std_Format_CDB(d, 0x06, 0, 0, false, 0, 0, 0); }},
        {"out 101h (no truncation to the field)",
         [](tDevice* d, uint8_t*) { return scsi_Zone_Management_Out_Std_Format_CDB(d, 0x101, 0, 0, false, 0, 0, 0); }},
        {"report form 05h",
         [](tDevice* d, uint8_t* b) { return scsi_Zone_Management_In_Report(d, 0x05, 0, 0, false, 0, 16, b); }},
        {"report form 08h",
         [](tDevice* d, uint8_t* b) { return scsi_Zone_Management_In_Report(d, 0x08, 0, 0, false, 0, 16, b); }},
        {"zone-domain form 07h",
         [](tDevice* d, uint8_t* b) { return scsi_Zone_Management_In_ZD(d, 0x07, false, 0, 0, 0, 16, b); }},
        {"zone-domain form 0Ah",
         [](tDevice* d, uint8_t* b) { return scsi_Zone_Management_In_ZD(d, 0x0A, false, 0, 0, 0, 16, b); }},
        {"null device", [](tDevice*, uint8_t*) { return scsi_Open_Zone(nullptr, true, 0, 0); }},
        {"null device", [](tDevice*, uint8_t*) { return scsi_Restore_Elements_And_Rebuild(nullptr); }},
    });
}
} // namespace
