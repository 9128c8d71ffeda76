// revert and revert_SP on simulated Opal SATA, SAS and NVMe drives and an Enterprise SAS disk:
// SUCCESS only when the drive answered the revert with status 0, and then no block reads back what
// was written, to the last LBA; a wrong PSID leaves data and drive state as they were and no
// session open; every row of the failure table.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "memory_safety.h"
#include "revert.h"
#include "revertSP.h"
#include "standardOperations_TCG.h"
#include "tcg_base_operations.h"
#include "tcg_sim_fixture.h"

namespace
{
const std::string PSID = "PSID0LABEL0123456789ABCDEFGHIJKL"; // 32 characters, as on a label
const std::string OWNER_SID = "owner-chosen-sid";
// The TPer counts failed tries per authority. Asking with this value tells how often the PSID
// itself was presented and refused.
constexpr uint64_t PSID_AUTHORITY = 0x000000090001FF01ULL;

enum class Flow
{
    revertPsid, // revert with the PSID authority
    revertSp,   // revert_SP
};

const char* flow_Name(Flow flow)
{
    return flow == Flow::revertPsid ? "revert PSID" : "revert_SP";
}

// Lets one test body drive both entry points with the same device and PSID. The nullptr passed to
// revert is its optional locking flag, which the tests that care about it pass themselves.
eReturnValues run(Flow flow, tDevice* device, const std::string& psid)
{
    return flow == Flow::revertPsid ? revert(device, TCG_REVERT_PSID, psid.c_str(), nullptr)
                                    : revert_SP(device, psid.c_str());
}

// An Opal drive in use: the owner took ownership (SID changed) and activated locking.
SimTcgConfig owned_Opal()
{
    // Returns a fresh config by value, so a test or table row may change its copy without
    // affecting the next one. The SID itself is not changed here; open_Owned does that once the
    // drive is open.
    SimTcgConfig config = sim_Tcg_Opal_Config(PSID);
    config.lockingSpActive = true;
    return config;
}

// Adds to the shared fixture a drive already in its owner's hands, the check that nothing changed,
// and lookups in the TPer's event list.
class TcgRevert : public TcgSimFixture
{
  protected:
    // Returns void because ASSERT_TRUE can only be used in a void function. The tests call it once
    // per pass of their loops, and their exact counts (one revert, one failed try) rely on each
    // call starting with a new TPer.
    void open_Owned(TcgDriveKind kind, const SimTcgConfig& config = owned_Opal())
    {
        open_Drive(kind, config);
        // The SID must differ from the MSID before the revert. Otherwise the later check that it
        // went back to the MSID would hold even if the drive had done nothing.
        tper->set_Sid_Pin(OWNER_SID);
        write_Probes();
        // Shows that the probes were readable beforehand, so that finding them gone later can be
        // put down to the revert.
        ASSERT_TRUE(probes_Intact());
    }

    // The drive's state is what it was before a failed attempt: data, SID, locking, no session.
    void expect_Untouched(const std::string& why)
    {
        // Puts the caller's reason into each failure message below, since the line numbers alone
        // would point into this helper and not to the case that failed.
        SCOPED_TRACE(why);
        EXPECT_TRUE(probes_Intact());
        EXPECT_EQ(OWNER_SID, tper->sid_Pin());
        EXPECT_EQ(0u, tper->reverts());
        EXPECT_EQ(0u, tper->open_Sessions()) << tper->events_Text();
    }

    // Compares the whole name, so "Revert" does not match an event named "RevertSP".
    bool tper_Did(const std::string& what) const
    {
        for (const SimTcgEvent& e : tper->events())
            if (e.what == what)
                return true;
        return false;
    }

    // The order in which the TPer saw these methods, by first appearance.
    size_t first_Index(const std::string& what) const
    {
        // A method that never appeared gets the size of the list, one past the last index. With
        // events {A, B}, A gives 0, B gives 1 and a missing C gives 2, so "A before B" fails when
        // A is absent.
        const auto& events = tper->events();
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].what == what)
                return i;
        return events.size();
    }

    // Asks through the host library's own Level 0 Discovery, while tper->locking_Enabled() looks
    // straight into the simulator. Checking both shows that the state changed and that a host can
    // see it.
    bool discovery_Reports_Locking_Enabled()
    {
        tcgDeviceRecord record;
        // Cleared first so that a failed discovery yields false here and not leftover stack
        // contents.
        memset(&record, 0, sizeof(record));
        EXPECT_EQ(SUCCESS, perform_Level_0_Discovery(device.get(), &record));
        return record.locking.lockingEnabled;
    }
};

TEST_F(TcgRevert, PsidRevertsEveryDriveAndItsDataIsGoneToTheLastLba)
{
    for (TcgDriveKind kind : tcg_All_Drive_Kinds())
    {
        for (Flow flow : {Flow::revertPsid, Flow::revertSp})
        {
            SCOPED_TRACE(std::string(tcg_Drive_Name(kind)) + " " + flow_Name(flow));
            open_Owned(kind);
            // The precondition for the opposite check after the revert: locking has to be seen as
            // enabled first for its disappearance to mean anything.
            ASSERT_TRUE(discovery_Reports_Locking_Enabled());
            ASSERT_EQ(SUCCESS, run(flow, device.get(), PSID)) << tper->events_Text();
            EXPECT_TRUE(probes_Gone());
            EXPECT_EQ(tper->config().msid, tper->sid_Pin()) << "SID returns to the MSID";
            EXPECT_FALSE(tper->locking_Enabled());
            EXPECT_FALSE(discovery_Reports_Locking_Enabled());
            EXPECT_EQ(1u, tper->reverts());
            EXPECT_EQ(0u, tper->open_Sessions()) << "the drive closed the session";
            // A successful revert ends the session on the drive's side, so the host must not send
            // EndSession afterwards. The wrong PSID test expects the opposite, because there the
            // session is still open and the host has to close it.
            EXPECT_FALSE(tper_Did("EndSession")) << "no end of session after the revert";
        }
    }
}

TEST_F(TcgRevert, AWrongPsidLeavesDataAndStateAsTheyWere)
{
    for (TcgDriveKind kind : tcg_All_Drive_Kinds())
    {
        for (Flow flow : {Flow::revertPsid, Flow::revertSp})
        {
            SCOPED_TRACE(std::string(tcg_Drive_Name(kind)) + " " + flow_Name(flow));
            open_Owned(kind);
            EXPECT_EQ(FAILURE, run(flow, device.get(), "NOT-THE-PSID-ON-THE-LABEL-00000"));
            expect_Untouched("wrong PSID");
            EXPECT_TRUE(tper->locking_Sp_Active());
            // Exactly one try in both flows: the refused PSID is not presented again. The
            // Enterprise path differs and makes two.
            EXPECT_EQ(1u, tper->failed_Tries(PSID_AUTHORITY));
            EXPECT_TRUE(tper_Did("EndSession"));
        }
    }
}

TEST_F(TcgRevert, EnterpriseDrivesTakeTheRevertSpPath)
{
    open_Owned(TcgDriveKind::sas, sim_Tcg_Enterprise_Config(PSID));
    // revert does not serve this kind of drive and gives up before a session starts. The drive is
    // therefore still as opened, and the wrong PSID case below can go on with it without a new
    // open.
    EXPECT_EQ(NOT_SUPPORTED, revert(device.get(), TCG_REVERT_PSID, PSID.c_str(), nullptr));
    EXPECT_EQ(0u, tper->sessions_Started()) << "refused after discovery";

    EXPECT_EQ(FAILURE, revert_SP(device.get(), "NOT-THE-PSID"));
    expect_Untouched("wrong PSID");
    EXPECT_EQ(2u, tper->failed_Tries(PSID_AUTHORITY)) << "before GetACL and again before RevertSP";

    // Starts over with a new drive, so that the failed tries and events of the wrong PSID case do
    // not mix with the order check below.
    open_Owned(TcgDriveKind::sas, sim_Tcg_Enterprise_Config(PSID));
    ASSERT_EQ(SUCCESS, revert_SP(device.get(), PSID.c_str())) << tper->events_Text();
    EXPECT_LT(first_Index("Authenticate"), first_Index("GetACL")) << "the PSID authenticates before GetACL";
    EXPECT_TRUE(probes_Gone());
    EXPECT_EQ(tper->config().msid, tper->sid_Pin());
    EXPECT_EQ(0u, tper->open_Sessions());
}

// ---------------------------------------------------------------- the failure table

struct FailureRow
{
    std::string label;
    // May be null, and is then skipped. It runs after the drive is opened and the probes are
    // written, so its faults hit only the revert under test.
    std::function<void(SimTcgTper&, SimAtaDevice&)> setUp; // after the drive opened
    // A function and not a stored config, because each row runs twice, once per flow, and each run
    // needs its own unchanged copy.
    std::function<SimTcgConfig()> config;
    eReturnValues revertResult; // revert with the PSID
    eReturnValues revertSpResult;
    bool sessionStarted;
    bool dataKnown = true; // false: the drive may have reverted without the host learning it
};

// Starts from owned_Opal each time, so a row names only the one setting in which it differs.
SimTcgConfig with(const std::function<void(SimTcgConfig&)>& change)
{
    SimTcgConfig config = owned_Opal();
    change(config);
    return config;
}

// The n-th TRUSTED RECEIVE of a protocol is refused (counted from the rule's start).
SimAtaFault refuse_Receive(uint8_t protocol)
{
    return SimAtaFault::when([protocol](const SimAtaTaskFile& tf) {
               // 5Ch is TRUSTED RECEIVE and 5Dh its DMA form; either may be used by the host. The
               // low byte of the feature field holds the security protocol, so 00h hits the
               // protocol list and 01h hits Level 0 Discovery.
               return (tf.command == 0x5C || tf.command == 0x5D) && (tf.feature & 0xFF) == protocol;
           })
        .abort()
        .once();
}

TEST_F(TcgRevert, EveryRowOfTheFailureTable)
{
    // The two expected results differ where only revert_SP depends on a step. It asks GetACL
    // whether the PSID may call RevertSP, so a failing GetACL or a missing PSID entry stops it,
    // while revert with the PSID still succeeds on the same drive.
    const std::vector<FailureRow> rows = {
        {"protocol list unreadable", [](SimTcgTper&, SimAtaDevice& drive) { drive.faults().add(refuse_Receive(0x00)); },
         owned_Opal, NOT_SUPPORTED, NOT_SUPPORTED, false},
        {"Level 0 discovery fails", [](SimTcgTper&, SimAtaDevice& drive) { drive.faults().add(refuse_Receive(0x01)); },
         owned_Opal, FAILURE, FAILURE, false},
        {"session refused", nullptr, [] { return with([](SimTcgConfig& c) { c.maxSessions = 0; }); }, FAILURE, FAILURE,
         false},
        {"no SSC and no C002h", nullptr,
         [] { return with([](SimTcgConfig& c) {
                  // Replaces the whole feature list, leaving the TPer and Locking descriptors and
                  // none that names an SSC. Both flows then fail before a session starts.
                  c.features = {sim_Tcg_Tper_Feature(), sim_Tcg_Locking_Feature()};
              }); },
         FAILURE, FAILURE, false},
        {"GetACL fails", nullptr, [] { return with([](SimTcgConfig& c) { c.getAclSupported = false; }); }, SUCCESS,
         FAILURE, true},
        {"RevertSP not guarded by the PSID", nullptr,
         [] { return with([](SimTcgConfig& c) { c.psidGuardsRevertSp = false; }); }, SUCCESS, NOT_SUPPORTED, true},
        {"revert answered with a failure status", nullptr,
         [] { return with([](SimTcgConfig& c) { c.revertStatus = 0x3F; }); }, FAILURE, FAILURE, true},
        {"revert answer never ready",
         [](SimTcgTper& t, SimAtaDevice&) {
             // Both methods are held back because the two flows send different ones and share this
             // row.
             t.report_Outstanding_For("Revert", UINT32_MAX);
             t.report_Outstanding_For("RevertSP", UINT32_MAX);
         },
         owned_Opal, COMMAND_TIMEOUT, COMMAND_TIMEOUT, true, false},
    };
    for (const FailureRow& row : rows)
    {
        for (Flow flow : {Flow::revertPsid, Flow::revertSp})
        {
            const eReturnValues expected = flow == Flow::revertPsid ? row.revertResult : row.revertSpResult;
            SCOPED_TRACE(row.label + " / " + flow_Name(flow));
            open_Owned(TcgDriveKind::sata, row.config());
            if (row.setUp)
                row.setUp(*tper, *ata);
            EXPECT_EQ(expected, run(flow, device.get(), PSID)) << tper->events_Text();
            EXPECT_EQ(0u, tper->open_Sessions()) << tper->events_Text();
            EXPECT_EQ(row.sessionStarted, tper->sessions_Started() > 0);
            // With no answer the host cannot tell whether the drive reverted, so neither outcome
            // for the data is asserted. The result and the session checks above still apply to
            // this row.
            if (!row.dataKnown)
                continue;
            if (expected == SUCCESS)
            {
                EXPECT_TRUE(probes_Gone());
            }
            else
            {
                EXPECT_TRUE(probes_Intact());
                EXPECT_EQ(OWNER_SID, tper->sid_Pin());
            }
        }
    }
}

TEST_F(TcgRevert, DrivesWithoutBothTcgProtocolsAnswerNotSupportedWithoutASession)
{
    // Only 00h and EEh: a drive without TCG.
    clock = std::make_unique<ScopedVirtualClock>();
    sim = std::make_unique<ScopedSimMachine>();
    SimNvmeControllerConfig plain = sim_Nvme_Controller_Config();
    plain.securityProtocols = {0x00, 0xEE};
    sim->machine().add_Nvme_Controller(plain);
    device.reset(new tDevice());
    ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
    ASSERT_EQ(SUCCESS, get_Device("/dev/nvme0n1", device.get()));
    // Drops the commands that get_Device sent, so the loop below judges only the two revert calls.
    sim->machine().log().clear();
    EXPECT_EQ(NOT_SUPPORTED, revert(device.get(), TCG_REVERT_PSID, PSID.c_str(), nullptr));
    EXPECT_EQ(NOT_SUPPORTED, revert_SP(device.get(), PSID.c_str()));
    // 81h is the NVMe Security Send opcode. Security Receive is allowed, since the host has to
    // read the protocol list to find out that TCG is missing.
    for (const SimCommandRecord& record : sim->machine().log().all())
        EXPECT_NE(0x81, record.nvme.opcode()) << "a Security Send went out";
    // The second half puts a new clock and machine into the same members, so the first drive is
    // closed before they are built.
    close_Drive();

    // 01h listed without 02h: the TPer never hears of it.
    clock = std::make_unique<ScopedVirtualClock>();
    sim = std::make_unique<ScopedSimMachine>();
    tper = std::make_shared<SimTcgTper>(owned_Opal());
    SimNvmeControllerConfig half = sim_Nvme_Controller_Config();
    half.securityProtocols = {0x00, 0x01};
    // Shared with the controller, so the test can still ask the TPer afterwards what reached it.
    half.tcg = tper;
    sim->machine().add_Nvme_Controller(half);
    device.reset(new tDevice());
    ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
    ASSERT_EQ(SUCCESS, get_Device("/dev/nvme0n1", device.get()));
    EXPECT_EQ(NOT_SUPPORTED, revert(device.get(), TCG_REVERT_PSID, PSID.c_str(), nullptr));
    EXPECT_EQ(NOT_SUPPORTED, revert_SP(device.get(), PSID.c_str()));
    EXPECT_TRUE(tper->received().empty());
}

// The aligned allocation after the session opened is refused: revert_SP's GetACL buffer.
std::atomic<SimTcgTper*> g_watched{nullptr};
// Limits the hook to one refusal, so allocations needed later, such as those for ending the
// session, go through.
std::atomic<bool> g_refused{false};
int refuse_After_Session(void** block, size_t alignment, size_t size)
{
    SimTcgTper* tper = g_watched.load();
    // The order of the conditions matters: exchange is reached only while a session is open, so
    // earlier allocations do not use up the single refusal. The error is the return value, as with
    // posix_memalign itself.
    if (tper != nullptr && tper->open_Sessions() == 1 && !g_refused.exchange(true))
        return ENOMEM;
    return posix_memalign(block, alignment, size);
}

TEST_F(TcgRevert, NoBufferForGetAclIsAMemoryFailureAndTheSessionEnds)
{
    open_Owned(TcgDriveKind::nvme);
    // Both globals are set before the hook is installed, and the hook is removed before g_watched
    // is cleared. The result is kept in a variable so that the real allocator is back before any
    // check runs.
    g_refused = false;
    g_watched = tper.get();
    const posixMemalignFn previous = set_Posix_Memalign_For_Tests(refuse_After_Session);
    const eReturnValues result = revert_SP(device.get(), PSID.c_str());
    set_Posix_Memalign_For_Tests(previous);
    g_watched = nullptr;
    // Without this, a MEMORY_FAILURE from some other cause would pass for the one the hook
    // provoked.
    EXPECT_TRUE(g_refused.load());
    EXPECT_EQ(MEMORY_FAILURE, result) << tper->events_Text();
    expect_Untouched("no memory");
    EXPECT_FALSE(tper_Did("GetACL"));
}

// ---------------------------------------------------------------- revert's authorities

TEST_F(TcgRevert, RevertAuthoritiesAndTheirCredentials)
{
    struct Row
    {
        std::string label;
        tcgRevertAuthority authority;
        const char* credential;
        bool ownerSid; // the SID was changed from the MSID
        eReturnValues result;
        bool readsMsid;
    };
    // The third row reads the MSID successfully but fails, since the SID has been changed. The
    // last row casts a value outside the named authorities; it is turned down only after the
    // session opened, so the checks for one started and none open hold for it too.
    const std::vector<Row> rows = {
        {"SID by the MSID read from the drive", TCG_REVERT_SID_OR_MSID, nullptr, false, SUCCESS, true},
        {"SID by a credential, MSID still read", TCG_REVERT_SID_OR_MSID, OWNER_SID.c_str(), true, SUCCESS, true},
        {"MSID no longer the SID", TCG_REVERT_SID_OR_MSID, nullptr, true, FAILURE, true},
        {"SID", TCG_REVERT_SID, OWNER_SID.c_str(), true, SUCCESS, false},
        {"Admin1 of the Admin SP", TCG_REVERT_ADMIN1, "admin-one", true, SUCCESS, false},
        {"Admin8, disabled", TCG_REVERT_ADMIN8, "admin-one", true, FAILURE, false},
        {"authority 11", static_cast<tcgRevertAuthority>(11), OWNER_SID.c_str(), true, BAD_PARAMETER, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        SimTcgConfig config = owned_Opal();
        config.adminSpAdmins = {{1, "admin-one"}};
        open_Drive(TcgDriveKind::sas, config);
        // When left out, the SID still equals the MSID, which is why the first row can
        // authenticate with the value it reads from the drive.
        if (row.ownerSid)
            tper->set_Sid_Pin(OWNER_SID);
        write_Probes();
        // Starts with the opposite of the expected value, so finding false afterwards proves that
        // revert wrote it, even in the rows that fail.
        bool lockingNotEnabled = true;
        EXPECT_EQ(row.result, revert(device.get(), row.authority, row.credential, &lockingNotEnabled))
            << tper->events_Text();
        EXPECT_FALSE(lockingNotEnabled) << "locking is enabled on this drive";
        // Reading the MSID is the only Get expected here, so its presence tells whether revert
        // fetched it. TCG_REVERT_SID_OR_MSID does so even when a credential is passed.
        EXPECT_EQ(row.readsMsid, tper_Did("Get"));
        EXPECT_EQ(1u, tper->sessions_Started());
        EXPECT_EQ(0u, tper->open_Sessions());
        EXPECT_EQ(row.result == SUCCESS, tper->reverts() == 1);
        EXPECT_EQ(row.result == SUCCESS, probes_Gone());
    }
}

TEST_F(TcgRevert, RevertWithTheMsidWhenItCannotBeReadIsNotSupported)
{
    SimTcgConfig config = sim_Tcg_Opal_Config(PSID);
    config.msidReadable = false;
    open_Drive(TcgDriveKind::nvme, config);
    bool lockingNotEnabled = false;
    // An MSID that cannot be read gives NOT_SUPPORTED, unlike one that is read and then refused,
    // which gives FAILURE. The flag is filled in either way, and the session opened for the read
    // is ended.
    EXPECT_EQ(NOT_SUPPORTED, revert(device.get(), TCG_REVERT_SID_OR_MSID, nullptr, &lockingNotEnabled));
    EXPECT_TRUE(lockingNotEnabled) << "the Locking SP of this drive is not active";
    EXPECT_EQ(0u, tper->open_Sessions());
    EXPECT_TRUE(tper_Did("EndSession"));
}

TEST_F(TcgRevert, TheLockingFlagStaysUntouchedWithoutASession)
{
    SimTcgConfig config = sim_Tcg_Opal_Config(PSID);
    config.maxSessions = 0;
    open_Drive(TcgDriveKind::sata, config);
    // Locking is not active on this drive, so a write by revert would make this true, as in the
    // test above. Still false therefore means that nothing was written.
    bool lockingNotEnabled = false;
    EXPECT_EQ(FAILURE, revert(device.get(), TCG_REVERT_PSID, PSID.c_str(), &lockingNotEnabled));
    EXPECT_FALSE(lockingNotEnabled);
    EXPECT_EQ(BAD_PARAMETER, revert(nullptr, TCG_REVERT_PSID, PSID.c_str(), nullptr));
    EXPECT_EQ(BAD_PARAMETER, revert_SP(nullptr, PSID.c_str()));
}
} // namespace
