#pragma once
// A simulated NVMe controller (NVMe base 2.0, NVM command set 1.0) and its
// namespaces, as the Linux NVMe driver shows them: /dev/nvmeN for the controller, /dev/nvmeNnM for
// each namespace, /sys/class/nvme/nvmeN and /sys/block/nvmeNnM, and the register BAR in
// resource0. Build one with SimMachine::add_Nvme_Controller:
//
//   ScopedSimMachine sim;
//   SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
//   config.namespaces[0].formatIndex = 2;                     // 4096-byte blocks
//   SimNvmeController& nvme = sim->add_Nvme_Controller(config);
//   nvme.faults().add(SimNvmeFault::on_Admin(0x06).status(SimNvmeStatus::INVALID_FIELD).once());
//   ... raw ioctls through get_Os_Interface(), or library code ...
//   EXPECT_EQ(sim->log().last().nvme.opcode(), 0x06) << sim->log().text();
//
// Admin: Identify (CNS 00h, 01h, 02h, 03h), Get Log Page (00h, 01h, 02h, 03h, 05h, 06h, 16h, 81h;
// the maker's C4h, CBh, CFh when configured),
// Get and Set Features, Abort, Device Self-test, Format NVM, Sanitize, Firmware Image Download and
// Commit, Security Send and Receive. NVM: Flush, Write, Read, Write Uncorrectable, Compare, Write
// Zeroes, Dataset Management, Verify, on a sparse medium per namespace, and the reservation
// commands (Register, Report, Acquire, Release) when ONCS bit 5 says so. Self-test and sanitize run in the
// background against the installed clock (a test's VirtualClock), so their progress moves as the
// test moves time.
#include "sim_medium.h"
#include "sim_nvme_command.h"
#include "sim_nvme_faults.h"
#include "sim_nvme_telemetry.h"

#include <array>
#include <utility>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SimFakeRoot;
class SimTcgTper;

// One LBA format of a namespace (LBAF entry): metadata bytes per block, LBA data size as a power
// of two (9: 512 bytes, 12: 4096 bytes), relative performance.
struct SimNvmeLbaFormat
{
    SimNvmeLbaFormat(uint16_t metadata = 0, uint8_t dataSizeShift = 9, uint8_t performance = 0)
        : metadataBytes(metadata), lbaDataSizeShift(dataSizeShift), relativePerformance(performance)
    {
    }
    uint16_t metadataBytes = 0;      // MS
    uint8_t lbaDataSizeShift = 9;    // LBADS
    uint8_t relativePerformance = 0; // RP
};

// The formats a namespace offers by default: 512, 512+8, 4096, 4096+8, 4096+64.
std::vector<SimNvmeLbaFormat> sim_Nvme_Default_Lba_Formats();

struct SimNvmeNamespaceConfig
{
    uint32_t nsid = 1;
    uint64_t size = 1953525168;                                                // NSZE, in blocks of the current format
    uint64_t capacity = 0;                                                     // NCAP; 0: NSZE
    uint64_t utilization = 0;                                                  // NUSE; 0: NCAP
    std::vector<SimNvmeLbaFormat> lbaFormats = sim_Nvme_Default_Lba_Formats(); // NLBAF = size - 1
    uint8_t formatIndex = 0;                                                   // FLBAS bits 3:0 and 6:5
    bool metadataAtEndOfLba = false;       // FLBAS bit 4: extended LBAs (data and metadata together)
    uint8_t metadataCapabilities = 0x03;   // MC: extended LBAs and a separate buffer
    uint8_t protectionCapabilities = 0x1F; // DPC: types 1, 2, 3, in the first or last 8 bytes
    uint8_t protectionSettings = 0;        // DPS
    uint8_t features = 0;                  // NSFEAT (bit 2: DULBE may be set)
    uint8_t deallocateFeatures = 0x01;     // DLFEAT: deallocated blocks read as zeros
    uint8_t reservationCapabilities = 0;   // RESCAP: bit 0 persist through power loss, 1-6 the types
    uint16_t enduranceGroupId = 0;         // ENDGID; 0: none
    std::array<uint8_t, 8> eui64 = {{0x00, 0x25, 0x38, 0x5A, 0x01, 0x02, 0x03, 0x01}};
    std::array<uint8_t, 16> nguid = {
        {0x00, 0x25, 0x38, 0x5A, 0x91, 0xB0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0x01}};

    // Bytes of the current format.
    uint32_t lba_Data_Bytes() const;
    uint16_t metadata_Bytes() const;
};

SimNvmeNamespaceConfig sim_Nvme_Namespace_Config(uint32_t nsid = 1, uint64_t blocks = 1953525168,
                                                 uint8_t formatIndex = 0);

// Rotational media of an endurance group (log page 16h), for the endurance groups the
// namespaces name when CTRATT bit 4 is set.
struct SimNvmeRotationalMedia
{
    bool present = false;
    uint16_t actuators = 1;       // NUMA
    uint16_t rotationRate = 7200; // NRS, revolutions per minute
    uint32_t spinUps = 0;         // SPINC
    uint32_t failedSpinUps = 0;   // FSPINC
    uint32_t loads = 0;           // LDC
    uint32_t failedLoads = 0;     // FLDC
};

// One host registered for a namespace's reservation.
struct SimNvmeRegistrant
{
    uint16_t controllerId = 0;
    uint64_t hostId = 0;
    uint64_t key = 0;
};

// A namespace's reservation: its registrants, which one holds it (all of them for the
// all-registrants types) and of which type (RTYPE, 0: none).
struct SimNvmeReservation
{
    uint32_t generation = 0;
    uint8_t type = 0;
    int holder = -1; // index in registrants
    std::vector<SimNvmeRegistrant> registrants;
};

// SMART / Health Information values (log page 02h). The read and write counters start here and
// grow as the simulated commands move data.
struct SimNvmeHealth
{
    uint8_t criticalWarning = 0;
    uint16_t compositeTemperatureKelvin = 310;
    uint8_t availableSpare = 100;
    uint8_t availableSpareThreshold = 10;
    uint8_t percentageUsed = 3;
    uint8_t enduranceGroupWarning = 0;
    uint64_t dataUnitsRead = 0; // thousands of 512-byte units
    uint64_t dataUnitsWritten = 0;
    uint64_t hostReadCommands = 0;
    uint64_t hostWriteCommands = 0;
    uint64_t controllerBusyMinutes = 0;
    uint64_t powerCycles = 42;
    uint64_t powerOnHours = 1234;
    uint64_t unsafeShutdowns = 3;
    uint64_t mediaErrors = 0;
    uint64_t errorLogEntries = 0; // grows with every failed command
    uint32_t warningTemperatureMinutes = 0;
    uint32_t criticalTemperatureMinutes = 0;
    std::array<uint16_t, 8> temperatureSensorsKelvin = {{311, 305, 0, 0, 0, 0, 0, 0}};
    uint32_t thermalTransitions[2] = {0, 0};
    uint32_t thermalSeconds[2] = {0, 0};
    // Upper halves of the 16-byte counters above (0 for what drives reach in practice).
    uint64_t dataUnitsReadUpper = 0;
    uint64_t dataUnitsWrittenUpper = 0;
    uint64_t hostReadCommandsUpper = 0;
    uint64_t hostWriteCommandsUpper = 0;
    uint64_t powerOnHoursUpper = 0;
};

// The Host Memory Buffer (feature 0Dh) as the host driver set it up: HSIZE in memory pages, the
// descriptor list address and entry count, EHM. Only controllers with HMPRE have the feature.
struct SimNvmeHostMemoryBuffer
{
    bool enabled = true;
    uint32_t sizePages = 0;
    uint64_t descriptorListAddress = 0;
    uint32_t descriptorEntries = 0;
};

// The maker's vendor logs (sim_nvme_logs_maker.cpp), answered only when `present`.
struct SimNvmeMakerLogs
{
    bool present = false;
    // C4h extended SMART: version, then up to 42 attributes of (id, value).
    uint16_t extSmartVersion = 2;
    std::vector<std::pair<uint8_t, uint64_t>> extSmartAttributes;
    // CFh super-capacitor and DRAM: temperatures in kelvin.
    uint16_t superCapCurrentKelvin = 0;
    uint16_t superCapMaxKelvin = 0;
    // CBh PCIe statistics: the 18 counters at bytes 4, 8, ... 72.
    std::array<uint32_t, 18> pcieCounters = {};
    // C5h supported logs (sim_nvme_maker_supported_logs.cpp): identifier, signature, version of
    // each; the count as reported (-1: the entries').
    std::vector<std::array<uint32_t, 3>> supportedLogs;
    int64_t supportedLogsCount = -1;
};
std::vector<uint8_t> sim_Nvme_Maker_Supported_Logs(const SimNvmeMakerLogs& maker);

struct SimNvmeControllerConfig
{
    unsigned instance = 0; // nvme<instance>
    // The PCI function (vendor and subsystem vendor are VID and SSVID).
    std::string pciPath = "pci0000:00/0000:00:03.0";
    uint16_t pciDevice = 0x0010;
    uint8_t pciRevision = 0x02;
    uint16_t pciSubsystemDevice = 0x1100;

    // Identify Controller.
    uint16_t vid = 0x1B36;
    uint16_t ssvid = 0x1AF4;
    std::string serial = "SIMNVME0000000001";
    std::string model = "DrevSim NVMe SSD";
    std::string firmware = "1.0";        // FR, the image in slot 1
    std::vector<std::string> otherSlots; // revisions already in slots 2, 3, ... (empty: none)
    uint32_t ieeeOui = 0x525400;         // written least significant byte first
    uint16_t cntlid = 1;
    uint32_t version = 0x00020000; // VER and the VS register: 2.0.0
    uint8_t mdts = 5;              // 2^5 pages of 4 KiB: 128 KiB per command
    uint16_t oacs = 0x0017;        // security, format, firmware, self-test
    uint16_t oncs = 0x009F;        // compare, write uncorrectable, DSM, write zeroes, save/select, verify
    uint8_t frmw = 0x16;           // 3 slots, slot 1 writable, activation without reset
    uint8_t lpa = 0x06;            // commands supported and effects, extended data (bit 0 SMART per
                                   // namespace, bit 5 supported log pages)
    uint32_t ctratt = 0;           // CTRATT (bit 4: endurance groups)
    uint8_t elpe = 63;             // error log entries - 1
    uint8_t npss = 0;
    uint16_t wctemp = 343;
    uint16_t cctemp = 353;
    uint32_t sanicap = 0x00000007; // crypto erase, block erase, overwrite
    uint16_t edstt = 10;           // extended self-test minutes
    uint8_t dsto = 0x01;           // one self-test at a time
    uint8_t fwug = 0x00;
    uint8_t fna = 0x04; // crypto erase as part of a format
    uint8_t vwc = 0x07; // volatile write cache, flush of all namespaces
    uint8_t sqes = 0x66;
    uint8_t cqes = 0x44;
    uint32_t nn = 0;    // 0: the highest configured namespace identifier
    uint32_t hmpre = 0; // host memory buffer preferred and minimum size, 4 KiB units (0: none)
    uint32_t hmmin = 0;
    uint16_t nsetidmax = 0;
    uint16_t endgidmax = 0;
    uint32_t pels = 0;    // persistent event log size, 64 KiB units
    uint64_t tnvmcap = 0; // 0: the namespaces' bytes
    std::string subnqn;   // empty: made from the serial number
    std::vector<SimNvmeNamespaceConfig> namespaces = {SimNvmeNamespaceConfig()};

    SimNvmeHealth health;
    SimNvmeRotationalMedia rotationalMedia;
    SimNvmeHostMemoryBuffer hostMemoryBuffer;
    SimNvmeMakerLogs makerLogs;
    // Further log pages given whole, by identifier (e.g. a header-sized log for a size test).
    std::map<uint8_t, std::vector<uint8_t>> wholeLogs;
    // Telemetry logs 07h and 08h (sim_nvme_telemetry.h; LPA bit 3 tells of them); null: none.
    std::shared_ptr<SimNvmeTelemetry> telemetry;
    uint64_t hostId = 0x0102030405060708ULL; // the host identifier this host registers with

    // Behaviour.
    uint32_t shortSelfTestSeconds = 120;
    uint32_t extendedSelfTestSeconds = 0; // how long an extended test runs; 0: EDSTT minutes
    uint32_t overwriteSeconds = 3600;     // sanitize durations (also the estimates in log 81h)
    uint32_t blockEraseSeconds = 120;
    uint32_t cryptoEraseSeconds = 10;
    uint32_t formatMs = 0; // time a Format NVM command takes
    // Seconds a format goes on after Format NVM completed; above 0 the namespace reports FPI
    // (supported, the percentage remaining counting down).
    uint32_t formatProgressSeconds = 0;
    std::string downloadedFirmware = "2.0"; // the revision of an image that is downloaded and committed
    // Status of an immediate activation (commit action 3) when FRMW bit 4 is clear; the image
    // then becomes active at the next reset.
    uint16_t activationResetStatus = SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET;
    std::vector<uint8_t> securityProtocols = {0x00, 0x01}; // besides 00h, each keeps what was sent
    std::shared_ptr<SimTcgTper> tcg;                       // answers protocols 01h and 02h when listed (sim_tcg_tper.h)
    bool doNotRetry = false;                               // set DNR on errors that would fail again
    // Registers.
    uint16_t maxQueueEntries = 1023; // CAP.MQES (0-based)
    uint8_t readyTimeout = 20;       // CAP.TO, 500 ms units
    bool subsystemReset = true;      // CAP.NSSRS: NVME_IOCTL_SUBSYS_RESET works
    uint32_t barBytes = 16384;
    // resource0 also in the controller's folder, where "/sys/block/nvmeXnY/device/resource0" finds it.
    bool barInControllerFolder = true;
};

SimNvmeControllerConfig sim_Nvme_Controller_Config();

// What the next device self-test finds (log 06h result entry). By default a test passes unless a
// namespace it covers has unreadable blocks (then: result 7, segment 2, the first such LBA).
struct SimNvmeSelfTestOutcome
{
    uint8_t result = 0; // 0 no error, 5 fatal, 6 failed segment unknown, 7 failed segments...
    uint8_t segment = 0;
    bool nsidValid = false;
    uint32_t nsid = 0;
    bool lbaValid = false;
    uint64_t failingLba = 0;
    bool statusValid = false;
    uint8_t statusCodeType = 0;
    uint8_t statusCode = 0;
};

// One namespace as it is now (Format NVM changes its format and size).
struct SimNvmeNamespace
{
    SimNvmeNamespaceConfig config;
    std::unique_ptr<SimMedium> medium;
    std::string node;     // "/dev/nvme0n1"
    std::string sysfsDir; // ".../nvme/nvme0/nvme0n1"
};

class SimNvmeController
{
  public:
    explicit SimNvmeController(const SimNvmeControllerConfig& config);
    ~SimNvmeController();
    SimNvmeController(const SimNvmeController&) = delete;
    SimNvmeController& operator=(const SimNvmeController&) = delete;

    const SimNvmeControllerConfig& config() const { return config_; }
    SimNvmeFaultList& faults() { return faults_; }
    SimNvmeHealth& health() { return health_; }

    // Namespaces (throws std::logic_error for an unknown one).
    bool has_Namespace(uint32_t nsid) const;
    SimNvmeNamespace& name_Space(uint32_t nsid);
    SimMedium& medium(uint32_t nsid) { return *name_Space(nsid).medium; }
    std::vector<uint32_t> namespace_Ids() const;
    uint32_t namespace_Count_Limit() const; // NN

    // Machine paths.
    const std::string& controller_Node() const { return controllerNode_; }
    const std::string& sysfs_Dir() const { return sysfsDir_; }

    // State.
    std::string active_Firmware() const;
    uint8_t active_Slot() const { return activeSlot_; }
    const std::vector<int>& resets() const { return resets_; } // 1 controller, 2 subsystem
    bool self_Test_Running();
    bool sanitize_Running();
    void set_Next_Self_Test_Outcome(const SimNvmeSelfTestOutcome& outcome);
    // A 28-byte result entry the log shows as the newest (e.g. one whose status is Fh, unused).
    void add_Self_Test_Log_Entry(const std::vector<uint8_t>& entry);
    // The next sanitize fails when it ends (sanitize status 3, controller in failure mode).
    void fail_Next_Sanitize() { failNextSanitize_ = true; }
    // A self-test stays in progress, whatever the clock says, until release_Self_Test.
    void hold_Self_Test() { holdSelfTest_ = true; }
    void release_Self_Test() { holdSelfTest_ = false; }
    // Sanitize operations stay in progress, whatever the clock says, until end_Sanitize.
    void hold_Sanitize() { holdSanitize_ = true; }
    void end_Sanitize();
    // The next Sanitize command is refused with this status field; no sanitize starts.
    void refuse_Next_Sanitize(uint16_t statusField) { refuseSanitizeStatus_ = statusField; }
    // Reservations as other hosts or controllers made them.
    SimNvmeReservation& reservation(uint32_t nsid);
    void add_Registrant(uint32_t nsid, const SimNvmeRegistrant& registrant);
    // What Security Send delivered last, per protocol.
    std::vector<uint8_t> security_Data(uint8_t protocol) const;

    // The register BAR as resource0 holds it (CAP, VS, CC, CSTS, AQA, ...; little-endian).
    std::vector<uint8_t> registers() const;

    // Used by the nodes and the builder.
    // Runs one command: a scripted fault first, else the controller. Returns false with `error`
    // when the ioctl itself fails (nothing reached the controller, or the kernel gave up on it).
    bool submit(const std::string& node, unsigned long request, SimNvmeCommand& command, int& error);
    // A scripted errno for an ioctl that carries no command; false when none applies.
    bool ioctl_Fault(const std::string& node, unsigned long request, int& error);
    // Controller level reset (NVME_IOCTL_RESET) or NVM subsystem reset.
    void reset(bool subsystem);
    uint16_t next_Command_Id() { return ++commandId_; }
    void attach(SimFakeRoot* root, const std::string& controllerNode, const std::string& sysfsDir,
                std::vector<std::string> barFiles);
    void set_Namespace_Place(uint32_t nsid, const std::string& node, const std::string& sysfsDir);
    // Shared by the controller node and the namespace nodes: one command at a time.
    std::mutex& command_Lock() { return commandLock_; }

  private:
    struct Feature
    {
        uint32_t current = 0;
        uint32_t saved = 0;
        uint32_t defaults = 0;
        bool hasSaved = false;
    };
    struct SelfTest
    {
        bool running = false;
        uint8_t code = 0;
        uint32_t nsid = 0;
        uint64_t startNs = 0;
        uint64_t durationNs = 0;
    };
    struct Sanitize
    {
        bool running = false;
        bool failureMode = false;
        bool failedWithUnrestrictedExit = false;
        uint8_t action = 0;
        uint32_t cdw10 = 0;
        uint32_t pattern = 0;
        uint64_t startNs = 0;
        uint64_t durationNs = 0;
        uint16_t status = 0; // SSTAT
        uint16_t progress = 0xFFFF;
        bool deallocatedDespiteRequest = false; // No-Deallocate asked, NDI and NODRM set: SSTAT 4
    };

    void execute(SimNvmeCommand& command);
    void execute_Admin(SimNvmeCommand& command);
    void execute_Io(SimNvmeCommand& command);
    void log_Error(const SimNvmeCommand& command);
    void advance_Background();
    uint16_t with_Dnr(uint16_t status) const;

    // sim_nvme_identify.cpp
    void identify(SimNvmeCommand& command);
    std::vector<uint8_t> identify_Controller() const;
    std::vector<uint8_t> identify_Namespace(const SimNvmeNamespace& ns) const;
    uint8_t format_Progress_Indicator() const; // FPI
    // sim_nvme_logs.cpp
    void get_Log_Page(SimNvmeCommand& command);
    std::vector<uint8_t> smart_Log();
    std::vector<uint8_t> error_Log() const;
    std::vector<uint8_t> firmware_Log() const;
    std::vector<uint8_t> effects_Log() const;
    std::vector<uint8_t> self_Test_Log();
    std::vector<uint8_t> sanitize_Log();
    std::vector<uint8_t> supported_Log_Pages_Log() const;
    bool rotational_Media_Log(uint16_t enduranceGroup, std::vector<uint8_t>& log) const;
    // sim_nvme_features.cpp
    void init_Features();
    void get_Features(SimNvmeCommand& command);
    void set_Features(SimNvmeCommand& command);
    bool feature_Key(const SimNvmeCommand& command, uint32_t& key, uint16_t& status) const;
    void revert_Features();
    bool host_Identifier(SimNvmeCommand& command);                // sim_nvme_info_host_id.cpp
    bool host_Memory_Buffer(SimNvmeCommand& command, bool set);   // sim_nvme_features_hmb.cpp
    bool maker_Log(uint8_t lid, std::vector<uint8_t>& log) const; // sim_nvme_logs_maker.cpp
    void telemetry_Log(SimNvmeCommand& command, uint8_t lid, uint64_t offset,
                       uint64_t dwords); // sim_nvme_telemetry.cpp
    // sim_nvme_maintenance.cpp
    void device_Self_Test(SimNvmeCommand& command);
    void finish_Self_Test(uint8_t result);
    void format_Nvm(SimNvmeCommand& command);
    void sanitize(SimNvmeCommand& command);
    void finish_Sanitize();
    // sim_nvme_firmware.cpp
    void firmware_Download(SimNvmeCommand& command);
    void firmware_Commit(SimNvmeCommand& command);
    void activate_Pending_Firmware();
    void security_Send(SimNvmeCommand& command);
    void security_Receive(SimNvmeCommand& command);
    // sim_nvme_reservations.cpp
    void reservation_Command(SimNvmeCommand& command);
    void reservation_Register(SimNvmeCommand& command, SimNvmeReservation& reservation, uint32_t nsid);
    void reservation_Acquire(SimNvmeCommand& command, SimNvmeReservation& reservation);
    void reservation_Release(SimNvmeCommand& command, SimNvmeReservation& reservation);
    void reservation_Report(SimNvmeCommand& command, const SimNvmeReservation& reservation, uint32_t nsid);
    int own_Registration(const SimNvmeReservation& reservation) const;
    bool persist_Through_Power_Loss(uint32_t nsid) const; // sim_nvme_features.cpp
    void set_Persist_Through_Power_Loss(uint32_t nsid, bool on);
    // sim_nvme_io.cpp
    void read_Write(SimNvmeCommand& command);
    void flush(SimNvmeCommand& command);
    void dataset_Management(SimNvmeCommand& command);
    SimNvmeNamespace* io_Namespace(SimNvmeCommand& command);

    void write_Bar();
    void write_Namespace_Sysfs(const SimNvmeNamespace& ns);

    SimNvmeControllerConfig config_;
    SimNvmeHealth health_;
    SimNvmeFaultList faults_;
    std::map<uint32_t, SimNvmeNamespace> namespaces_;
    std::map<uint32_t, Feature> features_;
    std::deque<std::vector<uint8_t>> errors_; // 64-byte entries, newest first
    uint64_t errorCount_ = 0;
    uint64_t bytesRead_ = 0;
    uint64_t bytesWritten_ = 0;
    SelfTest selfTest_;
    std::deque<std::vector<uint8_t>> selfTestResults_; // 28-byte entries, newest first
    bool hasOutcome_ = false;
    SimNvmeSelfTestOutcome outcome_;
    Sanitize sanitize_;
    bool formatStarted_ = false; // a Format NVM ran, at formatStartNs_ (for FPI)
    uint64_t formatStartNs_ = 0;
    bool failNextSanitize_ = false;
    bool holdSanitize_ = false;
    bool holdSelfTest_ = false;
    uint16_t refuseSanitizeStatus_ = 0;
    std::map<uint32_t, SimNvmeReservation> reservations_;
    bool globalDataErased_ = true;   // nothing written since manufacture
    std::vector<std::string> slots_; // firmware revision per slot (index 0: slot 1)
    uint8_t activeSlot_ = 1;
    uint8_t pendingSlot_ = 0;
    std::vector<uint8_t> image_; // firmware image downloaded so far
    bool imageHasGap_ = false;
    std::map<uint8_t, std::vector<uint8_t>> security_;
    std::vector<int> resets_;
    uint16_t commandId_ = 0;
    bool nssrOccurred_ = false;
    SimFakeRoot* root_ = nullptr;
    std::string controllerNode_;
    std::string sysfsDir_;
    std::vector<std::string> barFiles_;
    std::mutex commandLock_;
};
