// The controller registers 00h-37h on the console.
#include "nvme_operations.h"

#include "bit_manip.h"
#include "nvme/nvme_ops_internal.h"
#include "nvme/nvme_ops_names.h"
#include "nvme_cmds.h"
#include "output_sink.h"

using namespace nvme_ops;

// Reads the NVMe controller register block once into a local buffer and prints selected registers
// from it as raw hexadecimal, without decoding their bits. A device that fails nvme_Drive_Check is
// turned away before any output, and a failed read returns its own status after an error line.
eReturnValues print_Nvme_Ctrl_Regs(tDevice* device)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    uint8_t registers[NVME_CONTROLLER_REGISTER_BYTES] = {};
    drev_printf("\n=====CONTROLLER REGISTERS=====\n");
    const eReturnValues result = nvme_Read_Ctrl_Reg(device, registers);
    if (result != SUCCESS)
    {
        drev_printf("Couldn't read Controller register for dev %s\n", device->osInfo.handleName);
        return result;
    }
    // Both readers take a byte offset into the buffer and assemble a little-endian value. CAP, ASQ
    // and ACQ are eight bytes wide and need reg64; the others shown are four.
    auto reg32 = [&registers](size_t at) { return get_Le32(registers + at); };
    auto reg64 = [&registers](size_t at) { return static_cast<unsigned long>(get_Le(registers + at, 8)); };
    drev_printf("Controller Capabilities (CAP)\t:\t%lx\n", reg64(REG_CAP));
    drev_printf("Version (VS)\t:\t0x%x\n", reg32(REG_VS));
    drev_printf("Interrupt Mask Set (INTMS)\t:\t0x%x\n", reg32(REG_INTMS));
    drev_printf("Interrupt Mask Clear (INTMC)\t:\t0x%x\n", reg32(REG_INTMC));
    drev_printf("Controller Configuration (CC)\t:\t0x%x\n", reg32(REG_CC));
    drev_printf("Controller Status (CSTS)\t:\t0x%x\n", reg32(REG_CSTS));
    drev_printf("Admin Queue Attributes (AQA)\t:\t0x%x\n", reg32(REG_AQA));
    drev_printf("Admin Submission Queue Base Address (ASQ)\t:\t%lx\n", reg64(REG_ASQ));
    drev_printf("Admin Completion Queue Base Address (ACQ)\t:\t%lx\n", reg64(REG_ACQ));
    return result;
}
