#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "aligned_buffer.h"
#include "memory_safety.h"

namespace
{
int refusing_Posix_Memalign(void**, size_t, size_t)
{
    return ENOMEM;
}

bool is_Aligned(const void* block, size_t alignment)
{
    return reinterpret_cast<uintptr_t>(block) % alignment == 0;
}

class AlignedBuffer : public ::testing::Test
{
  protected:
    void TearDown() override { reset_Allocators_For_Tests(); }
};
} // namespace

TEST_F(AlignedBuffer, ZeroedAtTheRaisedAlignment)
{
    struct Case
    {
        size_t count, size, alignment, expectedAlignment;
    };
    // An alignment below 8 or not a power of two is raised as the allocator raises it.
    const Case cases[] = {{1, 512, 4096, 4096}, {3, 100, 512, 512}, {1, 7, 0, 8}, {2, 33, 24, 32}, {4096, 1, 1, 8}};
    for (const Case& c : cases)
    {
        // A dirty block freed just before makes a reused one show if it were not zeroed.
        void* dirty = malloc(c.count * c.size);
        ASSERT_NE(nullptr, dirty);
        memset(dirty, 0xA5, c.count * c.size);
        free(dirty);

        const alignedBuffer buffer(c.count, c.size, c.alignment);
        ASSERT_TRUE(buffer) << c.count << " x " << c.size;
        EXPECT_EQ(c.count * c.size, buffer.size());
        EXPECT_TRUE(is_Aligned(buffer.get(), c.expectedAlignment)) << c.alignment;
        EXPECT_TRUE(is_Empty(buffer.get(), buffer.size()));
        buffer[buffer.size() - 1] = 1; // the whole size is usable (ASan checks the last byte)
    }
}

TEST_F(AlignedBuffer, EmptyWhenNoMemoryOrNoBytes)
{
    struct Case
    {
        const char* name;
        size_t count, size;
        bool refuse;
    };
    const Case cases[] = {{"no elements", 0, 8, false},
                          {"no element size", 8, 0, false},
                          {"overflowing product", SIZE_MAX / 2 + 1, 2, false},
                          {"allocator refuses", 1, 512, true}};
    for (const Case& c : cases)
    {
        set_Posix_Memalign_For_Tests(c.refuse ? refusing_Posix_Memalign : nullptr);
        alignedBuffer buffer(c.count, c.size, 512);
        EXPECT_FALSE(buffer) << c.name;
        EXPECT_EQ(nullptr, buffer.get()) << c.name;
        EXPECT_EQ(0u, buffer.size()) << c.name;
        buffer.reset(); // an empty owner frees nothing
    }
}

TEST_F(AlignedBuffer, MovesOwnershipAndFreesTheBlockItReplaces)
{
    alignedBuffer first(1, 64, 64);
    ASSERT_TRUE(first);
    uint8_t* const block = first.get();
    block[0] = 0x5A;

    alignedBuffer moved(std::move(first));
    EXPECT_EQ(block, moved.get());
    EXPECT_EQ(64u, moved.size());
    EXPECT_FALSE(first); // NOLINT(bugprone-use-after-move): the source is left empty
    EXPECT_EQ(0u, first.size());

    // The block the target held is freed (the leak check of the sanitizer build sees one left).
    alignedBuffer target(1, 4096, 4096);
    ASSERT_TRUE(target);
    target = std::move(moved);
    EXPECT_EQ(block, target.get());
    EXPECT_EQ(0x5A, target[0]);
    EXPECT_FALSE(moved); // NOLINT(bugprone-use-after-move)

    alignedBuffer& self = target;
    target = std::move(self);
    EXPECT_EQ(block, target.get()) << "a move onto itself keeps the block";

    target.reset();
    EXPECT_FALSE(target);
    EXPECT_EQ(0u, target.size());
}

TEST_F(AlignedBuffer, RecordOfATypeAtItsAlignment)
{
    struct alignas(64) Record
    {
        uint32_t count;
        uint8_t bytes[1];
    };
    const alignedBuffer record = aligned_Record<Record>(sizeof(Record) + 100);
    ASSERT_TRUE(record);
    EXPECT_TRUE(is_Aligned(record.get(), 64));
    EXPECT_EQ(sizeof(Record) + 100, record.size());
    EXPECT_EQ(0u, record.as<Record>()->count);
}
