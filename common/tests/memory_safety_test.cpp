/*
 * Checks the allocation wrappers, the bounded memory functions, the test for all-zero memory and
 * the power helpers. The allocation tests share a fixture that routes aligned allocations through
 * a recorder, so they can inspect the rounded arguments and make the next call fail on demand. The
 * recorder's log and failure counter are globals, reset before each fixture test, and the real
 * allocators are put back afterwards. Several ownership checks end in a free or a read of the old
 * block, which a memory checker turns into a test for leaks and double frees.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "math_utils.h"
#include "memory_safety.h"

namespace
{
// Arguments as they arrive at the allocator, after the wrapper has rounded them.
struct MemalignCall
{
    size_t alignment;
    size_t size;
};

// Grows with each aligned allocation. Tests that look at element 0 clear it just before the call
// of interest.
std::vector<MemalignCall> g_memalignCalls;
// Counts down once per failed call, so a value of 1 fails the next allocation and lets later ones
// succeed.
int g_memalignFailuresLeft = 0;

// Records every aligned allocation and fails the next g_memalignFailuresLeft of them.
int recording_Posix_Memalign(void** block, size_t alignment, size_t size)
{
    // Logged before the failure check, so refused attempts are counted as well.
    g_memalignCalls.push_back({alignment, size});
    if (g_memalignFailuresLeft > 0)
    {
        --g_memalignFailuresLeft;
        // posix_memalign reports errors through its return value, so this imitates it without
        // setting errno.
        return ENOMEM;
    }
    return posix_memalign(block, alignment, size);
}

// Like a realloc that ran out of memory, it returns null and leaves the old block valid and owned
// by the caller.
void* failing_Realloc(void*, size_t)
{
    return nullptr;
}

// The alignment must not be 0, as it is used as a divisor.
bool is_Aligned(const void* ptr, size_t alignment)
{
    return reinterpret_cast<uintptr_t>(ptr) % alignment == 0;
}

class MemorySafety : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_memalignCalls.clear();
        g_memalignFailuresLeft = 0;
        set_Posix_Memalign_For_Tests(recording_Posix_Memalign);
    }
    // Also undoes a realloc hook installed inside a test, even when a failed ASSERT left that test
    // early.
    void TearDown() override { reset_Allocators_For_Tests(); }
};
} // namespace

TEST_F(MemorySafety, PlainAllocatorsRefuseZeroAndOverflow)
{
    EXPECT_EQ(nullptr, safe_malloc(0));
    EXPECT_EQ(nullptr, safe_calloc(0, 8));
    EXPECT_EQ(nullptr, safe_calloc(8, 0));
    // With a 64-bit size_t this is 2^63 elements of 2 bytes; the product wraps to 0, so the
    // overflow has to be caught before multiplying.
    EXPECT_EQ(nullptr, safe_calloc(SIZE_MAX / 2 + 1, 2));
    uint8_t* block = static_cast<uint8_t*>(safe_calloc(4, 8));
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(is_Empty(block, 32));
    safe_Free(&block);
    EXPECT_EQ(nullptr, block);
}

// The free functions take the address of the pointer, which lets them set it to null and makes a
// repeated call harmless. Blocks are released by the function of the family that allocated them:
// plain, aligned or page aligned.
TEST_F(MemorySafety, SafeFreeClearsPointerAndIgnoresNulls)
{
    char* text = static_cast<char*>(safe_malloc(16));
    ASSERT_NE(nullptr, text);
    safe_Free(&text);
    EXPECT_EQ(nullptr, text);
    safe_Free(&text); // already null: nothing happens
    safe_Free(static_cast<char**>(nullptr));
    safe_Free(nullptr);

    void* aligned = safe_malloc_aligned(64, 64);
    ASSERT_NE(nullptr, aligned);
    safe_Free_aligned(&aligned);
    EXPECT_EQ(nullptr, aligned);

    uint8_t* page = static_cast<uint8_t*>(safe_malloc_page_aligned(10));
    ASSERT_NE(nullptr, page);
    safe_Free_page_aligned(&page);
    EXPECT_EQ(nullptr, page);

    struct dirent* entry = static_cast<struct dirent*>(safe_calloc(1, sizeof(struct dirent)));
    ASSERT_NE(nullptr, entry);
    safe_free_dirent(&entry);
    EXPECT_EQ(nullptr, entry);
}

TEST_F(MemorySafety, SafeReallocGrowsAndFreesOnZero)
{
    // A null old block makes this a plain allocation.
    uint8_t* block = static_cast<uint8_t*>(safe_realloc(nullptr, 4));
    ASSERT_NE(nullptr, block);
    memcpy(block, "abcd", 4);
    block = static_cast<uint8_t*>(safe_realloc(block, 4096));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, memcmp(block, "abcd", 4));
    EXPECT_EQ(nullptr, safe_realloc(block, 0)); // freed: the leak checker would complain otherwise
}

// On failure the old block stays with the caller. Code that assigns the result straight to its
// only pointer would lose the block, so this call doesn't store the result.
TEST_F(MemorySafety, SafeReallocKeepsBlockWhenReallocFails)
{
    uint8_t* block = static_cast<uint8_t*>(safe_malloc(4));
    ASSERT_NE(nullptr, block);
    memcpy(block, "wxyz", 4);
    set_Realloc_For_Tests(failing_Realloc);
    EXPECT_EQ(nullptr, safe_realloc(block, 64));
    EXPECT_EQ(0, memcmp(block, "wxyz", 4));
    // Only realloc was replaced, so freeing still works while the failing hook is installed.
    safe_Free(&block);
}

// Unlike safe_realloc, this variant gives up the old block when it fails. It takes the pointer's
// address so that it can null the caller's copy, leaving nothing to free.
TEST_F(MemorySafety, SafeReallocfFreesOldBlockOnFailureAndZeroSize)
{
    EXPECT_EQ(nullptr, safe_reallocf(static_cast<void**>(nullptr), 8));

    uint8_t* block = nullptr;
    block = safe_reallocf(&block, 8); // a null pointer allocates
    ASSERT_NE(nullptr, block);
    memcpy(block, "12345678", 8);
    block = safe_reallocf(&block, 16);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, memcmp(block, "12345678", 8));

    set_Realloc_For_Tests(failing_Realloc);
    EXPECT_EQ(nullptr, safe_reallocf(&block, 64));
    EXPECT_EQ(nullptr, block); // freed once; a second free would be reported
    // The remaining steps run on the real allocators; the recorder from SetUp is gone as well.
    reset_Allocators_For_Tests();

    void* raw = safe_malloc(8);
    ASSERT_NE(nullptr, raw);
    // Size 0 is a request to free: the block goes and the caller's pointer becomes null.
    EXPECT_EQ(nullptr, safe_reallocf(&raw, 0));
    EXPECT_EQ(nullptr, raw);
}

// The alignment is raised to a power of two of at least 8, then the size is rounded up to a
// multiple of it. For size 40 and alignment 24 that gives alignment 32 and size 64; for size 10
// and alignment 0 it gives 8 and 16.
TEST_F(MemorySafety, AlignedAllocationRoundsAlignmentAndSize)
{
    struct Case
    {
        size_t size;
        size_t alignment;
        size_t expectedAlignment;
        size_t expectedSize;
    };
    const Case cases[] = {
        {1, 3, 8, 8},  {100, 4096, 4096, 4096}, {10, 0, 8, 16},           {8, 7, 8, 8},
        {9, 8, 8, 16}, {40, 24, 32, 64},        {4096, 4096, 4096, 4096}, {1, 100, 128, 128},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " alignment " << c.alignment);
        g_memalignCalls.clear();
        uint8_t* block = static_cast<uint8_t*>(safe_malloc_aligned(c.size, c.alignment));
        ASSERT_NE(nullptr, block);
        // Must stop the test on a mismatch, since the next lines index element 0.
        ASSERT_EQ(1U, g_memalignCalls.size());
        EXPECT_EQ(c.expectedAlignment, g_memalignCalls[0].alignment);
        EXPECT_EQ(c.expectedSize, g_memalignCalls[0].size);
        EXPECT_TRUE(is_Aligned(block, c.expectedAlignment));
        EXPECT_GE(malloc_usable_size(block), c.expectedSize);
        memset(block, 0xA5, c.expectedSize); // the whole rounded size is usable
        safe_Free_aligned(&block);
    }
    EXPECT_EQ(nullptr, safe_malloc_aligned(0, 8));
}

TEST_F(MemorySafety, AlignmentBeyondLargestPowerOfTwoFailsInsteadOfLooping)
{
    // One above 2^63 with a 64-bit size_t. The next power of two would be 2^64, which can't be
    // represented, so repeated doubling would wrap to 0 and never reach the target.
    EXPECT_EQ(nullptr, safe_malloc_aligned(16, (SIZE_MAX >> 1) + 2));
    // Alignments posix_memalign would reject fail without reaching it.
    EXPECT_EQ(nullptr, malloc_aligned(16, 0));
    // malloc_aligned doesn't round as safe_malloc_aligned does: 24 is refused here but becomes 32
    // there. The 4 below is a power of two, yet smaller than a 64-bit pointer, which
    // posix_memalign also rejects.
    EXPECT_EQ(nullptr, malloc_aligned(16, 24));
    EXPECT_EQ(nullptr, malloc_aligned(16, 4));
    EXPECT_TRUE(g_memalignCalls.empty());
}

TEST_F(MemorySafety, CallocAlignedZeroesAndRefusesOverflow)
{
    EXPECT_EQ(nullptr, calloc_aligned(0, 8, 64));
    EXPECT_EQ(nullptr, calloc_aligned(SIZE_MAX / 2 + 1, 2, 64));
    EXPECT_EQ(nullptr, safe_calloc_aligned(8, 0, 64));
    EXPECT_EQ(nullptr, safe_calloc_aligned(SIZE_MAX / 2 + 1, 2, 64));
    // Zero sizes and overflowing products are turned down before an allocation is attempted.
    EXPECT_TRUE(g_memalignCalls.empty());

    uint8_t* block = static_cast<uint8_t*>(calloc_aligned(3, 100, 64));
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(is_Aligned(block, 64));
    EXPECT_TRUE(is_Empty(block, 300));
    free_aligned(block);

    block = static_cast<uint8_t*>(safe_calloc_aligned(3, 100, 512));
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(is_Aligned(block, 512));
    EXPECT_TRUE(is_Empty(block, 300));
    safe_Free_aligned(&block);
}

// The arguments are the old block, its old size, the new size and the alignment. The old size
// bounds the copy, so a wrong value from the caller would copy too much or too little. After a
// success the old pointer is dead, and the test carries on with the new one.
TEST_F(MemorySafety, ReallocAlignedCopiesSmallerSizeAndFreesOldOnlyAfterSuccess)
{
    uint8_t* block = static_cast<uint8_t*>(malloc_aligned(16, 64));
    ASSERT_NE(nullptr, block);
    for (uint8_t i = 0; i < 16; ++i)
    {
        block[i] = i;
    }
    // Shrinking copies only the new size.
    uint8_t* smaller = static_cast<uint8_t*>(realloc_aligned(block, 16, 8, 64));
    ASSERT_NE(nullptr, smaller);
    for (uint8_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(i, smaller[i]);
    }
    // Growing copies only the old size.
    uint8_t* larger = static_cast<uint8_t*>(realloc_aligned(smaller, 8, 4096, 4096));
    ASSERT_NE(nullptr, larger);
    EXPECT_TRUE(is_Aligned(larger, 4096));
    for (uint8_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(i, larger[i]);
    }

    // Failed allocation: the old block is untouched and still ours.
    g_memalignFailuresLeft = 1;
    EXPECT_EQ(nullptr, realloc_aligned(larger, 4096, 8192, 64));
    // Reads the old block after the failure; the 7 survived both moves.
    EXPECT_EQ(7, larger[7]);

    // Old size 0 keeps the block until the new one exists too.
    g_memalignFailuresLeft = 1;
    EXPECT_EQ(nullptr, realloc_aligned(larger, 0, 32, 64));
    // Writing proves that the block is still allocated, and leaves a mark for the next check.
    larger[0] = 42;

    // New size 0 frees nothing.
    EXPECT_EQ(nullptr, realloc_aligned(larger, 4096, 0, 64));
    EXPECT_EQ(42, larger[0]);
    free_aligned(larger);

    // With no old block and old size 0 there is nothing to copy, and this simply allocates.
    uint8_t* fresh = static_cast<uint8_t*>(realloc_aligned(nullptr, 0, 32, 64));
    ASSERT_NE(nullptr, fresh);
    free_aligned(fresh);
}

TEST_F(MemorySafety, SafeReallocAlignedKeepsBlockOnFailure)
{
    uint8_t* block = static_cast<uint8_t*>(safe_realloc_aligned(nullptr, 0, 10, 16));
    ASSERT_NE(nullptr, block);
    memcpy(block, "0123456789", 10);

    g_memalignCalls.clear();
    // The safe variant rounds: alignment 24 becomes 32, and size 100 becomes 128, the next
    // multiple of 32.
    uint8_t* grown = static_cast<uint8_t*>(safe_realloc_aligned(block, 10, 100, 24));
    ASSERT_NE(nullptr, grown);
    ASSERT_EQ(1U, g_memalignCalls.size());
    EXPECT_EQ(32U, g_memalignCalls[0].alignment);
    EXPECT_EQ(128U, g_memalignCalls[0].size);
    EXPECT_EQ(0, memcmp(grown, "0123456789", 10));

    g_memalignFailuresLeft = 1;
    // The old block remains owned by the test, so it can still be read below and then released by
    // the size 0 call.
    EXPECT_EQ(nullptr, safe_realloc_aligned(grown, 100, 1000, 32));
    EXPECT_EQ(0, memcmp(grown, "0123456789", 10));

    EXPECT_EQ(nullptr, safe_realloc_aligned(grown, 100, 0, 32)); // frees
}

// Aligned counterpart of safe_reallocf. The block is released on failure and on size 0, and the
// caller's pointer is nulled in both cases, so the test ends without freeing anything itself.
TEST_F(MemorySafety, SafeReallocfAlignedFreesExactlyOnceOnFailure)
{
    EXPECT_EQ(nullptr, safe_reallocf_aligned(static_cast<void**>(nullptr), 0, 8, 8));

    uint8_t* block = nullptr;
    // The function writes to the pointer it was given and also returns the new block, so assigning
    // the result back is consistent.
    block = safe_reallocf_aligned(&block, 0, 8, 8);
    ASSERT_NE(nullptr, block);
    memcpy(block, "ABCDEFGH", 8);
    block = safe_reallocf_aligned(&block, 8, 512, 512);
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(is_Aligned(block, 512));
    EXPECT_EQ(0, memcmp(block, "ABCDEFGH", 8));

    g_memalignFailuresLeft = 1;
    EXPECT_EQ(nullptr, safe_reallocf_aligned(&block, 512, 1024, 512));
    EXPECT_EQ(nullptr, block);

    void* raw = safe_malloc_aligned(8, 8);
    ASSERT_NE(nullptr, raw);
    EXPECT_EQ(nullptr, safe_reallocf_aligned(&raw, 8, 0, 8));
    EXPECT_EQ(nullptr, raw);
}

TEST_F(MemorySafety, PageAlignedFamilyUsesSystemPageSize)
{
    const size_t pageSize = get_System_Pagesize();
    ASSERT_EQ(static_cast<size_t>(sysconf(_SC_PAGESIZE)), pageSize);

    uint8_t* block = static_cast<uint8_t*>(safe_calloc_page_aligned(2, 10));
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(is_Aligned(block, pageSize));
    EXPECT_TRUE(is_Empty(block, 20));
    block[0] = 9;
    // This function takes a plain void**, hence the cast. Growing past one page must still carry
    // over the 20 old bytes, which the 9 in front stands witness for.
    block = static_cast<uint8_t*>(safe_reallocf_page_aligned(reinterpret_cast<void**>(&block), 20, pageSize + 1));
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(is_Aligned(block, pageSize));
    EXPECT_EQ(9, block[0]);
    // Shrinks from pageSize + 1 to 10 bytes, so the copy is limited by the new size.
    block = static_cast<uint8_t*>(safe_realloc_page_aligned(block, pageSize + 1, 10));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(9, block[0]);
    safe_Free_page_aligned(&block);

    void* plain = calloc_page_aligned(1, 100);
    ASSERT_NE(nullptr, plain);
    EXPECT_TRUE(is_Aligned(plain, pageSize));
    plain = realloc_page_aligned(plain, 100, 200);
    ASSERT_NE(nullptr, plain);
    free_page_aligned(plain);
    plain = malloc_page_aligned(100);
    ASSERT_NE(nullptr, plain);
    free_page_aligned(plain);
}

// A refused fill leaves the buffer alone, unlike the copy functions tested next, which clear the
// destination. The code is both returned and stored in errno, and success sets errno to 0.
TEST(BoundedMemory, SafeMemsetRefusesWithoutTouchingDestination)
{
    struct Case
    {
        bool nullDest;
        size_t destSize;
        size_t count;
        int expected;
        bool written;
    };
    // The rows above RSIZE_MAX claim far more than the 5 real bytes, so they are harmless only
    // because the refusal comes before the first write.
    const Case cases[] = {
        {true, 5, 5, EINVAL, false},
        {false, 5, 10, ERANGE, false},
        {false, RSIZE_MAX + 1, 5, ERANGE, false},
        {false, 5, RSIZE_MAX + 1, ERANGE, false},
        {false, 0, 0, 0, false},
        {false, 5, 0, 0, false},
        {false, 5, 3, 0, true},
        {false, 5, 5, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "destSize " << c.destSize << " count " << c.count);
        uint8_t buffer[5] = {1, 2, 3, 4, 5};
        // A value no row expects, so an errno that was never set is noticed.
        errno = 12345;
        const int result = safe_memset(c.nullDest ? nullptr : buffer, c.destSize, 0xEE, c.count);
        EXPECT_EQ(c.expected, result);
        EXPECT_EQ(c.expected, errno);
        for (size_t i = 0; i < sizeof(buffer); ++i)
        {
            // For count 3 the first three bytes become 0xEE, and the last two keep 4 and 5.
            const bool setHere = c.written && i < c.count;
            EXPECT_EQ(setHere ? 0xEE : static_cast<int>(i + 1), buffer[i]);
        }
    }
}

// Runs the same rows through safe_memcpy and safe_memmove, which must agree. A count larger than
// the destination size gives EINVAL and takes precedence over a null destination; the other
// refusals give ERANGE. A null source is refused even when the count is 0.
TEST(BoundedMemory, CopyRefusalsZeroDestinationAndPickCode)
{
    struct Case
    {
        const char* name;
        bool nullDest;
        bool nullSrc;
        size_t destSize;
        size_t count;
        int expected;
    };
    const Case cases[] = {
        {"count above destination", false, false, 5, 10, EINVAL},
        {"null source, count 0", false, true, 5, 0, ERANGE},
        {"null source, fitting count", false, true, 5, 3, ERANGE},
        {"null destination, fitting count", true, false, 5, 3, ERANGE},
        {"null destination, count above size", true, false, 0, 3, EINVAL},
        {"destination size above RSIZE_MAX", false, false, RSIZE_MAX + 1, 3, ERANGE},
        {"count above RSIZE_MAX", false, false, SIZE_MAX, RSIZE_MAX + 1, ERANGE},
        {"fitting copy", false, false, 5, 3, 0},
        {"empty copy", false, false, 5, 0, 0},
    };
    const uint8_t source[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    for (const Case& c : cases)
    {
        for (int useMove = 0; useMove < 2; ++useMove)
        {
            SCOPED_TRACE(testing::Message() << c.name << (useMove ? " (memmove)" : " (memcpy)"));
            uint8_t buffer[5] = {1, 2, 3, 4, 5};
            void* dest = c.nullDest ? nullptr : buffer;
            const void* src = c.nullSrc ? nullptr : source;
            // Only the in-range sizes are ever used to touch the 5-byte buffer.
            errno = 12345;
            const int result =
                useMove ? safe_memmove(dest, c.destSize, src, c.count) : safe_memcpy(dest, c.destSize, src, c.count);
            EXPECT_EQ(c.expected, result);
            EXPECT_EQ(c.expected, errno);
            if (c.nullDest)
            {
                continue;
            }
            for (size_t i = 0; i < sizeof(buffer); ++i)
            {
                uint8_t expectedByte = static_cast<uint8_t>(i + 1);
                // A refused copy zeroes the destination, but only when its size is believable.
                // Count 10 into 5 bytes leaves five zeros, whereas a size above RSIZE_MAX leaves 1
                // to 5 in place, since clearing that much would run past the buffer.
                if (c.expected != 0 && c.destSize >= 1 && c.destSize <= RSIZE_MAX)
                {
                    expectedByte = 0;
                }
                else if (c.expected == 0 && i < c.count)
                {
                    expectedByte = 9;
                }
                EXPECT_EQ(expectedByte, buffer[i]);
            }
        }
    }
}

TEST(BoundedMemory, MemcpyRefusesOverlapMemmoveAllowsIt)
{
    uint8_t buffer[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The source covers bytes 0 to 7 and the destination 4 to 11, so they share 4 to 7. The
    // refusal clears the whole destination, including that shared part of the source, while byte 3
    // lies outside and survives.
    EXPECT_EQ(ERANGE, safe_memcpy(buffer + 4, 8, buffer, 8));
    EXPECT_TRUE(is_Empty(buffer + 4, 8));
    EXPECT_EQ(3, buffer[3]);

    uint8_t other[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(ERANGE, safe_memcpy(other, 12, other + 4, 8)); // source inside destination range
    EXPECT_EQ(ERANGE, safe_memcpy(other, 12, other, 1));     // same start

    uint8_t moved[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The same layout as the refused memcpy above, but here the source is copied as if through a
    // temporary.
    EXPECT_EQ(0, safe_memmove(moved + 4, 8, moved, 8));
    const uint8_t expected[12] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(0, memcmp(expected, moved, sizeof(expected)));

    // Adjacent ranges do not overlap.
    uint8_t adjacent[8] = {1, 2, 3, 4, 0, 0, 0, 0};
    // The source ends at byte 3 and the destination starts at byte 4; an overlap test off by one
    // would refuse this.
    EXPECT_EQ(0, safe_memcpy(adjacent + 4, 4, adjacent, 4));
    EXPECT_EQ(4, adjacent[7]);
}

// Returns the given pointer after clearing, or null when there was nothing to clear.
TEST(BoundedMemory, ExplicitZeroes)
{
    uint8_t secret[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(secret, explicit_zeroes(secret, sizeof(secret)));
    EXPECT_TRUE(is_Empty(secret, sizeof(secret)));
    EXPECT_EQ(nullptr, explicit_zeroes(nullptr, 8));
    EXPECT_EQ(nullptr, explicit_zeroes(secret, 0));
}

// Runs each test twice, once for each way is_Empty can work. The parameter true makes aligned
// allocation fail, which forces the scan; false leaves the allocator as it is.
class IsEmpty : public ::testing::TestWithParam<bool>
{
  protected:
    void SetUp() override
    {
        if (GetParam())
        {
            // No zero page can be had: the byte scan answers.
            set_Posix_Memalign_For_Tests([](void**, size_t, size_t) { return ENOMEM; });
        }
    }
    void TearDown() override { reset_Allocators_For_Tests(); }
};

TEST_P(IsEmpty, NullAndZeroLength)
{
    EXPECT_TRUE(is_Empty(nullptr, 0));
    // A null pointer with a non-zero length does not count as empty, so a true result for a
    // non-zero length implies a real buffer.
    EXPECT_FALSE(is_Empty(nullptr, 1));
}

TEST_P(IsEmpty, FindsAnyNonZeroByteAndReadsNoFurther)
{
    const size_t pageSize = get_System_Pagesize();
    // The lengths sit around page boundaries: just under, exactly on and beyond one page, and
    // three pages with a single byte left over.
    const size_t lengths[] = {1, 2, 3, pageSize - 1, pageSize, pageSize + 904, 3 * pageSize + 1};
    for (size_t length : lengths)
    {
        // Exactly sized heap blocks: a read past the end is reported by the sanitizer.
        std::vector<uint8_t> buffer(length, 0);
        SCOPED_TRACE(testing::Message() << "length " << length);
        EXPECT_TRUE(is_Empty(buffer.data(), length));
        // First, middle and last byte, plus the first byte of the second page, which is skipped
        // for buffers that don't reach it.
        const size_t positions[] = {0, length / 2, length - 1, pageSize};
        for (size_t position : positions)
        {
            if (position >= length)
            {
                continue;
            }
            buffer[position] = 0x01;
            EXPECT_FALSE(is_Empty(buffer.data(), length)) << "non-zero at " << position;
            // Restores the zero so that the next position is the only non-zero byte.
            buffer[position] = 0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroPageAndByteScan, IsEmpty, ::testing::Values(false, true));

TEST(Powers, PowerOfTwo)
{
    EXPECT_EQ(1U, power_Of_Two(0));
    EXPECT_EQ(2U, power_Of_Two(1));
    EXPECT_EQ(4096U, power_Of_Two(12));
    EXPECT_EQ(1048576U, power_Of_Two(20));
    EXPECT_EQ(UINT64_C(1) << 63, power_Of_Two(63));
    for (uint16_t n = 0; n < 64; ++n)
    {
        EXPECT_EQ(UINT64_C(1) << n, power_Of_Two(n));
    }
    // Shifting a 64-bit value by 64 or more is undefined in C++, so exponents beyond 63 must give
    // 0 without shifting.
    EXPECT_EQ(0U, power_Of_Two(64));
    EXPECT_EQ(0U, power_Of_Two(UINT16_MAX));
}

// The exponent is cut towards zero before use: 1.99 acts as 1, and both 0.9 and -0.9 act as 0,
// giving 1. Negative exponents yield the reciprocal, so 2 to the -2 is 0.25.
TEST(Powers, RaiseToPowerUsesIntegralPartOfExponent)
{
    struct Case
    {
        double base;
        double exponent;
        double expected;
    };
    const Case cases[] = {
        {2, -2, 0.25}, {2, 3, 8},
        {5, 0.9, 1},   {5, -0.9, 1},
        {7, 1, 7},     {7, 1.99, 7},
        {-3, 3, -27},  {10, -3, 1.0 / 1000.0},
        {2, 10, 1024}, {2, 62, 4611686018427387904.0},
    };
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(c.expected, raise_to_power(c.base, c.exponent)) << c.base << "^" << c.exponent;
    }
}

// Multiplying once per unit of the exponent would need 1e18 steps in the first line, so the work
// must grow far more slowly than the exponent. Overflow ends in infinity, underflow in 0, and a
// NaN exponent gives NaN.
TEST(Powers, RaiseToPowerHugeExponentsFinish)
{
    EXPECT_EQ(1.0, raise_to_power(1.0, 1e18));
    EXPECT_EQ(1.0, raise_to_power(-1.0, 1e30)); // even magnitude
    EXPECT_TRUE(std::isinf(raise_to_power(2.0, 1e12)));
    EXPECT_EQ(0.0, raise_to_power(2.0, -1e12));
    EXPECT_TRUE(std::isinf(raise_to_power(2.0, INFINITY)));
    EXPECT_TRUE(std::isnan(raise_to_power(2.0, NAN)));
    const double expected = std::pow(1.0000001, 5000000.0);
    // The result is near 1.6487, as 5000000 times 0.0000001 is 0.5. The tolerance is relative,
    // leaving room for rounding errors that build up over the multiplications.
    EXPECT_NEAR(expected, raise_to_power(1.0000001, 5000000.0), expected * 1e-9);
}
