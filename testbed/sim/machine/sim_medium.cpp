/*
 * Keeps a drive's contents sparsely: a block that nobody stored reads as zeros. Single written
 * blocks, pattern ranges and stamped ranges sit in separate maps, and all ranges are half-open.
 * Each change first cuts its span out of the other maps, so a block has at most one source when it
 * is read. Unreadable blocks are a separate set of marks that reads ignore; the caller has to ask
 * for them.
 */
#include "sim_medium.h"

#include <algorithm>
#include <cstring>
#include <iterator>

SimMedium::SimMedium(uint64_t blockCount, uint32_t blockBytes) : blockCount_(blockCount), blockBytes_(blockBytes) {}

std::vector<uint8_t> SimMedium::block(uint64_t lba) const
{
    std::vector<uint8_t> out(blockBytes_, 0);
    read(lba, 1, out.data());
    return out;
}

// The buffer must hold count * blockBytes_ bytes. Unreadable marks do not stop the copy.
void SimMedium::read(uint64_t lba, uint32_t count, uint8_t* out) const
{
    for (uint32_t i = 0; i < count; ++i)
    {
        uint64_t current = lba + i;
        uint8_t* target = out + static_cast<size_t>(i) * blockBytes_;
        auto stored = blocks_.find(current);
        if (stored != blocks_.end())
        {
            std::memcpy(target, stored->second.data(), blockBytes_);
            continue;
        }
        // The only stamp that can cover this block is the last one starting at or before it, hence
        // the step back from upper_bound.
        auto stamp = stamps_.upper_bound(current);
        if (stamp != stamps_.begin() && current < std::prev(stamp)->second)
        {
            std::memset(target, 0x5A, blockBytes_);
            // The LBA goes in low byte first: block 0x1234 starts 34 12 00.
            for (size_t b = 0; b < 8 && b < blockBytes_; ++b)
                target[b] = static_cast<uint8_t>(current >> (8 * b));
            continue;
        }
        auto range = ranges_.upper_bound(current);
        if (range != ranges_.begin())
        {
            --range;
            if (current < range->second.end)
            {
                const std::vector<uint8_t>& pattern = *range->second.pattern;
                std::memcpy(target, pattern.data(), std::min<size_t>(pattern.size(), blockBytes_));
                continue;
            }
        }
        std::memset(target, 0, blockBytes_);
    }
}

void SimMedium::write(uint64_t lba, uint32_t count, const uint8_t* in)
{
    cut_Ranges(lba, lba + count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint8_t* source = in + static_cast<size_t>(i) * blockBytes_;
        blocks_[lba + i].assign(source, source + blockBytes_);
    }
    written(lba, lba + count);
}

void SimMedium::fill(uint64_t lba, uint64_t count, const std::vector<uint8_t>& pattern)
{
    uint64_t end = lba + count;
    cut_Ranges(lba, end);
    blocks_.erase(blocks_.lower_bound(lba), blocks_.lower_bound(end));
    // Zeros need no entry, since an absent block already reads as zero. An empty pattern counts as
    // zeros too.
    bool zeros = std::all_of(pattern.begin(), pattern.end(), [](uint8_t byte) { return byte == 0; });
    if (!zeros && count)
    {
        auto stored = std::make_shared<std::vector<uint8_t>>(pattern);
        // The pattern appears once per block, padded with zeros or cut to the block size, not
        // repeated.
        stored->resize(blockBytes_, 0);
        ranges_[lba] = Range{end, stored};
    }
    written(lba, end);
}

// Removes [first, end) from the pattern ranges, keeping the parts outside it.
void SimMedium::cut_Ranges(uint64_t first, uint64_t end)
{
    auto it = ranges_.upper_bound(first);
    if (it != ranges_.begin())
        --it;
    while (it != ranges_.end() && it->first < end)
    {
        uint64_t start = it->first;
        Range range = it->second;
        // The step back may land on a range that ends before the span.
        if (range.end <= first)
        {
            ++it;
            continue;
        }
        // Both remainders share the pattern: cutting [12, 15) from [10, 20) leaves [10, 12) and
        // [15, 20).
        it = ranges_.erase(it);
        if (start < first)
            ranges_[start] = Range{first, range.pattern};
        if (range.end > end)
            ranges_[end] = Range{range.end, range.pattern};
    }
}

void SimMedium::written(uint64_t first, uint64_t end)
{
    // What is written is no longer the old data.
    auto it = stamps_.upper_bound(first);
    if (it != stamps_.begin() && std::prev(it)->second > first)
        --it;
    while (it != stamps_.end() && it->first < end)
    {
        const uint64_t start = it->first;
        const uint64_t stampEnd = it->second;
        it = stamps_.erase(it);
        if (start < first)
            stamps_[start] = first;
        // Continuing at the remainder ends the loop, because it starts at end.
        if (stampEnd > end)
            it = stamps_.emplace(end, stampEnd).first;
    }
    // Fills and stamps come through here as well, so they also clear the marks.
    if (writesRepair_)
        unreadable_.erase(unreadable_.lower_bound(first), unreadable_.lower_bound(end));
}

void SimMedium::add_Unreadable(uint64_t lba)
{
    unreadable_.insert(lba);
}

void SimMedium::remove_Unreadable(uint64_t lba)
{
    unreadable_.erase(lba);
}

bool SimMedium::first_Unreadable(uint64_t lba, uint64_t count, uint64_t& found) const
{
    auto it = unreadable_.lower_bound(lba);
    if (it == unreadable_.end() || *it >= lba + count)
        return false;
    found = *it;
    return true;
}

void SimMedium::stamp(uint64_t lba, uint64_t count)
{
    const uint64_t end = lba + count;
    // Must come before the new entry, because fill() cuts existing stamps out of the span.
    fill(lba, count, {});
    if (count)
        stamps_[lba] = end;
}

bool SimMedium::first_Stamped(uint64_t lba, uint64_t count, uint64_t& found) const
{
    const uint64_t end = lba + count;
    auto it = stamps_.upper_bound(lba);
    if (it != stamps_.begin() && std::prev(it)->second > lba)
        --it;
    if (it == stamps_.end() || it->first >= end)
        return false;
    // A stamp that began before lba counts from lba.
    found = std::max(it->first, lba);
    return true;
}

bool SimMedium::first_Unstamped(uint64_t lba, uint64_t count, uint64_t& found) const
{
    const uint64_t end = lba + count;
    uint64_t at = lba;
    auto it = stamps_.upper_bound(lba);
    if (it != stamps_.begin())
        --it;
    // Adjacent stamps are separate entries, so the walk moves on while they touch. With [10, 20)
    // and [20, 30), asking for 20 blocks from 12 moves to 20, then 30, and finds 30.
    for (; at < end; ++it)
    {
        if (it == stamps_.end() || it->first > at)
            break;
        if (it->second > at)
            at = it->second;
    }
    if (at >= end)
        return false;
    found = at;
    return true;
}
