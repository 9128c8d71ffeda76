/*
 * Checks what get_Environment_Variable reports for found, missing, empty and null cases, and that
 * it refuses to answer when some name occurs twice in the environment. That refusal is sticky: it
 * outlives the environment that caused it and lasts until reset_Environment_Tamper_Flag_For_Tests
 * runs. The fixture therefore resets the state around each test, and the table test does so again
 * before each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scoped_environ.h"
#include "secured_env_vars.h"

// Resetting before the test shields it from earlier ones; resetting afterwards keeps a provoked
// duplicate from failing later tests in the same process.
class EnvironmentVariables : public testing::Test
{
  protected:
    void SetUp() override { reset_Environment_Tamper_Flag_For_Tests(); }
    void TearDown() override { reset_Environment_Tamper_Flag_For_Tests(); }
};

TEST_F(EnvironmentVariables, FoundValueIsCallersOwnCopy)
{
    ScopedVariable variable("DREV_TEST_VALUE", "first");
    char* value = nullptr;
    ASSERT_EQ(get_Environment_Variable("DREV_TEST_VALUE", &value), ENV_VAR_FOUND);
    ASSERT_NE(value, nullptr);
    // Changing the variable after the read shows that value doesn't point into the environment.
    setenv("DREV_TEST_VALUE", "second", 1);
    EXPECT_STREQ(value, "first");
    free(value);
}

TEST_F(EnvironmentVariables, MissingAndEmptyVariables)
{
    ScopedVariable missing("DREV_TEST_MISSING", nullptr);
    ScopedVariable empty("DREV_TEST_EMPTY", "");
    // Starting from a non-null dummy makes the later nullptr proof that the call wrote it. The
    // dummy must not be freed or read.
    char* value = reinterpret_cast<char*>(1);
    EXPECT_EQ(get_Environment_Variable("DREV_TEST_MISSING", &value), ENV_VAR_NOT_FOUND);
    EXPECT_EQ(value, nullptr);
    ASSERT_EQ(get_Environment_Variable("DREV_TEST_EMPTY", &value), ENV_VAR_FOUND);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "");
    free(value);
}

TEST_F(EnvironmentVariables, NullArgumentsTouchNothing)
{
    char* value = reinterpret_cast<char*>(1);
    EXPECT_EQ(get_Environment_Variable(nullptr, &value), ENV_VAR_BAD_PARAMETER);
    // Here the dummy has to survive: with a null name the output pointer is left as it was.
    EXPECT_EQ(value, reinterpret_cast<char*>(1));
    EXPECT_EQ(get_Environment_Variable("PATH", nullptr), ENV_VAR_BAD_PARAMETER);
}

TEST_F(EnvironmentVariables, OnlyEntriesWithTheSameNameAreDuplicates)
{
    struct Case
    {
        std::vector<std::string> entries;
        bool duplicate;
    };
    // A name ends at the first '=', so "A=1=2" and "A=1" share the name A, while "AB=1" and "A=2"
    // don't. Entries without '=' don't count as duplicates, even when identical.
    const Case cases[] = {
        {{"A=1", "B=2", "A=2"}, true},
        {{"A=1", "A=1"}, true},
        {{"X=", "X=y"}, true},
        {{"AB=1", "A=2"}, false},
        {{"A=2", "AB=1"}, false},
        {{"PATH=x", "PATHX=y"}, false},
        {{"NOEQUALS", "NOEQUALS"}, false},
        {{"NOEQUALS", "NOEQUALS=1"}, false},
        {{"A=1=2", "A=1"}, true},
        {{}, false},
    };
    for (const Case& c : cases)
    {
        reset_Environment_Tamper_Flag_For_Tests();
        char* value = reinterpret_cast<char*>(1);
        eEnvVarResult result = ENV_VAR_BAD_PARAMETER;
        {
            std::vector<std::string> entries = c.entries;
            // The requested name is unique, so a refusal can come only from the other entries.
            entries.push_back("DREV_PRESENT=yes");
            ScopedEnviron environment(entries);
            // value is read after this block has ended, which works because a found value is a
            // copy.
            result = get_Environment_Variable("DREV_PRESENT", &value);
        }
        std::string shown;
        for (const std::string& entry : c.entries)
        {
            shown += "'" + entry + "' ";
        }
        if (c.duplicate)
        {
            EXPECT_EQ(result, ENV_VAR_DUPLICATE_NAMES) << shown;
            EXPECT_EQ(value, nullptr) << shown;
        }
        else
        {
            EXPECT_EQ(result, ENV_VAR_FOUND) << shown;
            ASSERT_NE(value, nullptr) << shown;
            EXPECT_STREQ(value, "yes");
        }
        free(value);
    }
}

TEST_F(EnvironmentVariables, TamperingIsRememberedForEveryLaterRead)
{
    {
        ScopedEnviron environment({"A=1", "A=2", "HOME=/root"});
        char* value = nullptr;
        // HOME occurs once; the doubled A alone is enough to refuse it.
        EXPECT_EQ(get_Environment_Variable("HOME", &value), ENV_VAR_DUPLICATE_NAMES);
        EXPECT_EQ(value, nullptr);
    }
    // The duplicate is gone again, but the environment stays distrusted.
    ScopedVariable variable("DREV_TEST_VALUE", "here");
    char* value = reinterpret_cast<char*>(1);
    EXPECT_EQ(get_Environment_Variable("DREV_TEST_VALUE", &value), ENV_VAR_DUPLICATE_NAMES);
    EXPECT_EQ(value, nullptr);

    reset_Environment_Tamper_Flag_For_Tests();
    ASSERT_EQ(get_Environment_Variable("DREV_TEST_VALUE", &value), ENV_VAR_FOUND);
    EXPECT_STREQ(value, "here");
    free(value);
}
