// The owning aligned block of command data.
#include "aligned_buffer.h"

#include "memory_safety.h"

// Owns one zero-filled aligned block. Construction allocates it, a move hands it over and empties
// the source, and both destruction and move assignment release it through reset. A failed
// allocation shows only as a null data_, since the constructor is noexcept.
alignedBuffer::alignedBuffer(size_t count, size_t size, size_t alignment, bool secret) noexcept
    : data_(static_cast<uint8_t*>(safe_calloc_aligned(count, size, alignment))), secret_(secret)
{
    if (data_ != nullptr)
    {
        size_ = count * size;
    }
}

alignedBuffer::~alignedBuffer()
{
    reset();
}

alignedBuffer::alignedBuffer(alignedBuffer&& other) noexcept
    : data_(other.data_), size_(other.size_), secret_(other.secret_)
{
    other.data_ = nullptr;
    other.size_ = 0;
}

alignedBuffer& alignedBuffer::operator=(alignedBuffer&& other) noexcept
{
    // Without this test a self-move would free the block it is about to keep.
    if (this != &other)
    {
        reset();
        data_ = other.data_;
        size_ = other.size_;
        secret_ = other.secret_;
        other.data_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

void alignedBuffer::reset() noexcept
{
    if (secret_ && data_ != nullptr)
    {
        // Must precede the free, while data_ and size_ still describe the block.
        explicit_zeroes(data_, size_);
    }
    safe_Free_aligned(&data_);
    size_ = 0;
}
