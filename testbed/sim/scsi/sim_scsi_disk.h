#pragma once
// A simulated SCSI direct-access logical unit (SPC-5 / SBC-4), byte for byte: standard INQUIRY and
// VPD pages 00h, 80h, 83h, 89h, B0h, B1h, B2h; READ CAPACITY (10)/(16); TEST UNIT READY; REQUEST
// SENSE; REPORT LUNS; REPORT SUPPORTED OPERATION CODES; MODE SENSE/SELECT (6)/(10); LOG
// SENSE/SELECT; READ/WRITE in 6-, 10-, 12-, 16- and 32-byte form and VERIFY (10)/(12)/(16)/(32)
// on a sparse medium; WRITE SAME (10)/(16)/(32); SYNCHRONIZE CACHE (10)/(16); START STOP UNIT.
// Each command has one entry in the command table (CDB usage bits, handler); the same table
// answers REPORT SUPPORTED OPERATION CODES and checks every CDB for bits the command does not use.
#include "sim_medium.h"
#include "sim_scsi_info_pages.h"
#include "sim_scsi_command.h"
#include "sim_scsi_error_history.h"
#include "sim_vornake_diagnostics.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One designation descriptor of the Device Identification VPD page (83h).
struct SimDesignator
{
    uint8_t protocolIdentifier = 0; // meaningful with piv
    uint8_t codeSet = 1;            // 1 binary, 2 ASCII, 3 UTF-8
    bool piv = false;
    uint8_t association = 0; // 0 logical unit, 1 target port, 2 target device
    uint8_t type = 3;        // 0 vendor, 1 T10 vendor ID, 2 EUI-64, 3 NAA, 4 relative port
    std::vector<uint8_t> identifier;
    int lengthField = -1; // the designator length byte; -1: the identifier's size

    static SimDesignator naa(uint64_t wwn, uint8_t association = 0);
    static SimDesignator naa_Extended(uint64_t high, uint64_t low); // 16 bytes (NAA 6), of the logical unit
    static SimDesignator eui_64(uint64_t id);
    static SimDesignator sas_Naa(uint64_t sasAddress, uint8_t association); // PIV set, protocol SAS
    static SimDesignator relative_Target_Port(uint16_t port, bool sas);
    static SimDesignator t10_Vendor_Id(const std::string& text);
    static SimDesignator vendor_Specific_Ascii(const std::string& text);
};

struct SimLogParameter
{
    uint16_t code = 0;
    uint8_t control = 0x03; // parameter control byte (format and linking in bits 1:0)
    std::vector<uint8_t> value;
};

// One Mode Page Policy descriptor (VPD page 87h): policy 0 shared, 1 per target port, 3 per I_T nexus.
struct SimModePagePolicy
{
    uint8_t page = 0x3F;
    uint8_t subpage = 0x00;
    uint8_t policy = 0;
    bool mlus = false; // shared by every logical unit of the target
};

enum class SimPowerState
{
    active,
    idle,
    standby,
    stopped,
};

struct SimScsiDiskConfig
{
    // Standard INQUIRY data.
    uint8_t peripheralType = 0x00;
    bool removable = false;
    uint8_t version = 0x07; // SPC-5
    bool hisup = true;
    bool cmdQue = true;
    std::string vendor = "DREVSIM";
    std::string product = "SIM SCSI DISK";
    std::string revision = "0001";
    std::string vendorSpecific;                                          // bytes 36-55
    std::vector<uint16_t> versionDescriptors = {0x00C0, 0x05C0, 0x0600}; // SAM-5, SPC-5, SBC-4
    uint8_t standardInquiryLength = 96;
    uint8_t responseDataFormat = 2; // byte 3 bits 3:0
    // Further bits of the standard data, byte number -> bits ORed in (e.g. {6, 0x08} MCHNGR).
    std::map<uint8_t, uint8_t> inquiryBitsSet;
    // VPD pages, in the order of the supported-page list (00h first).
    std::vector<uint8_t> vpdPages = {0x00, 0x80, 0x83, 0xB0, 0xB1, 0xB2};
    std::string serial = "SIM0000001";
    uint64_t wwn = 0x5000C50000000001ULL;
    std::vector<SimDesignator> designators; // empty: one NAA designator of wwn
    // ATA Information page (89h), for a unit that stands for an ATA drive behind SAT.
    std::string satVendor = "linux   ";
    std::string satProduct = "libata          ";
    std::string satRevision = "3.00";
    std::vector<uint8_t> ataIdentify; // 512 bytes of IDENTIFY DEVICE data
    // Medium and capacity.
    uint64_t maxLba = 1953525167; // a 1 TB drive of 512-byte blocks
    uint32_t logicalBlockSize = 512;
    uint8_t physicalBlockExponent = 3; // logical blocks per physical block, as a power of two
    uint16_t lowestAlignedLba = 0;
    uint8_t protectionType = 0; // 0 none, else type 1, 2 or 3 (formatted with protection)
    uint8_t protectionIntervalExponent = 0;
    bool thinProvisioned = false; // LBPME; WRITE SAME with UNMAP deallocates
    // Block Limits (B0h); 0 = no limit reported.
    uint32_t maxTransferBlocks = 0;
    uint32_t optimalTransferBlocks = 0;
    uint64_t maxWriteSameBlocks = 0;
    bool writeSameNonZero = false; // WSNZ: WRITE SAME with 0 blocks is refused
    // Block Device Characteristics (B1h).
    uint16_t rotationRate = 7200; // 1 = not rotating (SSD)
    uint8_t productType = 0;
    uint8_t formFactor = 2; // 3.5 inch
    uint8_t zoned = 0;      // ZONED (byte 8 bits 5:4): 1 host aware, 2 device managed
    // Mode pages, as page << 8 | subpage.
    std::vector<uint16_t> modePages = {0x0100, 0x0800, 0x0A00, 0x0A01, 0x1A00, 0x1C00};
    bool revertToDefaultsSupported = false; // RTD_SUP in VPD page 86h
    uint8_t vendorPageByte4 = 0x0F;         // byte 4 of vendor page 00h (when listed): the maker's JIT modes
    bool descriptorSense = false;           // D_SENSE at power-on
    bool writeCache = true;
    bool dpoFua = true;
    uint16_t extendedSelfTestSeconds = 5400;
    // Log pages, as page << 8 | subpage; 00h (and 00h/FFh) are built from this list.
    std::vector<uint16_t> logPages = {0x0000, 0x0200, 0x0300, 0x0500, 0x0600, 0x0D00, 0x0E00, 0x1000, 0x2F00};
    uint8_t temperature = 35;
    // The grown defect list of READ DEFECT DATA, as LBAs (sim_scsi_disk_defects.cpp).
    bool readDefectData = false; // answers READ DEFECT DATA (10)/(12)
    std::vector<uint64_t> grownDefects;
    // Command set.
    std::set<uint8_t> unsupportedOpcodes; // answered ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE
    // REPORT SUPPORTED OPERATION CODES: bit n set = reporting option n is answered; without usage
    // data a one-command answer is the 4-byte header alone (as libata gives it).
    uint8_t reportOpcodesOptions = 0x0F;
    bool reportOpcodesUsageData = true;
    bool strictCdbChecks = true; // a set bit the command does not use: INVALID FIELD IN CDB
    unsigned lunCount = 1;
    // Answered as VPD page 87h when listed in vpdPages; empty: one 3Fh/00h shared descriptor.
    std::vector<SimModePagePolicy> modePagePolicies;
    std::map<uint8_t, uint8_t> commandMlu; // opcode -> MLU of REPORT SUPPORTED OPERATION CODES
    // Concurrent Positioning Ranges (VPD page B9h, when listed): lowest LBA and count of each range.
    std::vector<std::pair<uint64_t, uint64_t>> concurrentRanges;
    bool unitAttentionOnReset = false; // 29h/00h after an SG_SCSI_RESET reached the unit
    // WRITE LONG and the Extended INQUIRY Data page (86h, answered when listed in vpdPages).
    bool writeLong = false;                  // WRITE LONG (10)/(16) in the command set
    bool writeUncorrectableSupported = true; // WU_SUP: WR_UNCOR marks blocks unreadable
    bool correctionDisableSupported = true;  // CRD_SUP: COR_DIS accepted
    // WRITE BUFFER microcode modes the unit takes (04h-07h, 0Dh-0Fh); others: INVALID FIELD.
    std::set<uint8_t> microcodeModes = {0x04, 0x05, 0x06, 0x07, 0x0D, 0x0E, 0x0F};
    uint32_t microcodeImageBytes = 65536; // a download is complete at this many bytes
    // How the unit tells of its download support (sim_scsi_disk_fwdl_query.cpp).
    bool microcodeModesAsServiceActions = false; // WRITE BUFFER reported per MODE, as SPC-5 allows
    uint32_t microcodeLengthUsage = 0xFFFFFF;    // settable bits of the parameter list length
    bool extendedInquiryMicrocode = false;       // 86h: DMS_VALID and the DM_MD bits of microcodeModes
    uint8_t microcodeActivationEvents = 0;       // 86h byte 12 bits 7:5 (POA_SUP, HRA_SUP, VSA_SUP)
    uint8_t activateMicrocode = 0;               // 86h byte 4 bits 7:6 (ACTIVATE MICROCODE)
    int readBufferOffsetExponent = -1;           // READ BUFFER descriptor mode; -1: no READ BUFFER
    bool commandSupportData = false;             // INQUIRY with CmdDt (SPC-2)
    // Self-tests (SEND DIAGNOSTIC, log page 10h) and reassignment (sim_scsi_disk_selftest.cpp).
    bool selfTests = false;                  // SEND DIAGNOSTIC in the command set
    bool reassignBlocks = false;             // REASSIGN BLOCKS in the command set
    uint32_t shortSelfTestSeconds = 0;       // how long a short test runs; 0: it ends at once
    uint32_t extendedSelfTestRunSeconds = 0; // how long an extended test runs (the control page
                                             // reports extendedSelfTestSeconds); 0: at once
    int extendedInquirySelfTestMinutes = -1; // VPD 86h bytes 10-11; -1: the control page's time
    bool autoWriteReallocation = true;       // AWRE (page 01h); clear: a write leaves a bad block bad
    bool autoReadReallocation = true;        // ARRE (page 01h)
    unsigned spareBlocks = 1000;             // blocks REASSIGN BLOCKS can still reassign
    // FORMAT UNIT (sim_scsi_disk_format.cpp): the block lengths a format can set through a MODE
    // SELECT block descriptor, fast format (FFMT), the protection types it formats (bit n: type
    // n), how long an IMMED format runs, and a scripted failure at its end.
    bool formatUnit = false;
    std::vector<uint32_t> formatBlockLengths = {512, 520, 528, 4096, 4112, 4160};
    bool fastFormat = false;
    uint8_t formatProtectionTypes = 0x01;
    uint32_t formatSeconds = 0;
    bool formatFails = false;
    SimScsiInfoPages info; // further pages (sim_scsi_info_pages.h)
    // The maker's IDD (page 98h) and power telemetry (buffer 54h, page 99h); sim_vornake_diagnostics.h.
    SimVornakeIdd idd;
    std::shared_ptr<SimPowerTelemetry> powerTelemetry;
    // The error history of READ BUFFER mode 1Ch (sim_scsi_error_history.h); null: none.
    std::shared_ptr<SimScsiErrorHistory> errorHistory;
};

class SimScsiDisk : public SimScsiLogicalUnit
{
  public:
    explicit SimScsiDisk(const SimScsiDiskConfig& config);

    void execute(SimScsiCommand& command) override;
    bool descriptor_Sense() const override;
    std::vector<uint8_t> standard_Inquiry() const override;
    void reset(int kind) override;

    const SimScsiDiskConfig& config() const { return config_; }
    SimMedium& medium() { return medium_; }
    SimPowerState power_State() const { return power_; }
    // A unit attention reported on the next command (other than INQUIRY, REPORT LUNS, REQUEST SENSE).
    void set_Unit_Attention(uint8_t asc, uint8_t ascq);
    void set_Log_Parameters(uint8_t page, uint8_t subpage, std::vector<SimLogParameter> parameters);
    // The current values of a mode page (empty when the page is not supported).
    std::vector<uint8_t> mode_Page(uint8_t page, uint8_t subpage) const;
    bool write_Cache_Enabled() const;
    // Informational exceptions (sim_scsi_disk_exceptions.cpp): a condition the unit found (ASC 5Dh
    // failure prediction, 0Bh warning; 0/0 clears it), reported by REQUEST SENSE under MRIE 6 and
    // in parameter 0000h of log page 2Fh. The saved and the current values of a mode page, header
    // included, for tests to set up and inspect.
    void set_Informational_Exception(uint8_t asc, uint8_t ascq);
    std::vector<uint8_t> saved_Mode_Page(uint8_t page, uint8_t subpage) const;
    void set_Mode_Page(uint8_t page, uint8_t subpage, const std::vector<uint8_t>& bytes, bool alsoSaved);
    // Microcode: bytes received since the last activation, a deferred image waiting for
    // activation, and the activations so far.
    size_t microcode_Bytes() const { return microcode_.size(); }
    bool microcode_Deferred() const { return microcodeDeferred_; }
    unsigned microcode_Activations() const { return microcodeActivations_; }
    // Self-tests and reassignment.
    bool self_Test_Running();
    // REASSIGN BLOCKS of a list holding `listed` but not `further` finds `further` defective too:
    // MEDIUM ERROR naming `listed` as not reassigned and `further` as the defect.
    void add_Reassign_Further_Defect(uint64_t listed, uint64_t further);
    // Every block REASSIGN BLOCKS reassigned, in order.
    const std::vector<uint64_t>& reassigned() const { return reassigned_; }

  private:
    using Handler = void (SimScsiDisk::*)(SimScsiCommand&);
    struct CommandEntry
    {
        uint8_t opcode;
        int serviceAction;          // -1: the opcode has none
        std::vector<uint8_t> usage; // CDB usage data; its size is the CDB length
        Handler handler;
        bool mediumAccess;       // refused while stopped
        uint32_t timeoutSeconds; // recommended time-out reported by REPORT SUPPORTED OPERATION CODES
    };
    struct ModePage
    {
        uint8_t page;
        uint8_t subpage;
        std::vector<uint8_t> current, saved, defaults, changeable;
    };

    void build_Command_Table();
    const CommandEntry* find_Command(uint8_t opcode, int serviceAction) const;
    bool has_Opcode(uint8_t opcode) const;
    static int service_Action_Of(const std::vector<uint8_t>& cdb);

    // Answers.
    void fail(SimScsiCommand& command, const SimSenseSpec& sense);
    void invalid_Field(SimScsiCommand& command, uint16_t byte, int bit = -1);
    void invalid_Parameter(SimScsiCommand& command, uint16_t byte, int bit = -1);
    void parameter_List_Length_Error(SimScsiCommand& command);
    void lba_Out_Of_Range(SimScsiCommand& command);
    void reply(SimScsiCommand& command, std::vector<uint8_t> data, uint32_t allocationLength);
    bool take_Data_Out(SimScsiCommand& command, size_t needed);
    SimSenseSpec state_Sense() const;

    // One handler per command (or family of CDB sizes).
    void cmd_Test_Unit_Ready(SimScsiCommand& command);
    void cmd_Request_Sense(SimScsiCommand& command);
    void cmd_Inquiry(SimScsiCommand& command);
    void cmd_Read_Capacity_10(SimScsiCommand& command);
    void cmd_Read_Capacity_16(SimScsiCommand& command);
    void cmd_Report_Luns(SimScsiCommand& command);
    void cmd_Report_Supported_Opcodes(SimScsiCommand& command);
    void cmd_Mode_Sense(SimScsiCommand& command);
    void cmd_Mode_Select(SimScsiCommand& command);
    void cmd_Log_Sense(SimScsiCommand& command);
    void cmd_Log_Select(SimScsiCommand& command);
    // REQUEST SENSE reporting an informational exception; false when there is none to report.
    bool informational_Exception_Sense(SimScsiCommand& command);
    void cmd_Read_Write_Verify(SimScsiCommand& command);
    void cmd_Write_Same(SimScsiCommand& command);
    void cmd_Synchronize_Cache(SimScsiCommand& command);
    void cmd_Start_Stop_Unit(SimScsiCommand& command);
    void cmd_Write_Buffer(SimScsiCommand& command); // sim_scsi_disk_firmware.cpp
    // sim_scsi_disk_fwdl_query.cpp: the WRITE BUFFER and READ BUFFER entries of the command table,
    // READ BUFFER, the CmdDt answer of INQUIRY (false when the command is not that one) and the
    // download bits of the Extended INQUIRY Data page.
    void add_Firmware_Commands(std::vector<CommandEntry>& table) const;
    void cmd_Read_Buffer(SimScsiCommand& command);
    bool command_Support_Data(SimScsiCommand& command);
    void extended_Inquiry_Microcode(std::vector<uint8_t>& page) const;
    void cmd_Write_Long(SimScsiCommand& command);      // sim_scsi_disk_uncorrectable.cpp
    void cmd_Send_Diagnostic(SimScsiCommand& command); // sim_scsi_disk_selftest.cpp
    void cmd_Reassign_Blocks(SimScsiCommand& command); // sim_scsi_disk_selftest.cpp
    // sim_scsi_info_pages.cpp
    void cmd_Receive_Diagnostic(SimScsiCommand& command);
    void cmd_Reported_Only(SimScsiCommand& command);
    std::vector<uint8_t> info_Vpd_Page(uint8_t page) const;
    void add_Info_Mode_Pages();
    void cmd_Read_Defect_Data(SimScsiCommand& command); // sim_scsi_disk_defects.cpp
    void advance_Self_Test();
    // The maker's diagnostic pages 98h and 99h and the error history (sim_vornake_idd_sas.cpp,
    // sim_vornake_power_sas.cpp); false when the command is not one of them.
    bool vendor_Diagnostic_Page(SimScsiCommand& command, size_t parameterLength);
    bool vendor_Diagnostic_Results(SimScsiCommand& command, uint8_t page);
    bool error_History(SimScsiCommand& command);
    // sim_scsi_error_history.cpp: READ BUFFER (10)/(16) of the error history; its table entries.
    bool history_Buffer(SimScsiCommand& command);
    void add_Error_History_Commands(std::vector<CommandEntry>& table) const;
    bool idd_Page(SimScsiCommand& command);
    bool power_Request_Page(SimScsiCommand& command);
    void advance_Idd();
    void finish_Self_Test(uint8_t result);
    void publish_Self_Test_Log();
    // REQUEST SENSE while a background self-test runs: NO SENSE, 04h/09h with its progress.
    bool self_Test_Sense(SimSenseSpec& sense);
    // INQUIRY of the Extended INQUIRY Data page; false when the command is not that one.
    bool extended_Inquiry(SimScsiCommand& command); // sim_scsi_disk_uncorrectable.cpp
    // FORMAT UNIT (sim_scsi_disk_format.cpp).
    void cmd_Format_Unit(SimScsiCommand& command);
    void advance_Format();
    // A running or failed format answers this command itself; false when it does not.
    bool format_Refusal(SimScsiCommand& command);
    bool format_Sense(SimSenseSpec& sense);
    // A MODE SELECT block descriptor for the next format; false when the unit cannot take it.
    bool take_Format_Descriptor(uint64_t blocks, uint32_t blockLength, bool longLba);
    void finish_Format();
    void publish_Format_Status();
    std::vector<uint8_t> supported_Block_Lengths() const; // VPD B4h body

    // Page builders.
    std::vector<uint8_t> vpd_Page(uint8_t page) const;
    std::vector<uint8_t> device_Identification() const;
    std::vector<uint8_t> mode_Page_Policy() const;       // sim_scsi_disk_policies.cpp
    std::vector<uint8_t> concurrent_Ranges_Page() const; // sim_scsi_disk_policies.cpp
    // sim_scsi_disk_capacity.cpp: the vendor page 00h, and the capacity a MODE SELECT block
    // descriptor asks for (false: beyond the medium).
    void vendor_Mode_Page(std::vector<uint8_t>& body, std::vector<uint8_t>& changeable) const;
    bool descriptor_Capacity(const std::vector<uint8_t>& data, size_t at, bool longLba, uint64_t& maxLba) const;
    void build_Mode_Pages();
    ModePage* find_Mode_Page(uint8_t page, uint8_t subpage);
    std::vector<uint8_t> mode_Page_Bytes(const ModePage& page, uint8_t pageControl) const;
    void build_Log_Pages();
    std::vector<uint8_t> log_Page_Bytes(uint8_t page, uint8_t subpage, uint16_t pointer, bool& known,
                                        bool& pointerValid) const;

    // Medium helpers.
    uint32_t medium_Block_Bytes() const;
    void protection_Information(uint64_t lba, const uint8_t* data, uint8_t* pi) const;

    SimScsiDiskConfig config_;
    SimMedium medium_;
    std::vector<CommandEntry> commands_;
    std::vector<ModePage> modePages_;
    std::map<uint16_t, std::vector<SimLogParameter>> logPages_;
    std::map<uint16_t, std::vector<SimLogParameter>> logDefaults_;
    uint8_t exceptionAsc_ = 0, exceptionAscq_ = 0;
    SimPowerState power_ = SimPowerState::active;
    bool unitAttentionPending_ = false;
    uint8_t unitAttentionAsc_ = 0;
    uint8_t unitAttentionAscq_ = 0;
    std::vector<uint8_t> microcode_;
    bool microcodeDeferred_ = false;
    unsigned microcodeActivations_ = 0;
    struct SelfTestResult
    {
        uint8_t code = 0;
        uint8_t result = 0;
        uint8_t number = 0;
        uint64_t failingLba = ~0ULL;
        uint8_t senseKey = 0, asc = 0, ascq = 0;
    };
    bool selfTestRunning_ = false;
    uint8_t selfTestCode_ = 0;
    uint64_t selfTestStartNs_ = 0;
    uint64_t selfTestDurationNs_ = 0;
    std::vector<SelfTestResult> selfTestResults_; // newest first, at most 20
    std::map<uint64_t, uint64_t> furtherDefects_;
    std::vector<uint64_t> reassigned_;
    unsigned sparesLeft_ = 0;
    struct FormatState
    {
        bool running = false;
        bool corrupt = false; // the last format failed: MEDIUM FORMAT CORRUPTED
        uint64_t startNs = 0, durationNs = 0;
        uint32_t pendingBlockLength = 0; // 0: keep
        uint64_t pendingBlocks = 0;      // 0: as many as fit
        uint8_t protectionType = 0, intervalExponent = 0;
        std::vector<uint8_t> pattern;
        std::vector<uint8_t> header; // the last parameter list header
    } format_;
    struct IddState
    {
        bool running = false;
        uint64_t startNs = 0, durationNs = 0;
        uint8_t status = 0;
    } idd_;

  public:
    // The last format's parameter list header, empty before any; true while one runs.
    const std::vector<uint8_t>& last_Format_Header() const { return format_.header; }
    bool format_Running()
    {
        advance_Format();
        return format_.running;
    }
};
