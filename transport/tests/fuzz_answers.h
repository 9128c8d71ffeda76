#pragma once
// Drive answers changed on their way from the simulated machine to the library: an OS interface
// in front of the machine's shows the test each SG_IO (sg v3) and NVMe admin answer (the data
// that came in, the sense data) after the simulated drive gave it; the test may keep it as a
// seed or damage it. Each case has a budget of ioctls: a run that uses it up is stuck in a loop
// of commands, and every further ioctl fails with EIO.
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "fuzz_support.h"
#include "os_interface.h"

struct FuzzAnswer
{
    bool nvme = false;
    std::vector<uint8_t> command; // the CDB; for NVMe the opcode, then CDW10 (little-endian)
    bool dataIn = false;          // the command moves data to the host
    size_t dataCapacity = 0;      // the host's data buffer
    std::vector<uint8_t> data;    // what came in (at most dataCapacity bytes reach the host)
    size_t senseCapacity = 0;     // SCSI: the host's sense buffer
    std::vector<uint8_t> sense;   // SCSI: sense bytes written; non-empty makes it CHECK CONDITION
    uint8_t opcode() const { return command.empty() ? 0 : command[0]; }
};

class FuzzAnswerOs final : public drevOsInterface
{
  public:
    using Hook = std::function<void(FuzzAnswer&)>;
    // Installs itself in front of the current interface (the simulated machine's).
    explicit FuzzAnswerOs(Hook hook = Hook()) : hook_(std::move(hook)), inner_(set_Os_Interface(this)) {}
    ~FuzzAnswerOs() override { set_Os_Interface(inner_); }
    FuzzAnswerOs(const FuzzAnswerOs&) = delete;
    FuzzAnswerOs& operator=(const FuzzAnswerOs&) = delete;

    void set_Hook(Hook hook) { hook_ = std::move(hook); }
    // A new case: its budget of ioctls.
    void start_Case(size_t budget)
    {
        budget_ = budget;
        used_ = 0;
        exhausted_ = false;
    }
    bool exhausted() const { return exhausted_; }
    size_t used() const { return used_; }

    int open(const char* path, int flags) override { return inner_->open(path, flags); }
    int close(int fd) override { return inner_->close(fd); }
    int fcntl(int fd, int command, int argument) override { return inner_->fcntl(fd, command, argument); }
    void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) override
    {
        return inner_->mmap(address, length, protection, flags, fd, offset);
    }
    int munmap(void* address, size_t length) override { return inner_->munmap(address, length); }
    int umount2(const char* target, int flags) override { return inner_->umount2(target, flags); }
    int stat(const char* path, struct stat* info) override { return inner_->stat(path, info); }
    int lstat(const char* path, struct stat* info) override { return inner_->lstat(path, info); }
    char* realpath(const char* path, char* resolved) override { return inner_->realpath(path, resolved); }
    ssize_t readlink(const char* path, char* buffer, size_t size) override
    {
        return inner_->readlink(path, buffer, size);
    }
    int scandir(const char* directory, struct dirent*** entries, int (*filter)(const struct dirent*),
                int (*compare)(const struct dirent**, const struct dirent**)) override
    {
        return inner_->scandir(directory, entries, filter, compare);
    }
    FILE* fopen(const char* path, const char* mode) override { return inner_->fopen(path, mode); }

    int ioctl(int fd, unsigned long request, void* argument) override
    {
        if (++used_ > budget_)
        {
            exhausted_ = true;
            errno = EIO;
            return -1;
        }
        const int answer = inner_->ioctl(fd, request, argument);
        if (answer < 0 || !hook_)
            return answer;
        if (request == SG_IO && static_cast<sg_io_hdr_t*>(argument)->interface_id == 'S')
            return scsi_Answer(*static_cast<sg_io_hdr_t*>(argument), answer);
        if (request == NVME_IOCTL_ADMIN_CMD)
            nvme_Answer(*static_cast<nvme_passthru_cmd*>(argument));
        return answer;
    }

  private:
    int scsi_Answer(sg_io_hdr_t& header, int answer)
    {
        FuzzAnswer view;
        view.command.assign(header.cmdp, header.cmdp + header.cmd_len);
        view.dataIn = header.dxfer_direction == SG_DXFER_FROM_DEV || header.dxfer_direction == SG_DXFER_TO_FROM_DEV;
        uint8_t* data = static_cast<uint8_t*>(header.dxferp);
        if (view.dataIn && data != nullptr)
        {
            view.dataCapacity = header.dxfer_len;
            const size_t moved = header.resid > 0 && static_cast<unsigned>(header.resid) < header.dxfer_len
                                     ? header.dxfer_len - static_cast<unsigned>(header.resid)
                                     : header.dxfer_len;
            view.data.assign(data, data + moved);
        }
        view.senseCapacity = header.mx_sb_len;
        view.sense.assign(header.sbp, header.sbp + header.sb_len_wr);
        const std::vector<uint8_t> senseBefore = view.sense;
        hook_(view);
        if (view.dataIn && data != nullptr)
        {
            const size_t kept = std::min(view.data.size(), view.dataCapacity);
            std::memset(data, 0, view.dataCapacity);
            if (kept != 0)
                std::memcpy(data, view.data.data(), kept);
            header.resid = static_cast<int>(view.dataCapacity - kept);
        }
        if (view.sense != senseBefore)
        {
            const size_t kept = std::min(view.sense.size(), view.senseCapacity);
            if (kept != 0)
                std::memcpy(header.sbp, view.sense.data(), kept);
            header.sb_len_wr = static_cast<unsigned char>(kept);
            if (kept != 0 && header.status == 0)
            {
                header.status = 0x02; // CHECK CONDITION
                header.masked_status = 0x01;
                header.driver_status = 0x08; // DRIVER_SENSE
                header.info |= SG_INFO_CHECK;
            }
        }
        return answer;
    }

    void nvme_Answer(nvme_passthru_cmd& command)
    {
        FuzzAnswer view;
        view.nvme = true;
        view.command = {command.opcode, static_cast<uint8_t>(command.cdw10), static_cast<uint8_t>(command.cdw10 >> 8),
                        static_cast<uint8_t>(command.cdw10 >> 16), static_cast<uint8_t>(command.cdw10 >> 24)};
        uint8_t* data = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(command.addr));
        view.dataIn = (command.opcode & 0x02) != 0 && data != nullptr;
        if (!view.dataIn)
            return;
        view.dataCapacity = command.data_len;
        view.data.assign(data, data + command.data_len);
        hook_(view);
        const size_t kept = std::min(view.data.size(), view.dataCapacity);
        std::memset(data, 0, view.dataCapacity);
        if (kept != 0)
            std::memcpy(data, view.data.data(), kept);
    }

    Hook hook_;
    drevOsInterface* inner_;
    size_t budget_ = SIZE_MAX;
    size_t used_ = 0;
    bool exhausted_ = false;
};

// The length fields of the answers the identification reads, by command.
inline std::vector<FuzzLengthField> fuzz_Answer_Lengths(const FuzzAnswer& answer)
{
    if (answer.nvme)
        return {{25, 1, 0}}; // Identify Namespace: NLBAF (harmless for other data)
    switch (answer.opcode())
    {
    case 0x12: // INQUIRY: additional length, or the VPD page length
        if (answer.command.size() > 1 && (answer.command[1] & 0x01) != 0)
            return {{2, 2, 4}};
        return {{4, 1, 5}};
    case 0x4D: // LOG SENSE: page length
        return {{2, 2, 4}};
    case 0xA0: // REPORT LUNS: LUN list length
        return {{0, 4, 8}};
    case 0x5A: // MODE SENSE (10): mode data length, block descriptor length
        return {{0, 2, 2}, {6, 2, 8}};
    default:
        return {};
    }
}

// Damages answers at random: with `percent` chance each answer's data (when data came in), with
// half that chance its sense data; an answer without sense then gets a damaged sense seed.
class FuzzAnswerDamage
{
  public:
    FuzzAnswerDamage(uint32_t seed, uint32_t percent, std::vector<std::vector<uint8_t>> senseSeeds = {})
        : rng_(seed), percent_(percent), senseSeeds_(std::move(senseSeeds))
    {
    }
    void operator()(FuzzAnswer& answer)
    {
        if (answer.dataIn && !answer.data.empty() && rng_.chance(percent_))
            answer.data = rng_.mutate(answer.data, fuzz_Answer_Lengths(answer));
        if (answer.nvme || !rng_.chance(percent_ / 2))
            return;
        if (!answer.sense.empty())
            answer.sense = rng_.mutate(answer.sense, {{7, 1, 8}});
        else if (!senseSeeds_.empty())
            answer.sense = rng_.mutate(rng_.pick(senseSeeds_), {{7, 1, 8}});
    }

  private:
    FuzzBytes rng_;
    uint32_t percent_;
    std::vector<std::vector<uint8_t>> senseSeeds_;
};
