#pragma once
// One SG_IO with a hand-written CDB through get_Os_Interface(), for the tests of the simulated
// machine itself, and what came back.
#include <scsi/sg.h>

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "os_interface.h"

struct RawSgIo
{
    int result = 0;
    int error = 0; // errno when result < 0
    sg_io_hdr_t header{};
    std::vector<uint8_t> data;
    std::vector<uint8_t> sense; // cut to the bytes the driver wrote
};

// `data` is the buffer of the data phase (its size the transfer length); it comes back in out.data.
inline void raw_Sg_Io(RawSgIo& out, int fd, const std::vector<uint8_t>& cdb, int direction, std::vector<uint8_t> data,
                      uint32_t timeoutMs)
{
    std::vector<uint8_t> command = cdb;
    out.data = std::move(data);
    out.sense.assign(252, 0);
    out.header.interface_id = 'S';
    out.header.dxfer_direction = direction;
    out.header.cmd_len = static_cast<unsigned char>(command.size());
    out.header.cmdp = command.data();
    out.header.mx_sb_len = static_cast<unsigned char>(out.sense.size());
    out.header.sbp = out.sense.data();
    out.header.dxfer_len = static_cast<unsigned>(out.data.size());
    out.header.dxferp = out.data.empty() ? nullptr : out.data.data();
    out.header.timeout = timeoutMs;
    out.result = get_Os_Interface()->ioctl(fd, SG_IO, &out.header);
    out.error = out.result < 0 ? errno : 0;
    out.sense.resize(out.header.sb_len_wr);
    out.header.cmdp = nullptr;
}
