#pragma once
// Small helpers of the Linux-layer tests on the simulated machine.
#include <cstddef>

#include "captured_stdout.h"
#include "sim_machine.h"
#include "sim_os_interface.h"

inline SimNodes nodes_Of(const char* sg, const char* block, SimScsiAddress address)
{
    SimNodes nodes;
    nodes.sg = sg;
    nodes.block = block;
    nodes.address = address;
    return nodes;
}

// Descriptors the simulated OS interface holds open right now.
inline size_t open_Descriptors(SimMachine& machine)
{
    return dynamic_cast<SimOsInterface&>(machine.os_Interface()).open_Descriptors();
}
