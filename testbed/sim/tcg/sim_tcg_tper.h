#pragma once
// A scripted TCG TPer (TCG Storage Architecture Core Specification 2.01 and 1.0, Opal SSC 2.01,
// Enterprise SSC 1.01, Opalite, Pyrite) behind security protocols 01h and 02h of the simulated
// drives: Level 0 discovery with configurable feature descriptors, ComPacket, Packet and SubPacket
// handling with its own token parser, the session manager (StartSession, SyncSession), the methods
// of the Admin SP and the Locking SP that the library uses, method status codes, and responses that
// report outstanding data a given number of times first. One object per drive; the drive's security
// commands hand it their payloads (IF-SEND, IF-RECV).
//
//   auto tper = std::make_shared<SimTcgTper>(sim_Tcg_Opal_Config("psid-from-the-label"));
//   SimSataDrive drive = sim_Add_Tcg_Sata_Drive(sim.machine(), {"sg0", "sda"}, tper);
//   ... revert_SP(&device, "psid-from-the-label") ...
//   EXPECT_EQ(0u, tper->open_Sessions());
//   EXPECT_EQ(1u, tper->reverts());
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim_tcg_stream.h"

// One Level 0 feature descriptor: code, version and the data behind the 4-byte header.
struct SimTcgFeature
{
    uint16_t code = 0;
    uint8_t version = 1;
    std::vector<uint8_t> data;
    int declaredLength = -1; // the length byte; -1: data.size()
    bool live = false;       // Locking feature: byte 4 follows the TPer's state
};

// Descriptors as the Core and SSC specifications lay them out.
SimTcgFeature sim_Tcg_Tper_Feature(bool sync = true, bool streaming = true, bool comIdManagement = false);
SimTcgFeature sim_Tcg_Locking_Feature();                   // live
SimTcgFeature sim_Tcg_Locking_Feature_Bits(uint8_t byte4); // fixed bits
SimTcgFeature sim_Tcg_Geometry_Feature(bool align, uint32_t logicalBlockSize, uint64_t granularity,
                                       uint64_t lowestAligned);
SimTcgFeature sim_Tcg_Opal2_Feature(uint16_t baseComId, uint16_t comIds = 1, bool rangeCrossing = false,
                                    uint16_t admins = 4, uint16_t users = 8, uint8_t initialPin = 0,
                                    uint8_t revertPin = 0);
SimTcgFeature sim_Tcg_Opal1_Feature(uint16_t baseComId, uint16_t comIds = 1, bool rangeCrossing = false);
SimTcgFeature sim_Tcg_Enterprise_Feature(uint16_t baseComId, uint16_t comIds = 1, bool rangeCrossing = false);
SimTcgFeature sim_Tcg_Opalite_Feature(uint16_t baseComId, uint16_t comIds = 1, uint8_t initialPin = 0,
                                      uint8_t revertPin = 0);
SimTcgFeature sim_Tcg_Pyrite_Feature(uint16_t baseComId, uint16_t comIds = 1, uint8_t initialPin = 0,
                                     uint8_t revertPin = 0);
SimTcgFeature sim_Tcg_Block_Sid_Feature(bool authenticationBlocked, bool valueState, bool hardwareReset);
SimTcgFeature sim_Tcg_Data_Store_Feature(uint16_t maxTables, uint32_t maxTotalSize, uint32_t alignment);
SimTcgFeature sim_Tcg_Single_User_Mode_Feature(uint32_t lockingObjects, bool policy, bool all, bool any);
SimTcgFeature sim_Tcg_Raw_Feature(uint16_t code, uint8_t version, std::vector<uint8_t> data);

// The core the TPer follows: 1.0 names parameters and columns by strings (Enterprise), 2.0 by
// numbers (Opal, Opalite, Pyrite); the Authenticate and Get method UIDs differ too.
enum class SimTcgCore
{
    v1,
    v2,
};

// Method status codes (Core 5.1.5).
namespace SimTcgStatus
{
constexpr uint8_t SUCCESS = 0x00;
constexpr uint8_t NOT_AUTHORIZED = 0x01;
constexpr uint8_t SP_BUSY = 0x03;
constexpr uint8_t SP_FAILED = 0x04;
constexpr uint8_t NO_SESSIONS_AVAILABLE = 0x07;
constexpr uint8_t INVALID_PARAMETER = 0x0C;
constexpr uint8_t TPER_MALFUNCTION = 0x0F;
constexpr uint8_t AUTHORITY_LOCKED_OUT = 0x12;
constexpr uint8_t FAIL = 0x3F;
} // namespace SimTcgStatus

// One locking range (Opal) or band (Enterprise) as its row holds it.
struct SimTcgRange
{
    std::string name;
    std::string commonName;
    uint64_t start = 0;
    uint64_t length = 0;
    bool readLockEnabled = false, writeLockEnabled = false, readLocked = false, writeLocked = false;
    std::vector<uint8_t> lockOnReset = {0};   // reset types: 0 power cycle, 3 programmatic
    unsigned startBytes = 0, lengthBytes = 0; // integer widths in the answer; 0: the shortest
};

struct SimTcgConfig
{
    SimTcgCore core = SimTcgCore::v2;
    bool enterprise = false; // the Enterprise SSC's SPs and authorities (no Revert, no Activate)
    uint16_t majorVersion = 0, minorVersion = 1;
    std::vector<uint8_t> headerVendor; // bytes 16-47 of the Level 0 header
    std::vector<SimTcgFeature> features;
    uint32_t lengthField = 0;                              // Level 0 header bytes 0-3; 0: the descriptors' length
    std::vector<uint16_t> comIds;                          // ComIDs that take IF-SEND on protocol 01h
    std::string msid = "MSID0123456789ABCDEFGHIJKLMNOPQR"; // 32 characters
    std::string psid;                                      // printed on the label; empty: no PSID authority
    std::map<unsigned, std::string> adminSpAdmins;         // Admin1..Admin8 of the Admin SP that are enabled
    unsigned tryLimit = 5;                    // failed authentications before an authority locks out; 0: none
    bool psidGuardsRevertSp = true;           // GetACL(ThisSP, RevertSP) lists the PSID's ACE
    bool getAclSupported = true;              // false: GetACL answers INVALID_PARAMETER
    bool msidReadable = true;                 // false: Get of the MSID's PIN answers NOT_AUTHORIZED
    uint8_t revertStatus = 0;                 // not 0: Revert and RevertSP answer it and change nothing
    bool wrongCredentialAnswersFalse = false; // Authenticate answers SUCCESS with False instead of NOT_AUTHORIZED
    unsigned maxSessions = 1;
    uint32_t firstTperSession = 0x1001;
    bool lockingSpActive = false; // Opal: Manufactured-Inactive until Activate; Enterprise: always
    // Locking SP tables.
    uint8_t lockingInfoVersion = 1, encryptSupport = 1, maxReEncryptions = 0, keysAvailableCfg = 0;
    uint64_t maxRanges = 8;
    unsigned maxRangesBytes = 0; // integer width of MaxRanges in the answer; 0: the shortest
    SimTcgRange globalRange;
    std::vector<SimTcgRange> ranges; // Opal Range1..n / Enterprise Band1..n
    int operatingMode = -1;          // the one-byte security operating mode object; -1: none
    // Every response reports outstanding data this many times before it is handed out.
    unsigned busyReplies = 0;
};

// Presets: an Opal 2 SSD (TPer, Locking, Geometry, Opal 2 at ComID 1000h), an Enterprise SAS
// disk (Enterprise at ComID 07FEh, string names, Locking SP active with one band), Opal 1, Opalite,
// Pyrite and a drive that reports only the maker's C002h ComID.
SimTcgConfig sim_Tcg_Opal_Config(const std::string& psid);
SimTcgConfig sim_Tcg_Enterprise_Config(const std::string& psid);
SimTcgConfig sim_Tcg_Opal1_Config(const std::string& psid);
SimTcgConfig sim_Tcg_Opalite_Config(const std::string& psid);
SimTcgConfig sim_Tcg_Pyrite_Config(const std::string& psid);
SimTcgConfig sim_Tcg_Vendor_ComId_Config(const std::string& psid, uint16_t comId);

// What the TPer did with one method (or session step), oldest first.
struct SimTcgEvent
{
    std::string what; // "StartSession", "Authenticate", "Get", "Revert", "EndSession", ...
    uint64_t invoking = 0;
    uint64_t object = 0; // the authority of Authenticate, the SP of StartSession
    uint8_t status = 0;
    std::string text() const;
};

class SimTcgTper
{
  public:
    explicit SimTcgTper(const SimTcgConfig& config);

    // IF-SEND and IF-RECV of a security protocol (01h or 02h) with its protocol-specific field
    // (the ComID). False: the drive refuses the command (ABRT, INVALID FIELD IN CDB) because the
    // protocol or ComID is not one the TPer takes.
    bool if_Send(uint8_t protocol, uint16_t comId, const std::vector<uint8_t>& data);
    bool if_Recv(uint8_t protocol, uint16_t comId, uint32_t length, std::vector<uint8_t>& data);

    // The media encryption key changes: the drive makes every block unreadable as what it held.
    void on_Rekey(std::function<void(uint64_t key)> rekey) { rekey_ = std::move(rekey); }

    // State.
    const SimTcgConfig& config() const { return config_; }
    size_t open_Sessions() const { return sessions_.size(); }
    unsigned sessions_Started() const { return sessionsStarted_; }
    unsigned reverts() const { return reverts_; } // TPer or Locking SP reverts carried out
    uint64_t media_Key() const { return mediaKey_; }
    std::string sid_Pin() const { return std::string(sidPin_.begin(), sidPin_.end()); }
    void set_Sid_Pin(const std::string& pin) { sidPin_.assign(pin.begin(), pin.end()); }
    bool locking_Sp_Active() const { return lockingSpActive_; }
    bool locking_Enabled() const;
    unsigned failed_Tries(uint64_t authority) const;
    const std::vector<SimTcgEvent>& events() const { return events_; }
    std::string events_Text() const;
    // The next responses report outstanding data this many times before they are handed out
    // (UINT32_MAX: never ready).
    void report_Outstanding(unsigned times) { busyNext_ = times; }
    // Only the answers to this method ("Revert", "EndSession", ...) report outstanding data.
    void report_Outstanding_For(const std::string& what, unsigned times) { busyFor_[what] = times; }
    // Bytes of each IF-SEND payload received, oldest first.
    const std::vector<std::vector<uint8_t>>& received() const { return received_; }

  private:
    struct Session
    {
        uint32_t tperNumber = 0;
        uint32_t hostNumber = 0;
        uint16_t comId = 0;
        uint64_t sp = 0;
        bool write = false;
        std::set<uint64_t> authorities;
    };
    struct Reply
    {
        std::vector<uint8_t> bytes; // the whole ComPacket
        unsigned busy = 0;
    };

    // sim_tcg_discovery.cpp
    std::vector<uint8_t> level_0_Discovery() const;
    // sim_tcg_tper.cpp
    bool com_Id_Valid(uint16_t comId) const;
    void com_Packet(uint16_t comId, const std::vector<uint8_t>& data);
    void stack_Reset(uint16_t comId, const std::vector<uint8_t>& data);
    void queue_Reply(uint16_t comId, uint64_t session, const std::vector<uint8_t>& payload);
    void session_Manager(uint16_t comId, const std::vector<SimTcgItem>& items);
    void start_Session(uint16_t comId, const std::vector<SimTcgItem>& params);
    uint8_t start_Session_Checks(const std::vector<SimTcgItem>& params, Session& session);
    void end_Session(uint64_t number);
    void close_All_Sessions();
    Session* find_Session(uint16_t comId, uint64_t number);
    // sim_tcg_methods.cpp
    std::vector<uint8_t> method(Session& session, const std::vector<SimTcgItem>& items, bool& closeAfter);
    uint8_t authenticate(Session& session, const std::vector<SimTcgItem>& params, SimTcgWriter& result);
    uint8_t get(Session& session, uint64_t invoking, const std::vector<SimTcgItem>& params, SimTcgWriter& result);
    uint8_t get_Acl(Session& session, const std::vector<SimTcgItem>& params, SimTcgWriter& result);
    uint8_t revert(Session& session, uint64_t invoking, bool& closeAfter);
    uint8_t revert_Sp(Session& session, const std::vector<SimTcgItem>& params, bool& closeAfter);
    uint8_t activate(Session& session, uint64_t invoking);
    uint8_t gen_Key(Session& session, uint64_t invoking, const std::vector<SimTcgItem>& params);
    bool credential_Of(const Session& session, uint64_t authority, std::vector<uint8_t>& pin, bool& exists) const;
    void revert_Tper();
    void revert_Locking_Sp(bool keepGlobalRangeKey);
    void rekey();
    // sim_tcg_tables.cpp
    void column(SimTcgWriter& out, unsigned number, const char* name) const;
    void range_Row(const SimTcgRange& range, uint64_t uid, unsigned first, unsigned last, SimTcgWriter& out) const;

    bool names_Are_Numbers() const { return config_.core == SimTcgCore::v2; }
    void event(const std::string& what, uint64_t invoking, uint64_t object, uint8_t status);

    SimTcgConfig config_; // the ranges and bands in it change as the host locks and reverts
    const SimTcgConfig factory_;
    std::function<void(uint64_t)> rekey_;
    std::map<uint64_t, Session> sessions_;                    // by TPer session number << 32 | host session number
    std::map<uint16_t, Reply> replies_;                       // one pending response per ComID
    std::map<uint16_t, std::vector<uint8_t>> comIdResponses_; // protocol 02h answers
    std::vector<uint8_t> sidPin_;
    std::vector<uint8_t> lockingAdmin1Pin_;
    std::map<uint64_t, unsigned> tries_;
    bool lockingSpActive_ = false;
    uint64_t mediaKey_ = 1;
    uint32_t nextTperSession_ = 0;
    unsigned sessionsStarted_ = 0;
    unsigned reverts_ = 0;
    unsigned busyNext_ = 0;
    std::map<std::string, unsigned> busyFor_;
    std::vector<SimTcgEvent> events_;
    std::vector<std::vector<uint8_t>> received_;
};

// A block that stands for what the medium reads as after a key change: not what was written.
std::vector<uint8_t> sim_Tcg_Scrambled_Block(uint64_t key, uint32_t blockBytes);
