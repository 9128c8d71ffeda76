// No credential leaves the library as text: everything printed at the highest verbosity during
// PSID and SID reverts on every simulated drive, through the output sink and straight to both
// standard streams, holds neither the PSID nor the MSID, as text or as hex.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "everything_printed.h"
#include "hex_text.h"
#include "revert.h"
#include "revertSP.h"
#include "tcg_sim_fixture.h"

namespace
{
const std::string PSID = "Q7PSIDxLABELx4242x0123456789ABCD";
const std::string MSID = "M5MSIDxFACTORYx77x0123456789WXYZ";

// The forms a dump would give the credential's first bytes: spaced hex in both cases, and run
// together.
std::vector<std::string> hex_Forms(const std::string& secret)
{
    const std::vector<uint8_t> bytes(secret.begin(), secret.begin() + 6);
    std::string spaced = hex(bytes);
    spaced.pop_back();
    std::string lower = spaced, joined;
    for (char& c : lower)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (char c : spaced)
        if (c != ' ')
            joined += c;
    return {spaced, lower, joined};
}

void expect_No_Credential(const std::string& printed, const std::string& secret)
{
    EXPECT_EQ(std::string::npos, printed.find(secret.substr(0, 8))) << printed;
    for (const std::string& form : hex_Forms(secret))
        EXPECT_EQ(std::string::npos, printed.find(form)) << form << "\n" << printed;
}

using TcgCredentials = TcgSimFixture;

TEST_F(TcgCredentials, NoRevertPrintsACredentialAtTheHighestVerbosity)
{
    struct Row
    {
        std::string label;
        std::function<eReturnValues(tDevice*)> call;
        eReturnValues result;
    };
    const std::vector<Row> rows = {
        {"revert_SP with the PSID", [](tDevice* d) { return revert_SP(d, PSID.c_str()); }, SUCCESS},
        {"revert with the PSID", [](tDevice* d) { return revert(d, TCG_REVERT_PSID, PSID.c_str(), nullptr); }, SUCCESS},
        {"revert with the MSID read from the drive",
         [](tDevice* d) { return revert(d, TCG_REVERT_SID_OR_MSID, nullptr, nullptr); }, SUCCESS},
        {"revert_SP with a wrong PSID", [](tDevice* d) { return revert_SP(d, "WRONGxPSIDx00000"); }, FAILURE},
    };
    for (TcgDriveKind kind : tcg_All_Drive_Kinds())
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(tcg_Drive_Name(kind)) + " " + row.label);
            SimTcgConfig config = sim_Tcg_Opal_Config(PSID);
            config.msid = MSID;
            open_Drive(kind, config);
            eReturnValues result = UNKNOWN;
            const std::string printed = everything_Printed(device.get(), [&] { result = row.call(device.get()); });
            EXPECT_EQ(row.result, result) << tper->events_Text();
            expect_No_Credential(printed, PSID);
            expect_No_Credential(printed, MSID);
            // The verbose path did run: the security commands are there, without their data.
            EXPECT_NE(std::string::npos, printed.find("not shown")) << printed;
        }
    }
}
} // namespace
