// Allocation, freeing and bounded memory functions.
#include "memory_safety.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "type_conversion.h"

namespace
{
// Wraps allocation, freeing, copying and clearing with checks on sizes, alignments and overlap.
// Aligned requests all end in malloc_aligned, which calls posix_memalign through a replaceable
// atomic pointer; the safe_ variants first round alignment and size up, and the page variants
// supply the system page size as alignment. Resizing an aligned block means allocating, copying
// and freeing, so callers must pass the old size. Allocators report failure by returning null,
// while the bounded memory functions return an error code and also store it in errno.
int system_Posix_Memalign(void** block, size_t alignment, size_t size)
{
    return posix_memalign(block, alignment, size);
}

void* system_Realloc(void* block, size_t size)
{
    return realloc(block, size);
}

// Replaceable only by tests, to make allocations fail on demand.
std::atomic<posixMemalignFn> g_posixMemalign{system_Posix_Memalign};
std::atomic<reallocFn> g_realloc{system_Realloc};

constexpr size_t MINIMUM_ALIGNMENT = 8;

// Clearing the lowest set bit leaves nothing only for a power of two: 16 & 15 is 0, but 12 & 11 is
// 8. Zero needs its own test.
bool is_Power_Of_Two(size_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// Below 8 becomes 8; other non-powers of two become the next power of two. A value above the
// largest power of two a size_t holds gives 0, which the allocator refuses.
size_t alignment_Round_Up(size_t alignment)
{
    if (alignment < MINIMUM_ALIGNMENT)
    {
        return MINIMUM_ALIGNMENT;
    }
    if (is_Power_Of_Two(alignment))
    {
        return alignment;
    }
    // The top bit of size_t. Beyond it the doubling loop below would shift to 0 and never end.
    const size_t largestPowerOfTwo = (SIZE_MAX >> 1) + 1;
    if (alignment > largestPowerOfTwo)
    {
        return 0;
    }
    // Doubles from 8 until large enough: 24 passes 8 and 16 and stops at 32.
    size_t rounded = MINIMUM_ALIGNMENT;
    while (rounded < alignment)
    {
        rounded <<= 1;
    }
    return rounded;
}

// Raises size to a multiple of alignment unless that would pass SIZE_MAX.
size_t aligned_Size_Round_Up(size_t size, size_t alignment)
{
    // Unsigned 0 - alignment wraps to SIZE_MAX + 1 - alignment, the largest multiple of a
    // power-of-two alignment. Any larger size would overflow when rounded, so it is returned
    // unchanged.
    if (alignment == 0 || size > static_cast<size_t>(0) - alignment)
    {
        return size;
    }
    const size_t remainder = size % alignment;
    if (remainder != 0)
    {
        // Size 100 with alignment 64 leaves remainder 36, so 28 is added to reach 128.
        size += alignment - remainder;
    }
    return size;
}

// Returns the code as well, so callers can set errno and return in one statement.
int set_Errno(int error)
{
    errno = error;
    return error;
}

// Common refusal rules of safe_memmove and safe_memcpy; refusal zeroes the destination.
int refuse_Copy(void* dest, size_t destSize, size_t count)
{
    // Zeroes only a destination whose stated size is plausible; a null or oversized one is left
    // alone.
    if (dest != nullptr && destSize > 0 && destSize <= RSIZE_MAX)
    {
        memset(dest, 0, destSize);
    }
    // EINVAL is given only when count exceeds destSize. Null pointers, overlap and oversized
    // lengths otherwise give ERANGE.
    return set_Errno(destSize < count ? EINVAL : ERANGE);
}

bool copy_Arguments_Valid(const void* dest, size_t destSize, const void* src, size_t count)
{
    return dest != nullptr && src != nullptr && destSize <= RSIZE_MAX && count <= RSIZE_MAX && count <= destSize;
}

// Ranges of equal length overlap when their starts are less than count apart: a distance of 4
// overlaps for count 8 but not for count 4. A count of 0 never overlaps.
bool ranges_Overlap(const void* dest, const void* src, size_t count)
{
    const uintptr_t d = reinterpret_cast<uintptr_t>(dest);
    const uintptr_t s = reinterpret_cast<uintptr_t>(src);
    return (d >= s && d - s < count) || (s >= d && s - d < count);
}
} // namespace

// Returns the function previously installed, so a test can put it back. Null selects the system
// one.
posixMemalignFn set_Posix_Memalign_For_Tests(posixMemalignFn fn)
{
    return g_posixMemalign.exchange(fn != nullptr ? fn : system_Posix_Memalign);
}

reallocFn set_Realloc_For_Tests(reallocFn fn)
{
    return g_realloc.exchange(fn != nullptr ? fn : system_Realloc);
}

void reset_Allocators_For_Tests(void)
{
    g_posixMemalign.store(system_Posix_Memalign);
    g_realloc.store(system_Realloc);
}

void* safe_malloc(size_t size)
{
    if (size == 0)
    {
        return nullptr;
    }
    return malloc(size);
}

void* safe_calloc(size_t count, size_t size)
{
    // Dividing tests for overflow without causing it, and size == 0 is checked first so the
    // division is valid.
    if (count == 0 || size == 0 || SIZE_MAX / size < count)
    {
        return nullptr;
    }
    return calloc(count, size);
}

// On a failed resize the old block stays valid and still belongs to the caller. A null block takes
// the malloc path and so bypasses the replaceable realloc.
void* safe_realloc(void* block, size_t size)
{
    if (block == nullptr)
    {
        return safe_malloc(size);
    }
    // Frees explicitly, because what realloc does with size 0 varies between implementations.
    if (size == 0)
    {
        free(block);
        return nullptr;
    }
    return g_realloc.load()(block, size);
}

// Unlike safe_realloc, a failed resize frees the old block and nulls *block. On success *block is
// not updated, so the caller must store the returned address.
void* safe_reallocf(void** block, size_t size)
{
    if (block == nullptr)
    {
        return nullptr;
    }
    if (*block == nullptr)
    {
        return safe_malloc(size);
    }
    if (size > 0)
    {
        void* grown = g_realloc.load()(*block, size);
        if (grown != nullptr)
        {
            return grown;
        }
    }
    free(*block);
    *block = nullptr;
    return nullptr;
}

void* malloc_aligned(size_t size, size_t alignment)
{
    // posix_memalign's own rule, checked here so a bad alignment is an ordinary failure.
    if (!is_Power_Of_Two(alignment) || alignment % sizeof(void*) != 0)
    {
        return nullptr;
    }
    void* block = nullptr;
    // posix_memalign returns its error code, so success is judged by the result and not by the
    // pointer.
    if (g_posixMemalign.load()(&block, alignment, size) != 0)
    {
        return nullptr;
    }
    return block;
}

void free_aligned(void* block)
{
    free(block);
}

void* calloc_aligned(size_t count, size_t size, size_t alignment)
{
    // An overflowing product would hand back a block smaller than the caller asked for.
    if (count == 0 || size == 0 || SIZE_MAX / size < count)
    {
        return nullptr;
    }
    const size_t total = count * size;
    void* block = malloc_aligned(total, alignment);
    if (block != nullptr)
    {
        memset(block, 0, total);
    }
    return block;
}

// There is no aligned realloc to call, so this moves the data to a new block. oldSize must not
// exceed the real size of block, since that many bytes may be read.
void* realloc_aligned(void* block, size_t oldSize, size_t newSize, size_t alignment)
{
    // Size 0 does not free block here; safe_realloc_aligned handles that case before calling.
    if (newSize == 0)
    {
        return nullptr;
    }
    void* fresh = malloc_aligned(newSize, alignment);
    if (fresh == nullptr)
    {
        // The caller's block stays valid.
        return nullptr;
    }
    if (block != nullptr)
    {
        if (oldSize > 0)
        {
            // Copies the smaller of the two sizes. When growing, the bytes after oldSize are left
            // uninitialised.
            memcpy(fresh, block, oldSize < newSize ? oldSize : newSize);
        }
        free_aligned(block);
    }
    return fresh;
}

void* safe_malloc_aligned(size_t size, size_t alignment)
{
    if (size == 0)
    {
        return nullptr;
    }
    const size_t roundedAlignment = alignment_Round_Up(alignment);
    // The alignment must be rounded first because the size is rounded to a multiple of it. Size
    // 100 with alignment 48 becomes 128 bytes aligned to 64.
    return malloc_aligned(aligned_Size_Round_Up(size, roundedAlignment), roundedAlignment);
}

void* safe_calloc_aligned(size_t count, size_t size, size_t alignment)
{
    if (count == 0 || size == 0 || SIZE_MAX / size < count)
    {
        return nullptr;
    }
    const size_t total = count * size;
    void* block = safe_malloc_aligned(total, alignment);
    if (block != nullptr)
    {
        // Only the requested total is cleared, not the padding added by rounding.
        memset(block, 0, total);
    }
    return block;
}

// Null block allocates, size 0 frees, and anything else moves the data. If the new allocation
// fails, the old block survives.
void* safe_realloc_aligned(void* block, size_t oldSize, size_t size, size_t alignment)
{
    if (block == nullptr)
    {
        return safe_malloc_aligned(size, alignment);
    }
    if (size == 0)
    {
        free_aligned(block);
        return nullptr;
    }
    const size_t roundedAlignment = alignment_Round_Up(alignment);
    return realloc_aligned(block, oldSize, aligned_Size_Round_Up(size, roundedAlignment), roundedAlignment);
}

// Frees the old block and nulls *block on size 0 or failure. On success the old block is already
// gone but *block still holds its address, so the caller must replace it with the result.
void* safe_reallocf_aligned(void** block, size_t oldSize, size_t size, size_t alignment)
{
    if (block == nullptr)
    {
        return nullptr;
    }
    if (*block == nullptr)
    {
        return safe_malloc_aligned(size, alignment);
    }
    if (size > 0)
    {
        void* grown = safe_realloc_aligned(*block, oldSize, size, alignment);
        if (grown != nullptr)
        {
            return grown;
        }
    }
    free_aligned(*block);
    *block = nullptr;
    return nullptr;
}

size_t get_System_Pagesize(void)
{
    return long_to_sizet(sysconf(_SC_PAGESIZE));
}

void* malloc_page_aligned(size_t size)
{
    const size_t pageSize = get_System_Pagesize();
    // Passes size on unrounded; only the safe_ variant pads it to whole pages.
    return pageSize == 0 ? nullptr : malloc_aligned(size, pageSize);
}

void free_page_aligned(void* block)
{
    free(block);
}

void* calloc_page_aligned(size_t count, size_t size)
{
    const size_t pageSize = get_System_Pagesize();
    return pageSize == 0 ? nullptr : calloc_aligned(count, size, pageSize);
}

void* realloc_page_aligned(void* block, size_t oldSize, size_t newSize)
{
    const size_t pageSize = get_System_Pagesize();
    return pageSize == 0 ? nullptr : realloc_aligned(block, oldSize, newSize, pageSize);
}

void* safe_malloc_page_aligned(size_t size)
{
    return safe_malloc_aligned(size, get_System_Pagesize());
}

void* safe_calloc_page_aligned(size_t count, size_t size)
{
    return safe_calloc_aligned(count, size, get_System_Pagesize());
}

void* safe_realloc_page_aligned(void* block, size_t oldSize, size_t size)
{
    return safe_realloc_aligned(block, oldSize, size, get_System_Pagesize());
}

void* safe_reallocf_page_aligned(void** block, size_t oldSize, size_t size)
{
    return safe_reallocf_aligned(block, oldSize, size, get_System_Pagesize());
}

// Refusals leave dest untouched, unlike the copy functions, which zero it. A count above destSize
// gives ERANGE here.
int safe_memset(void* dest, size_t destSize, int value, size_t count)
{
    if (dest == nullptr)
    {
        return set_Errno(EINVAL);
    }
    if (destSize > RSIZE_MAX || count > RSIZE_MAX || count > destSize)
    {
        return set_Errno(ERANGE);
    }
    if (destSize > 0 && count > 0)
    {
        memset(dest, value, count);
    }
    return set_Errno(0);
}

// Overlapping ranges are accepted, because memmove copies them correctly.
int safe_memmove(void* dest, size_t destSize, const void* src, size_t count)
{
    if (!copy_Arguments_Valid(dest, destSize, src, count))
    {
        return refuse_Copy(dest, destSize, count);
    }
    if (destSize > 0 && count > 0)
    {
        memmove(dest, src, count);
    }
    return set_Errno(0);
}

// Overlap is refused because memcpy is undefined for it. The refusal zeroes dest, and with it any
// part of src that dest shares.
int safe_memcpy(void* dest, size_t destSize, const void* src, size_t count)
{
    if (!copy_Arguments_Valid(dest, destSize, src, count) || ranges_Overlap(dest, src, count))
    {
        return refuse_Copy(dest, destSize, count);
    }
    if (destSize > 0 && count > 0)
    {
        memcpy(dest, src, count);
    }
    return set_Errno(0);
}

void* explicit_zeroes(void* dest, size_t count)
{
    if (dest == nullptr || count == 0)
    {
        return nullptr;
    }
    safe_memset(dest, count, 0, count);
    // Keeps the compiler from treating the clearing as a dead store before a free.
    __asm__ __volatile__("" : : "r"(dest) : "memory");
    return dest;
}

// Tells whether every byte is zero. Length 0 counts as empty even for a null pointer, while null
// with a nonzero length does not.
bool is_Empty(const void* ptr, size_t length)
{
    if (length == 0)
    {
        return true;
    }
    if (ptr == nullptr)
    {
        return false;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(ptr);
    const size_t pageSize = get_System_Pagesize();
    void* zeroPage = pageSize > 0 ? calloc_page_aligned(1, pageSize) : nullptr;
    if (zeroPage != nullptr)
    {
        bool empty = true;
        for (size_t offset = 0; offset < length && empty; offset += pageSize)
        {
            const size_t remaining = length - offset;
            // The last chunk may be shorter than a page: 5000 bytes with 4096-byte pages compare
            // 4096, then 904.
            const size_t chunk = remaining < pageSize ? remaining : pageSize;
            empty = memcmp(bytes + offset, zeroPage, chunk) == 0;
        }
        free_page_aligned(zeroPage);
        return empty;
    }
    // No zero page: scan from both ends towards the middle.
    size_t i = 0;
    size_t j = length - 1;
    while (i <= j)
    {
        if (bytes[i] != 0 || bytes[j] != 0)
        {
            return false;
        }
        // Length 1 starts with i and j both 0; decrementing j would wrap it to SIZE_MAX and run
        // the scan out of bounds.
        if (j == 0)
        {
            break;
        }
        ++i;
        --j;
    }
    return true;
}
