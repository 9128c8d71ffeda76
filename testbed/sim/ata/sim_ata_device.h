#pragma once
// A simulated ATA device (ACS-4), byte for byte: IDENTIFY DEVICE built from a configuration,
// the logs, SMART, SCT, the sector commands on a sparse medium, power modes, SET FEATURES,
// DOWNLOAD MICROCODE, TRUSTED SEND/RECEIVE, DATA SET MANAGEMENT, the max-address commands
// (HPA, AMAC, DCO), the security feature set and sanitize, each with the state it changes.
// Every command has one entry in the command table (opcode -> protocol, handler, feature it
// needs); a command the configured drive lacks is answered ABRT (status 51h, error 04h).
// The device sees only task-file registers and data; a SAT layer (sim_sat_layer.h) puts it
// behind a SCSI node.
//
//   SimAtaDriveConfig config = sim_Ata_Drive_Config();
//   config.identity.model = "DREVSIM SSD";
//   config.trim = true;
//   SimSataDrive drive = sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
//   drive.ata.medium().add_Unreadable(1000);
//   drive.ata.faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort().once());
#include "sim_ata_identify.h"
#include "sim_ata_registers.h"
#include "sim_fault_rules.h"
#include "sim_medium.h"
#include "sim_vornake_diagnostics.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// One slot of SMART READ DATA and of READ ATTRIBUTE THRESHOLDS (ACS-4 leaves both vendor specific;
// the layout is the one every drive uses). ID 00h leaves the slot empty.
struct SimSmartAttribute
{
    uint8_t id = 0;
    uint16_t flags = 0; // bit 0 pre-fail, bit 1 on-line collection, ...
    uint8_t current = 100;
    uint8_t worst = 100;
    uint64_t raw = 0; // six raw bytes and the vendor byte, least significant first
};

struct SimSmartThreshold
{
    uint8_t id = 0;
    uint8_t threshold = 0;
};

class SimTcgTper;
class SimVornakeSct;

// One descriptor of the Sector Configuration log (2Fh): the logical sector size it selects and
// the check SET SECTOR CONFIGURATION EXT must carry for it (0 in either: an empty slot).
struct SimAtaSectorConfiguration
{
    uint16_t check = 0;
    uint32_t logicalBytes = 0;
};

// One physical element as GET PHYSICAL ELEMENT STATUS reports it (ACS-5).
struct SimAtaPhysicalElement
{
    uint32_t identifier = 0;
    uint8_t type = 1;               // 01h storage element
    uint8_t health = 1;             // 1-99 in limit ... FFh depopulated
    uint64_t associatedMaxLba = 0;  // the max LBA left once this element is removed
    bool restorationAllowed = true; // RALWD
};

// What the drive is and supports. Everything a test may want to vary is here; the identify
// data, the log directory and the refusals all follow from it.
struct SimAtaDriveConfig
{
    // Model, serial, firmware, WWN, current max LBA, logical size, physical exponent, rotation.
    SimAtaIdentity identity;
    uint64_t nativeMaxLba = 0;     // 0: identity.maxLba (no host protected area)
    uint16_t lowestAlignedLba = 0; // word 209: logical sector offset in the first physical one
    uint8_t formFactor = 2;        // word 168: 2 = 3.5", 3 = 2.5", 6 = M.2 ...
    // Feature sets (identify words 82-87, 119-120, 69, 76, 59, 128, 206, 169).
    bool lba48 = true;        // 48-bit addressing; false: 28-bit only, EXT commands ABRT
    bool dma = true;          // DMA commands (word 49 bit 8, words 63 and 88)
    uint8_t udmaModes = 0x7F; // word 88 supported modes; 0: multiword DMA only
    bool ncq = true;          // READ/WRITE FPDMA QUEUED, word 75/76
    uint8_t queueDepth = 32;
    bool gpl = true;                  // READ/WRITE LOG (DMA) EXT
    bool logDma = true;               // READ/WRITE LOG DMA EXT (word 119 bit 3)
    bool readLogDmaEquivalent = true; // word 76 bit 15
    bool smart = true;
    bool smartEnabled = true; // at power-on
    bool smartSelfTest = true;
    bool smartErrorLog = true;
    bool security = true;
    bool securityEnhancedErase = true;
    uint16_t securityEraseMinutes = 120;
    uint16_t enhancedEraseMinutes = 120;
    bool securityMaximumLevelAllowed = true;
    // What SECURITY ERASE UNIT leaves on every block it overwrites: a normal erase this byte
    // (zeros or ones) over the accessible area, an enhanced erase the maker's pattern over all.
    uint8_t normalEraseByte = 0x00;
    uint8_t enhancedEraseByte = 0x6C;
    // Security capabilities of the identify log's security page (bit 0, bit 7).
    bool encryptAll = false;
    bool restrictedSanitizeOverridesSecurity = false;
    bool writeCache = true;
    bool writeCacheEnabled = true;
    bool readLookAhead = true;
    bool hpa = true;                 // READ NATIVE MAX / SET MAX (ADDRESS EXT)
    bool amac = false;               // ACCESSIBLE MAX ADDRESS CONFIGURATION
    bool dco = true;                 // DEVICE CONFIGURATION OVERLAY
    bool dcoDma = false;             // DCO IDENTIFY/SET DMA (word 69 bit 12)
    bool dcoChecksumInvalid = false; // DCO IDENTIFY data with A5h and a wrong checksum
    bool sanitize = true;
    bool sanitizeCrypto = true;
    bool sanitizeBlockErase = true;
    bool sanitizeOverwrite = true;
    bool sanitizeAntifreeze = true;
    bool sct = true; // SCT command transport (logs E0h/E1h)
    bool sctWriteSame = true;
    bool sctErrorRecovery = true;
    bool sctFeatureControl = true;
    bool sctDataTables = true;
    // The maker's SCT feature codes (D001h low-current spin-up, D002h spread-spectrum clocking)
    // that SCT FEATURE CONTROL answers, with their states; empty on other makers' drives.
    std::map<uint16_t, uint16_t> vendorSctFeatures;
    // The maker's In Drive Diagnostics and power telemetry log B4h (sim_vornake_diagnostics.h).
    SimVornakeIdd idd;
    std::shared_ptr<SimPowerTelemetry> powerTelemetry;
    // The maker's vendor SCT action codes (Orvik drives, sim_vornake_sct.h); null on other drives.
    std::shared_ptr<SimVornakeSct> vornakeSct;
    bool trim = false;              // DATA SET MANAGEMENT with TRIM (word 169 bit 0)
    bool trimReadsZero = true;      // words 69 bits 14 and 5
    uint16_t dsmMaxBlocks = 8;      // word 105
    bool zerosExt = false;          // ZERO EXT (identify log page 03h)
    bool writeUncorrectable = true; // WRITE UNCORRECTABLE EXT
    bool downloadMicrocode = true;
    bool downloadMicrocodeDma = true;                // word 69 bit 8
    bool downloadSegmented = true;                   // mode 03h (word 119 bit 4)
    bool downloadDeferred = true;                    // modes 0Eh/0Fh (identify log page 03h)
    uint32_t microcodeImageBytes = 65536;            // a download is complete at this many bytes
    std::string newFirmware;                         // firmware revision after an activated download ("" keeps it)
    bool trustedComputing = false;                   // TRUSTED SEND/RECEIVE (word 48)
    std::vector<uint8_t> securityProtocols = {0x00}; // listed by TRUSTED RECEIVE protocol 00h
    std::shared_ptr<SimTcgTper> tcg;                 // answers protocols 01h and 02h when listed (sim_tcg_tper.h)
    bool readWriteBuffer = true;                     // READ/WRITE BUFFER (DMA)
    bool readWriteBufferDma = true;                  // word 69 bits 11 and 10
    bool legacyWriteSame = false;   // E9h is the obsolete WRITE SAME (ATA-1, ATA-2), not READ BUFFER DMA
    bool apm = true;                // advanced power management
    bool epc = false;               // extended power conditions (SET FEATURES 4Ah, log 08h)
    bool senseDataReporting = true; // REQUEST SENSE DATA EXT (word 119 bit 6)
    bool senseDataReportingEnabled = false;
    bool setDateTime = true;  // SET DATE & TIME EXT
    bool streaming = false;   // READ/WRITE STREAM (DMA) EXT, CONFIGURE STREAM (word 84 bit 4)
    uint8_t maxMultiple = 16; // READ/WRITE MULTIPLE sectors per block (word 47)
    // Logs listed in the directories, beyond those the features above imply (e.g. 0x24).
    std::set<uint8_t> extraLogs;
    // Commands refused with ABRT whatever the feature flags say.
    std::set<uint8_t> unsupportedCommands;
    // Identify words written last (before the checksum), e.g. {76, 0xFFFF}.
    std::map<unsigned, uint16_t> identifyWords;
    enum class Checksum
    {
        valid,   // word 255 = checksum and A5h
        invalid, // A5h signature with a wrong checksum
        absent,  // word 255 = 0
    };
    Checksum identifyChecksum = Checksum::valid;
    // Device statistics and SMART data.
    uint32_t powerOnHours = 1234;
    uint32_t powerCycles = 56;
    int8_t temperature = 35;             // degrees Celsius
    bool smartThresholdExceeded = false; // SMART RETURN STATUS answers F4h/2Ch
    // SMART data and logs as a test shapes them (sim_ata_device_attributes.cpp).
    std::vector<SimSmartAttribute> smartAttributes; // the thirty slots in order; empty: the drive's own
    std::vector<SimSmartThreshold> smartThresholds; // likewise for READ ATTRIBUTE THRESHOLDS
    std::map<size_t, uint8_t> smartDataBytes;       // SMART READ DATA bytes set last, e.g. {367, 0x1B}
    bool smartDataChecksumBad = false;              // SMART READ DATA with a wrong byte 511
    uint16_t sctStatusVersion = 3;                  // SCT status bytes 0-1
    int sctSmartStatus = -1;                        // bytes 214-215; -1: C24Fh, or 2CF4h when exceeded
    uint16_t sctMinErcTime = 0;                     // bytes 216-217, 100 ms units
    std::map<uint8_t, uint16_t> gplLogPages;        // pages of a log by READ LOG EXT, beside the drive's own
    std::map<uint8_t, uint16_t> smartLogPages;      // the same by SMART READ LOG
    // The maker's KILN logs A6h and C6h (GPL only), each this many pages, with data per feature
    // value 0-3 (sim_ata_kiln_logs.cpp); 0: the drive has neither.
    uint16_t kilnLogPages = 0;
    // Time the long operations take inside the device (moves an installed VirtualClock).
    uint32_t flushMs = 0;
    uint32_t spinUpMs = 0;   // a media access from standby
    uint32_t sanitizeMs = 0; // a sanitize runs this long in the background (0: at once)
    // A background SCT write same (functions 0001h-0003h) writes this many blocks per millisecond
    // (0: it is over at once); sim_ata_device_sct_write_same.cpp.
    uint64_t sctWriteSameBlocksPerMs = 0;
    uint32_t shortSelfTestMs = 0; // 0: a background self-test ends at once
    uint32_t extendedSelfTestMs = 0;
    // Self-test logs and SMART self-test fields (sim_ata_device_selftest.cpp).
    uint16_t extendedSelfTestLogPages = 1; // pages of log 07h, 19 descriptors each
    int extendedPollingMinutes = -1;       // SMART data bytes 373 and 375-376; -1: from extendedSelfTestMs
    // sim_ata_device_zones.cpp and sim_ata_device_extras.cpp.
    enum class Zoned
    {
        none,
        hostAware,   // word 69 ZONED 01b, sequential write preferred zones
        hostManaged, // identify log page 09h, sequential write required zones
    };
    Zoned zoned = Zoned::none;
    uint64_t zoneBlocks = 0x10000;    // logical sectors per zone
    uint32_t conventionalZones = 1;   // the first zones are conventional
    bool dsmXl = false;               // DATA SET MANAGEMENT XL (identify log page 03h bit 50)
    bool removable = false;           // removable media (word 0 bit 7), MEDIA EJECT
    uint16_t internalStatusPages = 0; // pages of the Current Device Internal Status log (24h); 0: none
    // The last pages of data areas 1-3 in the header of logs 24h/25h (sim_ata_internal_status.cpp);
    // all 0: 1, 2 and the last page. The log then reaches the largest of them and of the pages
    // above, beyond the FFFFh pages the directory can tell.
    std::array<uint16_t, 3> internalStatusLastPages = {};
    bool savedInternalStatus = false; // the Saved Device Internal Status log (25h) holds data
    bool securityCompliance = false;  // TRUSTED RECEIVE 00h/0002h: a FIPS 140 compliance descriptor
    // sim_ata_device_sector_config.cpp: log 2Fh by descriptor index (non-empty: SET SECTOR
    // CONFIGURATION EXT); the elements (non-empty: GET PHYSICAL ELEMENT STATUS and REMOVE ELEMENT
    // AND TRUNCATE), RESTORE ELEMENTS AND REBUILD, and the depopulation time the identify log gives.
    std::vector<SimAtaSectorConfiguration> sectorConfigurations;
    std::vector<SimAtaPhysicalElement> physicalElements;
    bool repopulation = false;
    uint64_t depopulationSeconds = 0; // 0: not reported
};

// One zone of a zoned drive (ZAC): type 1 conventional, 2 sequential write required, 3 sequential
// write preferred; condition 0 not write pointer, 1 empty, 2 implicitly open, 3 explicitly open,
// 4 closed, Eh full.
struct SimAtaZone
{
    uint8_t type = 0;
    uint8_t condition = 0;
    uint64_t start = 0;
    uint64_t length = 0;
    uint64_t writePointer = 0;
};

// A SATA hard disk with the defaults above, and an SSD (rotation 1, TRIM, no HPA but AMAC).
SimAtaDriveConfig sim_Ata_Drive_Config(const SimAtaIdentity& identity = SimAtaIdentity());
SimAtaDriveConfig sim_Ata_Ssd_Config();

enum class SimAtaPowerMode
{
    active,  // PM0 (CHECK POWER MODE FFh)
    idle,    // PM1 (80h)
    standby, // PM2 (00h)
    sleep,   // PM3: woken by the next command (a link reset on a real host)
};

// ACS-4 security states SEC1, SEC2, SEC4, SEC5, SEC6 (SEC0 and SEC3 are powered down).
enum class SimAtaSecurityState
{
    disabled,       // SEC1
    disabledFrozen, // SEC2
    locked,         // SEC4
    unlocked,       // SEC5
    unlockedFrozen, // SEC6
};
const char* sim_Ata_Security_State_Name(SimAtaSecurityState state); // "SEC1" ...

// Scripted ATA-level faults, matched in the order added against the task file of every command
// that reaches the device; the first with uses left acts instead of the command.
class SimAtaFault : public SimFaultRule<SimAtaFault, SimAtaTaskFile>
{
  public:
    static SimAtaFault on_Command(uint8_t command);
    // A command with this FEATURE (7:0) (SMART, SET FEATURES, DCO subcommands).
    static SimAtaFault on_Command(uint8_t command, uint8_t feature);
    static SimAtaFault on_Any_Command();
    // Also when(), times(), once() and take_Ms() (sim_fault_rules.h): the command takes this long
    // inside the device.

    // Answers. abort(): status 51h, error 04h, the other registers as sent.
    SimAtaFault& abort();
    // Any error registers, e.g. error(0x51, 0x40) for UNC, error(0x71, 0x04) for a device fault.
    SimAtaFault& error(uint8_t status, uint8_t errorRegister);
    // These exact registers (the command is not run).
    SimAtaFault& outputs(const SimAtaOutputs& registers);
    // The command runs, then its returned registers get this status and error added.
    SimAtaFault& after_Running()
    {
        runs_ = true;
        return *this;
    }
    // The host resets the drive while the command runs: the command is cut short (a SECURITY
    // ERASE UNIT has overwritten the first half of what it erases and keeps its password), the
    // device resets and the registers read the reset signature (status 50h, error 01h, count
    // 01h, LBA 000001h).
    SimAtaFault& reset_During();

    bool matches(const SimAtaTaskFile& taskFile) const { return predicate_Matches(taskFile); }
    bool runs() const { return runs_; }
    bool resets() const { return resets_; }
    bool answers() const { return answers_; }
    const SimAtaOutputs& answer() const { return outputs_; }
    bool whole_Outputs() const { return wholeOutputs_; }

  private:
    bool answers_ = false;
    bool wholeOutputs_ = false;
    bool runs_ = false;
    bool resets_ = false;
    SimAtaOutputs outputs_;
};

using SimAtaFaultList = SimFaultRuleList<SimAtaFault, SimAtaTaskFile>;

// The data phase the host offered for one command.
enum class SimAtaTransfer
{
    none,
    in,  // device to host
    out, // host to device
};

// One command as the transport hands it to the device, and the device's answer.
struct SimAtaCommand
{
    SimAtaTaskFile taskFile;
    uint8_t protocol = SimSatProtocol::NON_DATA; // as the transport asked for it
    SimAtaTransfer transfer = SimAtaTransfer::none;
    uint32_t transferBytes = 0;   // the length of the data phase the host set up
    std::vector<uint8_t> dataOut; // transferBytes bytes for SimAtaTransfer::out
    // Answer.
    SimAtaOutputs outputs;
    std::vector<uint8_t> dataIn; // at most transferBytes
    uint32_t dataOutUsed = 0;
    uint32_t busyMs = 0;
    bool resetDuring = false; // a scripted reset cut the command short
};

// What the device did with one command (its own log, beside the machine's SG_IO log).
struct SimAtaExecuted
{
    SimAtaTaskFile taskFile;
    uint8_t protocol = 0;
    SimAtaTransfer transfer = SimAtaTransfer::none;
    uint32_t transferBytes = 0;
    SimAtaOutputs outputs;
    uint32_t dataBytes = 0;        // bytes moved either way
    bool protocolMismatch = false; // the transport's protocol did not fit the command (answered ABRT)
    bool scripted = false;         // a SimAtaFault answered
    const char* name = "";         // "IDENTIFY DEVICE", ...
    std::string text() const;
};

// "IDENTIFY DEVICE", "SMART", ... or "unknown" for an opcode ACS does not name here.
const char* sim_Ata_Command_Name(uint8_t command);

class SimAtaDevice
{
  public:
    // On the given medium (shared with the SCSI side of a SAT layer), or on one of its own.
    SimAtaDevice(const SimAtaDriveConfig& config, SimMedium& medium);
    explicit SimAtaDevice(const SimAtaDriveConfig& config);
    ~SimAtaDevice();
    SimAtaDevice(const SimAtaDevice&) = delete;
    SimAtaDevice& operator=(const SimAtaDevice&) = delete;

    void execute(SimAtaCommand& command);
    // Power-on (volatile settings lost, security locks again, freezes end) and the resets the
    // SAT protocols 0, 1 and 9 ask for (the device keeps its settings).
    void power_Cycle();
    void reset();

    const SimAtaDriveConfig& config() const { return config_; }
    const char* command_Name(uint8_t opcode) const;
    SimMedium& medium() { return *medium_; }
    SimAtaFaultList& faults() { return faults_; }
    std::vector<SimAtaExecuted> commands() const;
    void clear_Commands();

    // Current IDENTIFY DEVICE data (it follows the state: capacity, security, features).
    std::vector<uint8_t> identify_Data() const;
    uint32_t logical_Sector_Bytes() const { return config_.identity.logicalBlockSize; }

    // State, for tests to set up and inspect.
    SimAtaPowerMode power_Mode() const { return power_; }
    void set_Power_Mode(SimAtaPowerMode mode) { power_ = mode; }
    uint64_t native_Max_Lba() const { return nativeMax_; }
    uint64_t accessible_Max_Lba() const { return accessibleMax_; }
    void set_Accessible_Max_Lba(uint64_t lba);
    SimAtaSecurityState security_State() const { return security_; }
    // Sets a user password (32 bytes, zero padded) and the state: locked or unlocked.
    void set_User_Password(const std::vector<uint8_t>& password, bool locked, bool maximumLevel = false);
    void set_Master_Password(const std::vector<uint8_t>& password, uint16_t identifier);
    void freeze_Security();
    unsigned security_Attempts_Left() const { return unlockAttemptsLeft_; }
    bool smart_Enabled() const { return smartEnabled_; }
    bool write_Cache_Enabled() const { return writeCacheEnabled_; }
    bool read_Look_Ahead_Enabled() const { return lookAheadEnabled_; }
    bool sanitize_In_Progress() const;
    bool sanitize_Frozen() const { return sanitizeFrozen_; }
    bool sanitize_Failed() const { return sanitizeFailed_; }
    // The next sanitize fails when it ends: nothing is erased, SANITIZE STATUS EXT answers ABRT
    // with reason 01h until a sanitize succeeds or the failure is cleared.
    void fail_Next_Sanitize() { failNextSanitize_ = true; }
    // A background SCT write same: running now, and one that stops with extended status 0009h
    // (unrecoverable error) when it reaches this LBA.
    bool sct_Write_Same_Running();
    void fail_Sct_Write_Same_At(uint64_t lba) { sctWriteSameFailAt_ = lba; }
    // The last completed sanitize: 0 none, else its subcommand (11h, 12h, 14h).
    uint16_t last_Sanitize() const { return lastSanitize_; }
    uint8_t udma_Mode_Selected() const { return udmaSelected_; }
    uint8_t multiple_Setting() const { return multiple_; }
    std::string firmware_Revision() const { return firmware_; }
    // Bytes of microcode received since the last activation.
    size_t microcode_Bytes() const { return microcode_.size(); }
    // A log page of the drive's own choosing replaced by these 512 bytes (read through both
    // READ LOG EXT and SMART READ LOG when the log is reachable there).
    void set_Log_Page(uint8_t log, uint16_t page, const std::vector<uint8_t>& data);
    // Off-line data collection (SMART EXECUTE OFF-LINE IMMEDIATE 00h) runs for the time SMART data
    // bytes 364-365 give, over an installed VirtualClock; a command that arrives earlier suspends
    // it, or aborts it when byte 367 bit 2 says so.
    bool offline_Collection_Running() const { return offlineRunning_; }
    uint16_t erc_Timer(uint16_t selection, bool powerOn) const; // 1 read, 2 write; 100 ms units
    // Whether a media access would be refused now (locked, sanitizing), as libata would see it.
    bool media_Access_Refused() const;
    // Self-test history as the logs show it: a result the drive logged earlier (newest last), and
    // a descriptor index log 06h or 07h reports instead of its own (-1 restores the drive's own;
    // one beyond the log plays a drive that misreports it).
    void add_Self_Test_Log_Entry(uint8_t test, uint8_t status, uint64_t failingLba, uint16_t hours);
    void set_Self_Test_Log_Index(uint8_t log, int index);
    bool self_Test_Running() const { return selfTestRunning_ != 0; }
    // Zones, MEDIA EJECT and the internal status logs (sim_ata_device_zones.cpp, _extras.cpp).
    const std::vector<SimAtaZone>& zones();
    bool media_Ejected() const { return ejected_; }
    // The index byte of the SMART self-test log (06h) replaced, whatever the log holds.
    void set_Self_Test_Log_Index(uint8_t index);
    // Generation number of the current internal status data (bumped by each capture).
    uint8_t internal_Status_Generation() const { return internalStatusGeneration_; }
    // The elements as the drive reports them now (sim_ata_device_sector_config.cpp).
    const std::vector<SimAtaPhysicalElement>& physical_Elements() const { return config_.physicalElements; }

  private:
    using Handler = void (SimAtaDevice::*)(SimAtaCommand&);
    enum class Shape
    {
        nonData,
        pioIn,
        pioOut,
        dmaIn,
        dmaOut,
        fpdmaIn,
        fpdmaOut,
        diagnostic,
        byFeature, // the handler decides (SMART, DCO, DOWNLOAD MICROCODE, SET MAX)
    };
    struct CommandEntry
    {
        uint8_t opcode;
        const char* name;
        Shape shape;
        bool ext; // a 48-bit command
        Handler handler;
    };
    void build_Command_Table();
    const CommandEntry* find_Command(uint8_t opcode) const;
    bool supported(uint8_t opcode) const;
    Shape shape_Of(const CommandEntry& entry, const SimAtaTaskFile& taskFile) const;
    bool protocol_Fits(Shape shape, const SimAtaCommand& command) const;
    void record(const SimAtaCommand& command, const char* name, bool mismatch, bool scripted);

    // Answers.
    void abort(SimAtaCommand& command, uint8_t extraError = 0);
    void fail(SimAtaCommand& command, uint8_t error, uint64_t lba);
    void reply(SimAtaCommand& command, std::vector<uint8_t> data);
    bool take_Data(SimAtaCommand& command, size_t bytes, std::vector<uint8_t>& out);
    uint64_t command_Lba(const SimAtaCommand& command, bool ext) const;
    uint32_t sector_Count(const SimAtaCommand& command, bool ext) const;
    bool media_Gate(SimAtaCommand& command);
    void transfer_Sectors(SimAtaCommand& command, uint64_t lba, uint32_t count, bool write);
    void spin_Up(SimAtaCommand& command);
    void update_Background(); // sanitize and self-test progress by the clock
    void interrupt_By_Reset(SimAtaCommand& command);

    // Handlers, by topic (sim_ata_device_*.cpp).
    void cmd_Identify(SimAtaCommand& command);
    void cmd_Identify_Packet(SimAtaCommand& command);
    void cmd_Nop(SimAtaCommand& command);
    void cmd_Read_Write(SimAtaCommand& command);
    void cmd_Fpdma(SimAtaCommand& command);
    void cmd_Verify(SimAtaCommand& command);
    void cmd_Write_Uncorrectable(SimAtaCommand& command);
    void cmd_Zeros(SimAtaCommand& command);
    void cmd_Data_Set_Management(SimAtaCommand& command);
    void cmd_Flush(SimAtaCommand& command);
    void cmd_Power(SimAtaCommand& command);
    void cmd_Check_Power_Mode(SimAtaCommand& command);
    void cmd_Set_Features(SimAtaCommand& command);
    void cmd_Set_Multiple(SimAtaCommand& command);
    void cmd_Diagnostic(SimAtaCommand& command);
    void cmd_Request_Sense(SimAtaCommand& command);
    void cmd_Set_Date_Time(SimAtaCommand& command);
    void cmd_Configure_Stream(SimAtaCommand& command);
    void cmd_Buffer(SimAtaCommand& command);
    void cmd_Download_Microcode(SimAtaCommand& command);
    void cmd_Trusted(SimAtaCommand& command);
    void cmd_Read_Log(SimAtaCommand& command);
    bool kiln_Log(SimAtaCommand& command); // READ LOG EXT of A6h or C6h; false when it is not that
    void cmd_Write_Log(SimAtaCommand& command);
    void cmd_Smart(SimAtaCommand& command);
    void cmd_Security(SimAtaCommand& command);
    void cmd_Sanitize(SimAtaCommand& command);
    void cmd_Read_Native_Max(SimAtaCommand& command);
    void cmd_Set_Max(SimAtaCommand& command);
    void cmd_Accessible_Max(SimAtaCommand& command);
    void cmd_Dco(SimAtaCommand& command);
    void cmd_Legacy_Write_Same(SimAtaCommand& command); // sim_ata_device_write_same.cpp
    // sim_ata_device_zones.cpp and sim_ata_device_extras.cpp.
    void add_Extra_Commands();
    int extra_Supported(uint8_t opcode) const; // -1: not one of them
    void cmd_Zac_In(SimAtaCommand& command);
    void cmd_Zac_Out(SimAtaCommand& command);
    void cmd_Data_Set_Management_Xl(SimAtaCommand& command);
    void cmd_Media_Eject(SimAtaCommand& command);
    std::vector<uint8_t> zoned_Device_Information() const; // identify log page 09h
    uint16_t internal_Status_Pages(uint8_t log) const;     // as the directory tells it
    uint32_t internal_Status_Log_Pages(uint8_t log) const;
    bool internal_Status_Page(uint8_t log, uint16_t page, std::vector<uint8_t>& out) const;
    void capture_Internal_Status();
    std::vector<uint8_t> compliance_Data() const;
    // Sector configuration and depopulation (sim_ata_device_sector_config.cpp).
    void add_Sector_Config_Commands();
    int sector_Config_Supported(uint8_t opcode) const; // -1: not one of them
    void put_Sector_Config_Capabilities(std::vector<uint8_t>& capabilitiesPage) const;
    std::vector<uint8_t> sector_Configuration_Log() const;
    void change_Capacity(uint64_t maxLba);
    void cmd_Set_Sector_Configuration(SimAtaCommand& command);
    void cmd_Get_Physical_Element_Status(SimAtaCommand& command);
    void cmd_Remove_Element_And_Truncate(SimAtaCommand& command);
    void cmd_Restore_Elements_And_Rebuild(SimAtaCommand& command);

    // Data builders.
    std::vector<uint8_t> build_Identify() const;
    std::vector<uint8_t> build_Dco_Identify() const;
    std::vector<uint8_t> smart_Data() const;
    std::vector<uint8_t> smart_Thresholds() const;
    // The test's shaping and the checksum (sim_ata_device_attributes.cpp).
    void finish_Smart_Data(std::vector<uint8_t>& data) const;
    void finish_Smart_Thresholds(std::vector<uint8_t>& data) const;
    void finish_Sct_Status(std::vector<uint8_t>& data) const;
    void start_Offline_Collection();
    void offline_Collection_Meets(); // a command arrives
    // A log page: false when the log or page does not exist for this access (gpl or SMART).
    bool log_Page(uint8_t log, uint16_t page, bool gpl, std::vector<uint8_t>& out) const;
    uint16_t log_Pages(uint8_t log, bool gpl) const;
    std::vector<uint8_t> log_Directory(bool gpl) const;
    std::vector<uint8_t> device_Statistics(uint16_t page) const;
    std::vector<uint8_t> identify_Log(uint16_t page) const;
    std::vector<uint8_t> sct_Status() const;
    std::vector<uint8_t> sct_Temperature_Table() const;
    bool write_Log_Page(SimAtaCommand& command, uint8_t log, uint16_t page, const uint8_t* data, bool gpl);
    bool sct_Command(SimAtaCommand& command, const uint8_t* keyPage);
    bool sct_Data_Out(SimAtaCommand& command, const uint8_t* data, size_t bytes);
    bool sct_Data_In(std::vector<uint8_t>& out, uint32_t pages);
    // Background SCT write same (sim_ata_device_sct_write_same.cpp).
    void start_Sct_Write_Same(uint64_t lba, uint64_t count, std::vector<uint8_t> pattern, bool background);
    void advance_Sct_Write_Same();
    void end_Sct_Write_Same(uint16_t extendedStatus);
    bool sct_Status_Read(const SimAtaTaskFile& taskFile) const;
    void put_Sct_Write_Same_Status(std::vector<uint8_t>& status) const;
    void start_Self_Test(SimAtaCommand& command, uint8_t test);
    // The maker's IDD and power telemetry (sim_vornake_idd_ata.cpp, sim_vornake_power_ata.cpp).
    void start_Idd(SimAtaCommand& command, uint8_t subcommand);
    void finish_Idd();
    bool power_Telemetry_Request(SimAtaCommand& command, uint16_t page, const uint8_t* data);
    void add_Self_Test_Result(uint8_t test, uint8_t status, uint64_t failingLba);
    // A reset ends a background self-test (ACS-4: status 2, interrupted by a reset).
    void interrupt_Self_Test();
    std::vector<uint8_t> self_Test_Log_Page(uint8_t log, uint16_t page) const; // 06h or 07h
    void sanitize_Erase(uint16_t subcommand, uint16_t count, uint32_t pattern);
    bool password_Matches(const uint8_t* block, bool& master) const;

    SimAtaDriveConfig config_;
    std::unique_ptr<SimMedium> ownMedium_;
    SimMedium* medium_;
    SimAtaFaultList faults_;
    std::vector<CommandEntry> commands_;
    mutable std::mutex logMutex_;
    std::vector<SimAtaExecuted> executed_;

    // State.
    SimAtaPowerMode power_ = SimAtaPowerMode::active;
    uint64_t nativeMax_ = 0;  // after DCO: the "real" max the HPA and AMAC see
    uint64_t factoryMax_ = 0; // before DCO
    uint64_t accessibleMax_ = 0;
    uint64_t powerOnMax_ = 0;    // the non-volatile max address (volatile SET MAX is lost)
    uint8_t previousOpcode_ = 0; // SET MAX and ERASE UNIT must follow their partner command
    bool previousOk_ = false;
    bool resetDuringCommand_ = false; // the running command is cut short by a reset
    bool setMaxLocked_ = false;
    bool setMaxFrozen_ = false;
    std::vector<uint8_t> setMaxPassword_;
    bool amaFrozen_ = false;
    bool dcoFrozen_ = false;
    bool dcoChanged_ = false;
    bool factorySmart_ = true, factorySecurity_ = true, factoryHpa_ = true;
    SimAtaSecurityState security_ = SimAtaSecurityState::disabled;
    std::vector<uint8_t> userPassword_;
    std::vector<uint8_t> masterPassword_;
    uint16_t masterIdentifier_ = 0xFFFE;
    bool maximumLevel_ = false;
    unsigned unlockAttemptsLeft_ = 5;
    bool smartEnabled_ = true;
    bool autosave_ = true;
    bool writeCacheEnabled_ = true;
    bool lookAheadEnabled_ = true;
    bool apmEnabled_ = false;
    uint8_t apmLevel_ = 0x80;
    bool epcEnabled_ = false;
    bool senseReportingEnabled_ = false;
    uint8_t udmaSelected_ = 0; // mode number + 1, 0: none
    uint8_t mwdmaSelected_ = 0;
    uint8_t multiple_ = 0;
    uint8_t senseKey_ = 0, senseAsc_ = 0, senseAscq_ = 0; // for REQUEST SENSE DATA EXT
    uint64_t timestampMs_ = 0;
    std::vector<uint8_t> buffer_; // READ/WRITE BUFFER
    std::vector<uint8_t> microcode_;
    bool microcodeDeferred_ = false;
    std::string firmware_;
    std::map<uint8_t, std::vector<uint8_t>> trustedData_;
    // Sanitize.
    bool sanitizeFrozen_ = false;
    bool antifreeze_ = false;
    bool sanitizeFailed_ = false;
    bool sanitizeCompletedOk_ = false;
    uint16_t sanitizeRunning_ = 0; // subcommand while in progress
    uint16_t sanitizeCount_ = 0;
    uint32_t sanitizePattern_ = 0;
    uint64_t sanitizeStartNs_ = 0;
    uint16_t lastSanitize_ = 0;
    // SMART and self-tests.
    uint8_t selfTestStatus_ = 0;  // SMART data byte 363
    uint8_t selfTestRunning_ = 0; // test number (1, 2, 3) while running in the background
    uint64_t selfTestStartNs_ = 0;
    uint32_t selfTestMs_ = 0;
    struct SelfTestResult
    {
        uint8_t test;
        uint8_t status;
        uint16_t hours;
        uint64_t failingLba;
    };
    std::vector<SelfTestResult> selfTests_;   // newest last
    std::map<uint8_t, int> selfTestLogIndex_; // a test's override of the index, by log
    uint8_t offlineStatus_ = 0x82;            // off-line data collection completed without error
    // Logs.
    std::map<uint32_t, std::vector<uint8_t>> customLogs_; // log << 16 | page
    std::map<uint32_t, std::vector<uint8_t>> hostLogs_;   // 80h-9Fh, written by the host
    std::vector<uint8_t> selectiveLog_;                   // log 09h
    // SCT.
    uint16_t sctActionCode_ = 0, sctFunctionCode_ = 0, sctExtendedStatus_ = 0;
    uint16_t ercReadTimer_ = 0, ercWriteTimer_ = 0;     // 100 ms units; 0 = disabled
    uint16_t ercReadPowerOn_ = 0, ercWritePowerOn_ = 0; // the values a power cycle restores
    bool offlineRunning_ = false;
    uint64_t offlineStartNs_ = 0;
    uint16_t sctWriteCacheState_ = 1, sctReorderState_ = 1, sctTempInterval_ = 1;
    uint16_t sctPendingTable_ = 0; // a table read is expected on E1h
    struct SctWriteSame
    {
        bool pending = false;
        uint64_t lba = 0, count = 0, patternSectors = 0;
        uint16_t function = 0;
    } sctWriteSame_;
    struct SctBackground
    {
        bool running = false;
        uint64_t first = 0, end = 0, applied = 0; // applied: LBAs written so far
        uint64_t startNs = 0;
        std::vector<uint8_t> pattern; // one or more logical sectors
    } sctBackground_;
    uint64_t sctWriteSameFailAt_ = UINT64_MAX;
    bool failNextSanitize_ = false;
    bool sanitizeWillFail_ = false;
    struct NcqError
    {
        bool valid = false;
        uint8_t tag = 0, status = 0, error = 0, device = 0;
        uint64_t lba = 0;
        uint16_t count = 0;
    } ncqError_; // log 10h
    // Counters for the statistics log.
    uint64_t sectorsRead_ = 0, sectorsWritten_ = 0, readCommands_ = 0, writeCommands_ = 0;
    uint64_t uncorrectableErrors_ = 0;
    unsigned commandsSincePowerOn_ = 0;
    // Zones, media, internal status.
    std::vector<SimAtaZone> zones_;
    bool ejected_ = false;
    uint8_t internalStatusGeneration_ = 1;
    uint64_t populatedMaxLba_ = 0; // the max LBA before the first depopulation (0: none)
};
