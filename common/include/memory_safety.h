#pragma once
// Allocation, freeing and bounded memory functions of the drive library.
// Command data buffers are zeroed, aligned blocks (safe_calloc_aligned / safe_Free_aligned);
// small records use safe_calloc / safe_Free. The freeing functions take the address of the
// owner's pointer and leave it null, so no stale pointer survives a release.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>

// Largest size the bounded functions accept: a size with its top bit set is refused.
#ifndef RSIZE_MAX
#define RSIZE_MAX (SIZE_MAX >> 1)
#endif

// ---- Plain allocation ----
void* safe_malloc(size_t size);               // null for size 0
void* safe_calloc(size_t count, size_t size); // null for 0 or an overflowing product
void* safe_realloc(void* block, size_t size); // size 0 frees the block and returns null
// Null address gives null; a null pointer allocates (the pointer is not written). On success
// the new block is returned and the caller stores it; on failure or size 0 the old block is
// freed, the pointer cleared and null returned.
void* safe_reallocf(void** block, size_t size);

// ---- Aligned allocation (posix_memalign blocks, released with free) ----
void* malloc_aligned(size_t size, size_t alignment);
void free_aligned(void* block);
void* calloc_aligned(size_t count, size_t size, size_t alignment);
// Copies min(oldSize, newSize) bytes into a new block and frees the old one only after the new
// one was obtained. Null when newSize is 0 or the allocation fails; the old block then stays valid.
void* realloc_aligned(void* block, size_t oldSize, size_t newSize, size_t alignment);
// The alignment is raised to a power of two of at least 8, the size to a multiple of it.
void* safe_malloc_aligned(size_t size, size_t alignment);
// Zeroed count * size bytes; null for 0 or an overflowing product.
void* safe_calloc_aligned(size_t count, size_t size, size_t alignment);
// Null block allocates; size 0 frees the block and returns null; on failure the block stays valid.
void* safe_realloc_aligned(void* block, size_t oldSize, size_t size, size_t alignment);
// As safe_reallocf for aligned blocks: on failure or size 0 the old block is freed once,
// the pointer cleared and null returned.
void* safe_reallocf_aligned(void** block, size_t oldSize, size_t size, size_t alignment);

// ---- Page-aligned allocation ----
size_t get_System_Pagesize(void); // 0 when unknown
void* malloc_page_aligned(size_t size);
void free_page_aligned(void* block);
void* calloc_page_aligned(size_t count, size_t size);
void* realloc_page_aligned(void* block, size_t oldSize, size_t newSize);
void* safe_malloc_page_aligned(size_t size);
void* safe_calloc_page_aligned(size_t count, size_t size);
void* safe_realloc_page_aligned(void* block, size_t oldSize, size_t size);
void* safe_reallocf_page_aligned(void** block, size_t oldSize, size_t size);

// ---- Bounded memory functions: return 0, EINVAL or ERANGE and leave the same value in errno ----
int safe_memset(void* dest, size_t destSize, int value, size_t count);
// On refusal a non-null destination of 1..RSIZE_MAX bytes is zeroed entirely.
int safe_memmove(void* dest, size_t destSize, const void* src, size_t count);
// As safe_memmove, and overlapping ranges are refused too.
int safe_memcpy(void* dest, size_t destSize, const void* src, size_t count);
// Clears count bytes in a way the compiler keeps; returns dest, or null for null or 0.
void* explicit_zeroes(void* dest, size_t count);
// True when all length bytes are zero (and for length 0); false for null with a non-zero length.
bool is_Empty(const void* ptr, size_t length);

// ---- Freeing through the owner's pointer ----
template <typename T>
inline void safe_Free(T** owner)
{
    if (owner != nullptr && *owner != nullptr)
    {
        free(const_cast<void*>(static_cast<const volatile void*>(*owner)));
        *owner = nullptr;
    }
}
inline void safe_Free(std::nullptr_t) {}

template <typename T>
inline void safe_Free_aligned(T** owner)
{
    if (owner != nullptr && *owner != nullptr)
    {
        free_aligned(const_cast<void*>(static_cast<const volatile void*>(*owner)));
        *owner = nullptr;
    }
}
inline void safe_Free_aligned(std::nullptr_t) {}

template <typename T>
inline void safe_Free_page_aligned(T** owner)
{
    if (owner != nullptr && *owner != nullptr)
    {
        free_page_aligned(const_cast<void*>(static_cast<const volatile void*>(*owner)));
        *owner = nullptr;
    }
}
inline void safe_Free_page_aligned(std::nullptr_t) {}

// Entries returned by scandir.
inline void safe_free_dirent(struct dirent** entry)
{
    safe_Free(entry);
}

// Typed forms of the f-reallocations, so callers need no void** casts.
template <typename T>
inline T* safe_reallocf(T** block, size_t size)
{
    if (block == nullptr)
    {
        return nullptr;
    }
    void* raw = *block;
    void* result = safe_reallocf(&raw, size);
    if (raw == nullptr)
    {
        *block = nullptr;
    }
    return static_cast<T*>(result);
}

template <typename T>
inline T* safe_reallocf_aligned(T** block, size_t oldSize, size_t size, size_t alignment)
{
    if (block == nullptr)
    {
        return nullptr;
    }
    void* raw = *block;
    void* result = safe_reallocf_aligned(&raw, oldSize, size, alignment);
    if (raw == nullptr)
    {
        *block = nullptr;
    }
    return static_cast<T*>(result);
}

template <typename T>
inline T* safe_reallocf_page_aligned(T** block, size_t oldSize, size_t size)
{
    if (block == nullptr)
    {
        return nullptr;
    }
    void* raw = *block;
    void* result = safe_reallocf_page_aligned(&raw, oldSize, size);
    if (raw == nullptr)
    {
        *block = nullptr;
    }
    return static_cast<T*>(result);
}

// ---- Test seams: allocation-failure injection ----
typedef int (*posixMemalignFn)(void** block, size_t alignment, size_t size);
typedef void* (*reallocFn)(void* block, size_t size);
// Replaces posix_memalign for the aligned allocators (null restores it); returns the previous one.
posixMemalignFn set_Posix_Memalign_For_Tests(posixMemalignFn fn);
// Replaces realloc for safe_realloc / safe_reallocf (null restores it); returns the previous one.
reallocFn set_Realloc_For_Tests(reallocFn fn);
// Restores both system allocators.
void reset_Allocators_For_Tests(void);
