#pragma once
// Simple overwrite: zeros written from the host over every LBA of the drive, the last included.
#include "core/eraseoperation.h"

class OverwriteEraseFull : public EraseOperation
{
    Q_OBJECT

  public:
    OverwriteEraseFull(DataModel* parent, const std::string& name);
    void processOperation() override;

    // The size one write aims at, before the kernel's and the drive's limits cut it.
    static constexpr uint32_t PREFERRED_WRITE_BYTES = 1024 * 1024;
};
