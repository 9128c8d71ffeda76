// MAINTENANCE IN/OUT, PERSISTENT RESERVE IN/OUT and READ/WRITE ATTRIBUTE CDBs as a simulated SAS
// disk receives them. Expected bytes are written out from the SPC-5 CDB layouts, independent of
// the builders. The simulated disk implements none of them (of MAINTENANCE IN it knows only
// REPORT SUPPORTED OPERATION CODES), so each is refused by the drive.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <vector>

#include "scsi_cmds.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
class ScsiMaintenanceCommandsTest : public ScsiCmdsSimFixture
{
  protected:
    void SetUp() override
    {
        ScsiCmdsSimFixture::SetUp();
        rowBuffer.assign(4096, 0x3C);
    }
};

TEST_F(ScsiMaintenanceCommandsTest, CdbBytesDirectionAndLength)
{
    check_Rows({
        // MAINTENANCE IN: A3h, service action 4:0 of byte 1, allocation length 6-9.
        {"Sending SCSI Report Aliases",
         "Report Aliases",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Aliases(d, 0x1000, b); },
         {0xA3, 0x0B, 0, 0, 0, 0, 0x00, 0x00, 0x10, 0x00, 0, 0},
         SG_DXFER_FROM_DEV,
         0x1000},
        // REPORT IDENTIFYING INFORMATION: restricted 4-5, information type 7:1 of byte 10.
        {"Sending SCSI Report Identifying Information",
         "Report Identifying Information",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Identifying_Information(d, 0x0102, 0x200, 0x7F, b); },
         {0xA3, 0x05, 0, 0, 0x01, 0x02, 0x00, 0x00, 0x02, 0x00, 0xFE, 0},
         SG_DXFER_FROM_DEV,
         0x200},
        {"Sending SCSI Report Identifying Information",
         "Report Identifying Information",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Identifying_Information(d, 0, 0, 0, b); },
         {0xA3, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0},
        // REPORT PRIORITY: PRIORITY REPORTED 7:6 of byte 2.
        {"Sending SCSI Report Priority",
         "Report Priority",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Priority(d, 0x06, 0x40, b); },
         {0xA3, 0x0E, 0x80, 0, 0, 0, 0x00, 0x00, 0x00, 0x40, 0, 0},
         SG_DXFER_FROM_DEV,
         0x40},
        // REPORT SUPPORTED TASK MANAGEMENT FUNCTIONS: REPD bit 7 of byte 2.
        {"Sending SCSI Report Supported Task Management Functions",
         "Report Supported Task Management Functions",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Supported_Task_Management_Functions(d, true, 0x10, b); },
         {0xA3, 0x0D, 0x80, 0, 0, 0, 0x00, 0x00, 0x00, 0x10, 0, 0},
         SG_DXFER_FROM_DEV,
         0x10},
        {"Sending SCSI Report Timestamp",
         "Report Timestamp",
         [](tDevice* d, uint8_t* b) { return scsi_Report_Timestamp(d, 12, b); },
         {0xA3, 0x0F, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x0C, 0, 0},
         SG_DXFER_FROM_DEV,
         12},
        // MAINTENANCE OUT: A4h, service action 4:0 of byte 1, parameter list length 6-9.
        {"Sending SCSI Set Identifying Information",
         "Set Identifying Information",
         [](tDevice* d, uint8_t* b) { return scsi_Set_Identifying_Information(d, 0x0304, 0x20, 2, b, 0x20); },
         {0xA4, 0x06, 0, 0, 0x03, 0x04, 0x00, 0x00, 0x00, 0x20, 0x04, 0},
         SG_DXFER_TO_DEV,
         0x20},
        // The data size, not the parameter list length, is what the OS moves.
        {"Sending SCSI Set Identifying Information",
         "Set Identifying Information",
         [](tDevice* d, uint8_t* b) { return scsi_Set_Identifying_Information(d, 0, 0x20, 0, b, 0x40); },
         {0xA4, 0x06, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x20, 0x00, 0},
         SG_DXFER_TO_DEV,
         0x40},
        // SET PRIORITY: I_T_L NEXUS TO SET 7:6 of byte 2.
        {"Sending SCSI Set Priority",
         "Set Priority",
         [](tDevice* d, uint8_t* b) { return scsi_Set_Priority(d, 1, 0x10, b, 0x10); },
         {0xA4, 0x0E, 0x40, 0, 0, 0, 0x00, 0x00, 0x00, 0x10, 0, 0},
         SG_DXFER_TO_DEV,
         0x10},
        {"Sending SCSI Set Priority",
         "Set Priority",
         [](tDevice* d, uint8_t* b) { return scsi_Set_Priority(d, 0, 0, b, 0x10); },
         {0xA4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         SG_DXFER_NONE,
         0},
        {"Sending SCSI Set Target Port Groups",
         "Set Target Port Groups",
         [](tDevice* d, uint8_t* b) { return scsi_Set_Target_Port_Groups(d, 0x0C, b, 0x0C); },
         {0xA4, 0x0A, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x0C, 0, 0},
         SG_DXFER_TO_DEV,
         0x0C},
        {"Sending SCSI Set Timestamp",
         "Set Timestamp",
         [](tDevice* d, uint8_t* b) { return scsi_Set_Timestamp(d, 12, b); },
         {0xA4, 0x0F, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x0C, 0, 0},
         SG_DXFER_TO_DEV,
         12},
        {"Sending SCSI Remove I_T Nexus",
         "Remove I_T Nexus",
         [](tDevice* d, uint8_t* b) { return scsi_Remove_I_T_Nexus(d, 0x18, b, 0x18); },
         {0xA4, 0x0C, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x18, 0, 0},
         SG_DXFER_TO_DEV,
         0x18},
        // PERSISTENT RESERVE IN: 5Eh, service action 4:0, allocation length 7-8.
        {"Sending SCSI Persistent Reserve In - 1",
         "Persistent Reserve In",
         [](tDevice* d, uint8_t* b) { return scsi_Persistent_Reserve_In(d, 0x01, 0x0200, b); },
         {0x5E, 0x01, 0, 0, 0, 0, 0, 0x02, 0x00, 0},
         SG_DXFER_FROM_DEV,
         0x200},
        {"Sending SCSI Persistent Reserve In - 3",
         "Persistent Reserve In",
         [](tDevice* d, uint8_t*) { return scsi_Persistent_Reserve_In(d, 0x03, 8, nullptr); },
         {0x5E, 0x03, 0, 0, 0, 0, 0, 0x00, 0x08, 0},
         SG_DXFER_NONE,
         0},
        {"Sending SCSI Persistent Reserve In - 2",
         "Persistent Reserve In",
         [](tDevice* d, uint8_t* b) { return scsi_Persistent_Reserve_In(d, 0x22, 8, b); },
         {0x5E, 0x02, 0, 0, 0, 0, 0, 0x00, 0x08, 0},
         SG_DXFER_FROM_DEV,
         8},
        // PERSISTENT RESERVE OUT: 5Fh, service action 4:0, scope 7:4 type 3:0 of byte 2, length 5-8.
        {"Sending SCSI Persistent Reserve Out - 1",
         "Persistent Reserve Out",
         [](tDevice* d, uint8_t* b) { return scsi_Persistent_Reserve_Out(d, 0x01, 0, 5, 24, b); },
         {0x5F, 0x01, 0x05, 0, 0, 0x00, 0x00, 0x00, 0x18, 0},
         SG_DXFER_TO_DEV,
         24},
        {"Sending SCSI Persistent Reserve Out - 6",
         "Persistent Reserve Out",
         [](tDevice* d, uint8_t* b) { return scsi_Persistent_Reserve_Out(d, 0x06, 1, 0x13, 24, b); },
         {0x5F, 0x06, 0x13, 0, 0, 0x00, 0x00, 0x00, 0x18, 0},
         SG_DXFER_TO_DEV,
         24},
        {"Sending SCSI Persistent Reserve Out - 0",
         "Persistent Reserve Out",
         [](tDevice* d, uint8_t*) { return scsi_Persistent_Reserve_Out(d, 0x00, 0, 0, 24, nullptr); },
         {0x5F, 0x00, 0x00, 0, 0, 0x00, 0x00, 0x00, 0x18, 0},
         SG_DXFER_NONE,
         0},
        // READ ATTRIBUTE: 8Ch, service action 4:0, restricted 2-4, volume 5, partition 7,
        // first attribute 8-9, allocation length 10-13, CACHE bit 0 of 14.
        {"Sending SCSI Read Attribute",
         "Read Attribute",
         [](tDevice* d, uint8_t* b) {
             return scsi_Read_Attribute(d, 0x21, 0x12ABCDEF, 0x12, 0x34, 0x0405, 0x1000, true, b);
         },
         {0x8C, 0x01, 0xAB, 0xCD, 0xEF, 0x12, 0, 0x34, 0x04, 0x05, 0x00, 0x00, 0x10, 0x00, 0x01, 0},
         SG_DXFER_FROM_DEV,
         0x1000},
        // WRITE ATTRIBUTE: 8Dh, WTC bit 0, restricted 2-4, volume 5, partition 7, list length 10-13.
        {"Sending SCSI Write Attribute",
         "Write Attribute",
         [](tDevice* d, uint8_t* b) { return scsi_Write_Attribute(d, true, 0x00ABCDEF, 0x12, 0x34, 0x40, b); },
         {0x8D, 0x01, 0xAB, 0xCD, 0xEF, 0x12, 0, 0x34, 0, 0, 0x00, 0x00, 0x00, 0x40, 0, 0},
         SG_DXFER_TO_DEV,
         0x40},
    });
}

TEST_F(ScsiMaintenanceCommandsTest, MissingBufferOrDeviceIsRefused)
{
    check_Refusals({
        // The send core refuses a length without a buffer, after the builder's announcement.
        {"report aliases", [](tDevice* d, uint8_t*) { return scsi_Report_Aliases(d, 16, nullptr); }, 512,
         "Sending SCSI Report Aliases\nReport Aliases returning: BAD PARAMETER\n\n"},
        {"set timestamp", [](tDevice* d, uint8_t*) { return scsi_Set_Timestamp(d, 12, nullptr); }, 512,
         "Sending SCSI Set Timestamp\nSet Timestamp returning: BAD PARAMETER\n\n"},
        {"read attribute",
         [](tDevice* d, uint8_t*) { return scsi_Read_Attribute(d, 0, 0, 0, 0, 0, 16, false, nullptr); }, 512,
         "Sending SCSI Read Attribute\nRead Attribute returning: BAD PARAMETER\n\n"},
        {"null device", [](tDevice*, uint8_t* b) { return scsi_Persistent_Reserve_In(nullptr, 0, 8, b); }},
        {"null device", [](tDevice*, uint8_t* b) { return scsi_Report_Timestamp(nullptr, 12, b); }},
    });
}
} // namespace
