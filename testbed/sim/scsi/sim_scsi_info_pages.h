#pragma once
// Further pages of a simulated SCSI disk, for drives whose identity, features and health a test
// sets up byte for byte: VPD pages added to (or replacing) the disk's own, mode pages with their
// current, default and changeable values, the diagnostic pages RECEIVE DIAGNOSTIC RESULTS lists,
// and commands the unit reports in REPORT SUPPORTED OPERATION CODES without running them here.
// Builders below lay pages out as SPC-5, SBC-4 and SAS-4 do.
#include <cstdint>
#include <map>
#include <vector>

struct SimModePageValues
{
    std::vector<uint8_t> current;    // the page body after its header
    std::vector<uint8_t> defaults;   // empty: the current values
    std::vector<uint8_t> changeable; // empty: nothing changeable
};

struct SimReportedCommand
{
    uint8_t opcode = 0;
    int serviceAction = -1;     // -1: the opcode has none
    std::vector<uint8_t> usage; // CDB usage data; its size is the CDB length
};

struct SimScsiInfoPages
{
    std::map<uint8_t, std::vector<uint8_t>> vpdBodies; // page -> body after the 4-byte header
    std::map<uint16_t, SimModePageValues> modePages;   // page << 8 | subpage
    std::vector<uint8_t> diagnosticPages;              // empty: no RECEIVE DIAGNOSTIC RESULTS
    std::vector<SimReportedCommand> reportedCommands;
};

// Concurrent Positioning Ranges (B9h): 60 reserved bytes and one 32-byte descriptor per range.
std::vector<uint8_t> sim_Concurrent_Ranges_Body(unsigned ranges);
// Logical Block Provisioning (B2h) with LBPU, the read-zeros code and ANC_SUP.
std::vector<uint8_t> sim_Provisioning_Body(bool lbpu, uint8_t readZeros, bool anchored);
// Phy Control And Discover (19h/01h) body of a SAS port: one descriptor per phy with its
// negotiated and hardware maximum link rates (8h 1.5 Gb/s .. Bh 12 Gb/s).
struct SimPhy
{
    uint8_t negotiatedRate = 0xA;
    uint8_t maximumRate = 0xB;
};
std::vector<uint8_t> sim_Phy_Control_Body(const std::vector<SimPhy>& phys, uint8_t protocol = 6);
