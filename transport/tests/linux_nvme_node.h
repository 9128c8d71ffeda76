#pragma once
// An NVMe namespace or controller node for the simulated machine: answers the Linux NVMe ioctls
// and keeps every request and the last command blocks it received, so tests read back what the
// Linux layer put into them.
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "sim_device.h"

class LinuxNvmeNode : public SimDevice
{
  public:
    int ioctl(SimMachine& /*machine*/, const std::string& node, unsigned long request, void* argument) override
    {
        requests.push_back(request);
        nodes.push_back(node);
        if (failWith != 0)
        {
            errno = failWith;
            return -1;
        }
        switch (request)
        {
        case NVME_IOCTL_ID:
            return namespaceId;
        case NVME_IOCTL_ADMIN_CMD:
        case NVME_IOCTL_IO_CMD:
        {
            nvme_passthru_cmd* command = static_cast<nvme_passthru_cmd*>(argument);
            lastPassthru = *command;
            command->result = result;
            return status;
        }
        case NVME_IOCTL_SUBMIT_IO:
            lastUserIo = *static_cast<nvme_user_io*>(argument);
            return status;
        case NVME_IOCTL_RESET:
        case NVME_IOCTL_SUBSYS_RESET:
            return 0;
        default:
            errno = ENOTTY;
            return -1;
        }
    }

    // Answers.
    int namespaceId = 1;
    int status = 0;      // the NVMe status field the ioctl returns
    uint32_t result = 0; // completion dword 0 of the passthru forms
    int failWith = 0;    // errno of a failing ioctl; 0: none fails
    // What arrived.
    std::vector<unsigned long> requests;
    std::vector<std::string> nodes;
    nvme_passthru_cmd lastPassthru = {};
    nvme_user_io lastUserIo = {};
};
