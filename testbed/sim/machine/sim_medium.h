#pragma once
// A sparse block medium: blocks never written read as zeros, written blocks are kept one by one,
// and a range filled with one pattern (WRITE SAME, an erase) is kept as one range, so that a whole
// drive can be overwritten without memory for every block. Unreadable LBAs can be injected.
// Shared by every simulated drive that has user data (SCSI disk now, ATA and NVMe later).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class SimMedium
{
  public:
    // blockBytes includes the protection information bytes of each block, when the drive has them.
    SimMedium(uint64_t blockCount, uint32_t blockBytes);

    uint64_t block_Count() const { return blockCount_; }
    uint32_t block_Bytes() const { return blockBytes_; }

    // `out` receives count x block_Bytes() bytes.
    void read(uint64_t lba, uint32_t count, uint8_t* out) const;
    void write(uint64_t lba, uint32_t count, const uint8_t* in);
    // Every block of the range becomes `pattern` (one block of bytes); an empty pattern is zeros.
    void fill(uint64_t lba, uint64_t count, const std::vector<uint8_t>& pattern);
    std::vector<uint8_t> block(uint64_t lba) const;

    // Unreadable blocks: reading or verifying them fails until they are written (when
    // writes_Repair() holds, as a drive reallocates on write) or removed.
    void add_Unreadable(uint64_t lba);
    void remove_Unreadable(uint64_t lba);
    bool first_Unreadable(uint64_t lba, uint64_t count, uint64_t& found) const;
    const std::set<uint64_t>& unreadable() const { return unreadable_; }
    void set_Writes_Repair(bool repair) { writesRepair_ = repair; }

    // Blocks stored one by one (for tests that check nothing was kept block by block).
    size_t stored_Blocks() const { return blocks_.size(); }

    // Old data, the proof of an erase: each block of the range reads as its own LBA (bytes 0-7,
    // little-endian) followed by 5Ah bytes until something writes it. Cheap for any range size.
    void stamp(uint64_t lba, uint64_t count);
    // The first block of [lba, lba + count) still holding its stamp, or written since it was
    // stamped (or never stamped); false when there is none.
    bool first_Stamped(uint64_t lba, uint64_t count, uint64_t& found) const;
    bool first_Unstamped(uint64_t lba, uint64_t count, uint64_t& found) const;

  private:
    struct Range
    {
        uint64_t end; // one past the last LBA
        std::shared_ptr<const std::vector<uint8_t>> pattern;
    };
    void cut_Ranges(uint64_t first, uint64_t end);
    void written(uint64_t first, uint64_t end);

    uint64_t blockCount_;
    uint32_t blockBytes_;
    std::map<uint64_t, std::vector<uint8_t>> blocks_;
    std::map<uint64_t, Range> ranges_;    // by first LBA; ranges never overlap
    std::map<uint64_t, uint64_t> stamps_; // first LBA -> one past the last; never overlapping
    std::set<uint64_t> unreadable_;
    bool writesRepair_ = true;
};
