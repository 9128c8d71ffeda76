#pragma once
// The base of the fixtures whose tests run on one drive of the simulated machine: a new machine
// for every drive (whatever the last test left on the old one is gone), the drive's record
// opened through the whole library as the application opens it, and the record closed before
// the machine goes. A fixture derived from it puts its drives on the machine and keeps
// pointers to them; it forgets them when it closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "captured_output.h"
#include "common_public.h"
#include "sg_helper.h"
#include "sim_machine.h"

// Whether the notes the library prints while it opens a drive reach the test's console.
enum class SimOpeningNotes
{
    shown,
    captured,
};

class SimDriveFixture : public ::testing::Test
{
  protected:
    void TearDown() override { close_Machine(); }

    // Closes the open record and the machine, then starts a new, empty machine.
    SimMachine& new_Machine()
    {
        close_Machine();
        sim = std::make_unique<ScopedSimMachine>();
        return sim->machine();
    }

    // Opens `node` into a new record: its version block, then get_Device with these scan flags.
    // A failure names what the machine was sent. The record is closed by close_Machine().
    void open_Record(tDevice& record, const char* node, SimOpeningNotes notes = SimOpeningNotes::shown,
                     uint64_t scanFlags = 0)
    {
        record = tDevice();
        opened_ = &record;
        ASSERT_EQ(SUCCESS, get_Version_Block(&record.versionBlock));
        record.deviceScanFlags = scanFlags;
        if (notes == SimOpeningNotes::captured)
        {
            const capturedOutput opening;
            ASSERT_EQ(SUCCESS, get_Device(node, &record)) << sim->machine().log().text();
        }
        else
        {
            ASSERT_EQ(SUCCESS, get_Device(node, &record)) << sim->machine().log().text();
        }
    }

    // The record first, then the machine it was opened on.
    void close_Machine()
    {
        if (sim)
        {
            if (opened_ != nullptr)
                close_Device(opened_);
            sim.reset();
        }
        opened_ = nullptr;
    }

    std::unique_ptr<ScopedSimMachine> sim;

  private:
    tDevice* opened_ = nullptr;
};
