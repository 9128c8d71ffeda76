// The directory check in front of every file the library opens, creates or deletes, run on real
// directories made with the modes, owners and links under test.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "memory_safety.h"
#include "posix_secure_file.h"
#include "scoped_environ.h"
#include "secure_temp_dir_fixture.h"
#include "secured_env_vars.h"
#include "temp_dir.h"

namespace
{
// The attribute makes the compiler check the arguments against the format. It sits on a separate
// declaration because GCC does not accept it in this position on a definition.
std::string text_Of(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string text_Of(const char* format, ...)
{
    char buffer[8192];
    va_list args;
    va_start(args, format);
    // Cuts the text at 8191 characters plus terminator, so an expected message with a very long
    // path would come out shortened.
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

std::string group_Writable_Text(const std::string& dir)
{
    return text_Of("Error: Directory (%s) writable by group. Disable write permissions for groups. Recommended "
                   "action: \"chmod u=rwx,g=rx,o=rx %s\"\n",
                   dir.c_str(), dir.c_str());
}

std::string others_Writable_Text(const std::string& dir)
{
    return text_Of("Error: Directory (%s) writable by others. Disable write permissions for others. Recommended "
                   "action: \"chmod u=rwx,g=rx,o=rx %s\"\n",
                   dir.c_str(), dir.c_str());
}

// current is the id the check accepts besides root, not always the effective one: under sudo the
// tests expect the invoking user's id here. It appears three times, once as the current user and
// twice in the chown advice.
std::string owner_Text(const std::string& dir, unsigned owner, unsigned current)
{
    return text_Of("Error: Directory (%s) owned by someone other than user or root. Owner: %u Current User: %u. "
                   "Recommended action: \"chown %u:%u %s\"\n",
                   dir.c_str(), owner, current, current, current, dir.c_str());
}

const char FULL_PATH_TEXT[] = "Error: Full path must start with \"/\".\n";
const char TOO_MANY_LINKS_TEXT[] = "Error: Too many symbolic links (must be fewer than 5 links)\n";

// Runs the check with and without a reason address: the answer must not depend on it, and a
// refusal must come with exactly one text while a pass comes with none.
struct CheckResult
{
    bool secure;
    std::string reason;
    // Kept apart from reason because an empty string could not tell a missing text from an empty
    // one.
    bool hadReason;
};

CheckResult check(const std::string& path)
{
    char* reason = nullptr;
    // Braces evaluate their elements from left to right, so the call has filled reason before the
    // last element tests it. A call with parentheses would not promise that order.
    CheckResult result{os_Is_Directory_Secure(path.c_str(), &reason), std::string(), reason != nullptr};
    if (reason != nullptr)
    {
        result.reason = reason;
    }
    // The caller owns the text, so it is copied into the result first and then released.
    safe_Free(&reason);
    EXPECT_EQ(result.secure, os_Is_Directory_Secure(path.c_str(), nullptr)) << path;
    // The two flags must be opposites: secure without a reason, or refused with one.
    EXPECT_NE(result.secure, result.hadReason) << path;
    return result;
}

// Fixture for checks on real directories below dir_. The sudo id and the tamper flag outlive a
// single test, so they are reset around each one; otherwise a result would depend on which test
// ran before.
class DirectorySecurity : public SecureTempDirFixture<>
{
  protected:
    void SetUp() override
    {
        // The resets come before the base SetUp so that nothing it does sees values left by an
        // earlier test.
        reset_Sudo_Uid_For_Tests();
        reset_Environment_Tamper_Flag_For_Tests();
        SecureTempDirFixture::SetUp();
    }
    void TearDown() override { reset_Sudo_Uid_For_Tests(); }
};

TEST(DirectorySecurityRoot, RootAloneFollowsItsOwnerAndMode)
{
    struct stat st;
    ASSERT_EQ(0, stat("/", &st));
    // The expected answer is computed from the real root directory, because its owner and mode
    // belong to the machine, for example inside a container.
    bool expected = st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    EXPECT_EQ(expected, check("/").secure);
}

TEST(DirectorySecurityRoot, PathsThatAreNotAbsoluteAreRefused)
{
    for (const char* path : {"relative/dir", ".", ""})
    {
        CheckResult result = check(path);
        EXPECT_FALSE(result.secure) << path;
        EXPECT_EQ(FULL_PATH_TEXT, result.reason) << path;
    }
    // Null can't go through check, since a std::string must not be built from a null pointer, so
    // this case calls the function directly.
    char* reason = nullptr;
    EXPECT_FALSE(os_Is_Directory_Secure(nullptr, &reason));
    ASSERT_NE(nullptr, reason);
    EXPECT_STREQ(FULL_PATH_TEXT, reason);
    safe_Free(&reason);
}

TEST(DirectorySecurityRoot, EverythingBelowTmpIsRefusedAtTmpItself)
{
    struct stat st;
    ASSERT_EQ(0, stat("/tmp", &st));
    // The expected text depends on the group write bit of /tmp and on its owner, so a machine set
    // up differently is skipped instead of failing.
    if ((st.st_mode & 07777) != 01777 || st.st_uid != 0)
    {
        GTEST_SKIP() << "/tmp is not the usual root-owned 1777 directory";
    }
    // The new directory is private with mode 0700, yet that does not help: the reason must name
    // /tmp, the parent that fails.
    TempDir tmp(0700);
    ASSERT_TRUE(tmp.valid());
    // The sticky bit earns no exception; the group bit is tested before the others bit.
    CheckResult result = check(tmp.path());
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(group_Writable_Text("/tmp"), result.reason);
}

TEST_F(DirectorySecurity, OwnDirectoryWithSafeModePasses)
{
    EXPECT_TRUE(check(dir_->path()).secure);
    // A trailing slash names the same directory.
    EXPECT_TRUE(check(dir_->path() + "/").secure);
    // The sticky bit alone changes nothing.
    std::string sticky = dir_->make_Dir("sticky", 01755);
    ASSERT_FALSE(sticky.empty());
    EXPECT_TRUE(check(sticky).secure);
}

// Only 0757 expects the text about others, since it is the one mode here without the group write
// bit. 0720 shows that group write counts even when others have no access at all.
TEST_F(DirectorySecurity, WritableModesAreRefusedWithTheirReason)
{
    struct Case
    {
        const char* name;
        mode_t mode;
        bool groupText;
    } cases[] = {
        {"g_w", 0775, true},      {"o_w", 0757, false},
        {"all_w", 0777, true},    {"tmp_like", 01777, true}, // group bit first
        {"g_w_only", 0720, true},
    };
    for (const Case& c : cases)
    {
        std::string path = dir_->make_Dir(c.name, c.mode);
        ASSERT_FALSE(path.empty()) << c.name;
        CheckResult result = check(path);
        EXPECT_FALSE(result.secure) << c.name;
        EXPECT_EQ(c.groupText ? group_Writable_Text(path) : others_Writable_Text(path), result.reason) << c.name;
    }
}

// The child's own mode 0755 would pass. Whoever can write to the parent can rename or replace the
// child, so the parent decides, and the reason names the parent rather than the path that was
// asked for.
TEST_F(DirectorySecurity, SafeChildOfAnInsecureParentIsRefusedAtTheParent)
{
    std::string parent = dir_->make_Dir("open", 0777);
    ASSERT_FALSE(parent.empty());
    std::string child = dir_->make_Dir("open/closed", 0755);
    ASSERT_FALSE(child.empty());
    CheckResult result = check(child);
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(group_Writable_Text(parent), result.reason);
}

TEST_F(DirectorySecurity, RegularFileAndMissingEntryAreRefused)
{
    std::string file = dir_->write_File("plain.txt", "x");
    ASSERT_FALSE(file.empty());
    CheckResult result = check(file);
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(text_Of("Error: %s is not a directory. Cannot verify for secure path.\n", file.c_str()), result.reason);

    std::string missing = dir_->file("missing");
    // The path goes one level below the missing entry, to show that the reason names the first
    // part that can't be read and not the whole path.
    result = check(missing + "/deeper");
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(text_Of("Error: Failed to read file status for %s. This operation is necessary to retrieve ownership "
                      "and permission details. Please check the path and ensure you have the required "
                      "permissions.\n",
                      missing.c_str()),
              result.reason);
}

TEST_F(DirectorySecurity, LinksAreFollowedAndTheirTargetsChecked)
{
    std::string target = dir_->make_Dir("target", 0755);
    std::string insecure = dir_->make_Dir("insecure", 0757);
    ASSERT_FALSE(target.empty());
    ASSERT_FALSE(insecure.empty());
    ASSERT_FALSE(dir_->make_Dir("target/child", 0755).empty());

    std::string toTarget = dir_->make_Symlink("to_target", target);
    EXPECT_TRUE(check(toTarget).secure);
    // A link in the middle of the path: the walk goes on below it.
    EXPECT_TRUE(check(toTarget + "/child").secure);

    // The reason must name the directory the link leads to, because the mode that matters is the
    // target's.
    CheckResult result = check(dir_->make_Symlink("to_insecure", insecure));
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(others_Writable_Text(insecure), result.reason);

    // The link would resolve to a directory that passes on its own, but its stored text lacks the
    // leading slash, so it is refused like a relative path.
    result = check(dir_->make_Symlink("relative", "target"));
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(FULL_PATH_TEXT, result.reason);
}

TEST_F(DirectorySecurity, FiveNestedLinksPassAndSixAreRefused)
{
    std::string target = dir_->make_Dir("target", 0755);
    ASSERT_FALSE(target.empty());
    // link1 -> target, link2 -> link1, ... ; checking linkN follows N links.
    std::string previous = target;
    for (int i = 1; i <= 6; ++i)
    {
        // Each link points at the one made before it, so the chain grows by one per round: link3
        // leads to link2, link1 and then target.
        previous = dir_->make_Symlink("link" + std::to_string(i), previous);
        ASSERT_FALSE(previous.empty());
    }
    // This is the boundary: link5 takes five steps to reach target and passes, and link6 needs one
    // more.
    EXPECT_TRUE(check(dir_->file("link5")).secure);
    CheckResult result = check(dir_->file("link6"));
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(TOO_MANY_LINKS_TEXT, result.reason);
}

class DirectoryOwner : public DirectorySecurity
{
  protected:
    void SetUp() override
    {
        DirectorySecurity::SetUp();
        // A skip in the base SetUp returns only from that function. Without this test the code
        // here would run on with a fixture that was not set up.
        if (IsSkipped())
        {
            return;
        }
        if (geteuid() != 0)
        {
            GTEST_SKIP() << "changing owners needs root";
        }
    }

    // Needs root, and uses the owner's number as the group too. It checks with EXPECT because the
    // ASSERT macros return without a value, which a function returning a string can't do.
    std::string dir_Owned_By(const std::string& name, uid_t owner)
    {
        std::string path = dir_->make_Dir(name, 0755);
        EXPECT_FALSE(path.empty());
        EXPECT_EQ(0, chown(path.c_str(), owner, owner));
        return path;
    }
};

TEST_F(DirectoryOwner, RootWithoutSudoRefusesOtherOwners)
{
    ScopedVariable sudo("SUDO_UID", nullptr);
    std::string path = dir_Owned_By("u1001", 1001);
    CheckResult result = check(path);
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(owner_Text(path, 1001, 0), result.reason);
}

// With SUDO_UID 1000, root accepts directories owned by 1000 as well as its own. 1001 is still
// refused, and the text then shows 1000 as the current user although the process runs as 0.
TEST_F(DirectoryOwner, UnderSudoTheInvokingUserMayOwnTheChain)
{
    ScopedVariable sudo("SUDO_UID", "1000");
    std::string own = dir_Owned_By("u1000", 1000);
    std::string other = dir_Owned_By("u1001", 1001);
    EXPECT_TRUE(check(own).secure);
    CheckResult result = check(other);
    EXPECT_FALSE(result.secure);
    EXPECT_EQ(owner_Text(other, 1001, 1000), result.reason);
    // Root-owned directories still pass.
    EXPECT_TRUE(check(dir_->path()).secure);
}

TEST_F(DirectoryOwner, UnreadableSudoUidCountsAsNone)
{
    std::string own = dir_Owned_By("u1000", 1000);
    // In turn: empty, no digits, digits with a trailing letter, negative, and too large for an id.
    // The directory belongs to 1000, so reading "1000x" as far as the digits go would wrongly
    // accept it.
    for (const char* value : {"", "abc", "1000x", "-1000", "99999999999999999999999"})
    {
        // The id is read once per process, so without a reset each round the later values would
        // never be parsed.
        reset_Sudo_Uid_For_Tests();
        ScopedVariable sudo("SUDO_UID", value);
        CheckResult result = check(own);
        EXPECT_FALSE(result.secure) << value;
        EXPECT_EQ(owner_Text(own, 1000, 0), result.reason) << value;
    }
}

TEST_F(DirectoryOwner, SudoUidIsReadOncePerProcess)
{
    // The inner block ends the variable's life before the second check, which therefore can pass
    // only through the remembered id. After the reset the id is read again, finds nothing, and the
    // same directory is refused.
    std::string own = dir_Owned_By("u1000", 1000);
    {
        ScopedVariable sudo("SUDO_UID", "1000");
        EXPECT_TRUE(check(own).secure);
    }
    // The variable is gone, but the id read first stays until the test reset.
    EXPECT_TRUE(check(own).secure);
    reset_Sudo_Uid_For_Tests();
    ScopedVariable sudo("SUDO_UID", nullptr);
    EXPECT_FALSE(check(own).secure);
}

TEST_F(DirectoryOwner, TamperedEnvironmentIgnoresSudoUid)
{
    std::string own = dir_Owned_By("u1000", 1000);
    {
        // Both entries hold the same valid id, so the refusal can come only from the name
        // appearing twice.
        ScopedEnviron env({"SUDO_UID=1000", "SUDO_UID=1000"});
        CheckResult result = check(own);
        EXPECT_FALSE(result.secure);
        EXPECT_EQ(owner_Text(own, 1000, 0), result.reason);
    }
    // The flag is not undone when the environment is restored, so it is cleared for tests that do
    // not use this fixture.
    reset_Environment_Tamper_Flag_For_Tests();
}

TEST_F(DirectoryOwner, OrdinaryUserAcceptsRootAndItselfOnly)
{
    // Both directories are made before the switch to user 1000, because changing owners needs
    // root.
    std::string own = dir_Owned_By("u1000", 1000);
    std::string other = dir_Owned_By("u1001", 1001);
    // Ignored for a user that is not root.
    ScopedVariable sudo("SUDO_UID", "1001");
    ScopedEffectiveUser user(1000, 1000);
    ASSERT_TRUE(user.active());
    if (access(dir_->path().c_str(), X_OK) != 0)
    {
        GTEST_SKIP() << "the working directory can't be searched by another user";
    }
    EXPECT_TRUE(check(dir_->path()).secure); // root-owned chain
    EXPECT_TRUE(check(own).secure);
    CheckResult result = check(other);
    EXPECT_FALSE(result.secure);
    // The current user shown is 1000, the effective one. Had SUDO_UID been used, the directory of
    // 1001 would have passed.
    EXPECT_EQ(owner_Text(other, 1001, 1000), result.reason);
}
} // namespace
