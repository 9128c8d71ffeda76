/*
 * Keeps the contents of a simulated medium sparsely: written blocks one by one, filled spans as
 * ranges sharing one pattern block, and zeros for whatever neither holds. Both write and fill
 * first cut their span out of the ranges, so ranges do not overlap, and end by clearing unreadable
 * marks if the medium repairs on write. Reading does not consult those marks; a caller has to ask
 * for them separately.
 */
#include "sim_medium.h"

#include <algorithm>
#include <cstring>

SimMedium::SimMedium(uint64_t blockCount, uint32_t blockBytes) : blockCount_(blockCount), blockBytes_(blockBytes) {}

std::vector<uint8_t> SimMedium::block(uint64_t lba) const
{
    std::vector<uint8_t> out(blockBytes_, 0);
    read(lba, 1, out.data());
    return out;
}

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
        // upper_bound finds the first range that starts after this block, so only the one before
        // it can cover the block; its end is exclusive.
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
    // Reads prefer stored blocks to ranges, so old blocks left in the span would hide the new
    // pattern.
    blocks_.erase(blocks_.lower_bound(lba), blocks_.lower_bound(end));
    // An empty pattern counts as zeros too, and zeros need no range because reads fall back to
    // them.
    bool zeros = std::all_of(pattern.begin(), pattern.end(), [](uint8_t byte) { return byte == 0; });
    if (!zeros && count)
    {
        auto stored = std::make_shared<std::vector<uint8_t>>(pattern);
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
        if (range.end <= first)
        {
            ++it;
            continue;
        }
        it = ranges_.erase(it);
        // Cutting [10, 20) out of [0, 100) leaves [0, 10) here and [20, 100) below, both sharing
        // the old pattern.
        if (start < first)
            ranges_[start] = Range{first, range.pattern};
        if (range.end > end)
            ranges_[end] = Range{range.end, range.pattern};
    }
}

void SimMedium::written(uint64_t first, uint64_t end)
{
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
