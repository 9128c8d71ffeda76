#pragma once
// The owner of one block of command data: zeroed and aligned when made (safe_calloc_aligned),
// freed when the owner goes (free_aligned), moved but never copied. An owner without memory (the
// allocation failed, or 0 bytes were asked for) holds null and a size of 0, so callers test it
// once instead of pairing every allocation with its free by hand. A block that may hold a secret
// (a password) is cleared, in a way the compiler keeps, before it is freed.
#include <cstddef>
#include <cstdint>

class alignedBuffer
{
  public:
    alignedBuffer() noexcept = default;
    // count * size zeroed bytes; the alignment is raised as safe_calloc_aligned raises it.
    alignedBuffer(size_t count, size_t size, size_t alignment, bool secret = false) noexcept;
    ~alignedBuffer();
    alignedBuffer(alignedBuffer&& other) noexcept;
    alignedBuffer& operator=(alignedBuffer&& other) noexcept;
    alignedBuffer(const alignedBuffer&) = delete;
    alignedBuffer& operator=(const alignedBuffer&) = delete;

    explicit operator bool() const noexcept { return data_ != nullptr; }
    uint8_t* get() const noexcept { return data_; }
    size_t size() const noexcept { return size_; }
    uint8_t& operator[](size_t at) const noexcept { return data_[at]; }
    // The block seen as a T (a record, or the first of an array): the caller asked for its size
    // and alignment.
    template <typename T>
    T* as() const noexcept
    {
        return static_cast<T*>(static_cast<void*>(data_));
    }
    // Frees the block now (cleared first when secret); the owner is empty after.
    void reset() noexcept;

  private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool secret_ = false;
};

// A zeroed T (bytes of it, for a record with a trailing array) at T's alignment.
template <typename T>
alignedBuffer aligned_Record(size_t bytes = sizeof(T)) noexcept
{
    return alignedBuffer(1, bytes, alignof(T));
}
