#pragma once
// Keeps the device record describing a command while the send cores run their follow-up
// commands (TEST UNIT READY after a failure, REQUEST SENSE DATA EXT, CHECK POWER MODE, the
// register reads): the record's last-command fields are saved when the guard is made and put
// back when it goes. Private to the transport.
#include <cstdint>
#include <cstring>

#include "common_public.h"

class lastCommandGuard
{
  public:
    explicit lastCommandGuard(tDevice* device)
        : device_(device), timeNs_(device->driveInfo.lastCommandTimeNs),
          ataRegisters_(device->driveInfo.lastAtaRegisters), ataSense_(device->driveInfo.lastAtaSense),
          nvmeDw0_(device->driveInfo.lastNvmeDw0), nvmeStatus_(device->driveInfo.lastNvmeStatus)
    {
        std::memcpy(sense_, device->driveInfo.lastSenseData, sizeof(sense_));
    }

    ~lastCommandGuard()
    {
        tDriveInfo& info = device_->driveInfo;
        std::memcpy(info.lastSenseData, sense_, sizeof(sense_));
        info.lastCommandTimeNs = timeNs_;
        info.lastAtaRegisters = ataRegisters_;
        info.lastAtaSense = ataSense_;
        info.lastNvmeDw0 = nvmeDw0_;
        info.lastNvmeStatus = nvmeStatus_;
    }

    lastCommandGuard(const lastCommandGuard&) = delete;
    lastCommandGuard& operator=(const lastCommandGuard&) = delete;

  private:
    tDevice* device_;
    uint8_t sense_[SENSE_DATA_SIZE];
    uint64_t timeNs_;
    ataReturnedRegisters ataRegisters_;
    tLastAtaSense ataSense_;
    uint32_t nvmeDw0_;
    uint32_t nvmeStatus_;
};
