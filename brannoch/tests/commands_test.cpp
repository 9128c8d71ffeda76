#include <gtest/gtest.h>

#include "brannoch_commands.h"

namespace
{

using Argv = std::vector<std::string>;

TEST(Commands, ArgumentVectors)
{
    EXPECT_EQ((Argv{"date", "+%Y %m %d %H %M"}), dateReadCommand());
    EXPECT_EQ((Argv{"sudo", "hwclock", "--systohc"}), hwclockCommand());

    // Month, day, hour, minute, then the year.
    DateFields fields = {"2024", "03", "07", "09", "05"};
    EXPECT_EQ((Argv{"sudo", "date", "030709052024"}), dateSetCommand(fields));
}

TEST(Commands, FieldTextsStayOneArgument)
{
    // No shell sees these, so nothing in them can become a second command.
    DateFields fields = {"2024; reboot", "0", "$(id)", " ", "`x`"};
    Argv argv = dateSetCommand(fields);
    ASSERT_EQ(3u, argv.size());
    EXPECT_EQ("0$(id) `x`2024; reboot", argv[2]);
}

TEST(Commands, CommandText)
{
    EXPECT_EQ("sudo hwclock --systohc", commandText(hwclockCommand()));
    EXPECT_EQ("", commandText({}));
}

} // namespace
