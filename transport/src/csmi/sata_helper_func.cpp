// The register host-to-device FIS of an ATA command and the printer of every SATA FIS type.
#include "csmi/sata_helper_func.h"

#include <cstring>

#include "bit_manip.h"
#include "output_sink.h"

// Packs an ATA task file into a 20-byte register FIS, and turns a raw FIS buffer back into
// labelled text. The two directions share no state, only the byte layout, so a field moved in the
// builder has to move in print_H2D as well. For printing, print_FIS picks a row of FIS_KINDS by
// the first byte, checks the length against that row and only then calls the matching printer.
// Those printers do no length checks of their own; types without a row go to print_Other_FIS,
// which stops at the given length.
eReturnValues build_H2D_FIS_From_ATA_PT_Command(uint8_t fis[20], const ataTaskFileRegisters* taskFile,
                                                uint8_t portMultiplierPort)
{
    if (fis == nullptr || taskFile == nullptr)
    {
        return BAD_PARAMETER;
    }
    fis[0] = FIS_TYPE_REG_H2D;
    // The port fills four bits, so a larger value is cut instead of spilling into the reserved
    // bits: port 3 gives 0x83, and so does 0x13.
    fis[1] = static_cast<uint8_t>(0x80 | (portMultiplierPort & 0x0F)); // C bit: a command
    fis[2] = taskFile->command;
    fis[3] = taskFile->feature;
    fis[4] = taskFile->lbaLow;
    fis[5] = taskFile->lbaMid;
    fis[6] = taskFile->lbaHigh;
    fis[7] = taskFile->deviceHead;
    fis[8] = taskFile->lbaLowExt;
    fis[9] = taskFile->lbaMidExt;
    fis[10] = taskFile->lbaHighExt;
    fis[11] = taskFile->featureExt;
    fis[12] = taskFile->count;
    fis[13] = taskFile->countExt;
    fis[14] = taskFile->icc;
    // Index 15 is stepped over, so a buffer that was not cleared keeps whatever that byte held;
    // the caller has to clear or set it beforehand.
    fis[16] = taskFile->aux1;
    fis[17] = taskFile->aux2;
    fis[18] = taskFile->aux3;
    fis[19] = taskFile->aux4;
    return SUCCESS;
}

namespace
{
// Shared by the printers of the known types, since all of them take the port from the low four
// bits of byte 1. The high four bits differ by type and are decoded by the caller.
void print_Port(const uint8_t* f)
{
    drev_printf("\t\tPort Multiplier Port:\t%u\n", f[1] & 0x0F);
}

// The address is split around the device byte, low byte first in both halves: LBA 0x12345678 shows
// 78, 56 and 34 before the device line and 12, 00 and 00 after it.
void print_Lba_Device_Lines(const uint8_t* f)
{
    drev_printf("\tLBA (7:0):\t%02X\n", f[4]);
    drev_printf("\tLBA (15:8):\t%02X\n", f[5]);
    drev_printf("\tLBA (23:16):\t%02X\n", f[6]);
    drev_printf("\tDevice:\t\t%02X\n", f[7]);
    drev_printf("\tLBA (31:24):\t%02X\n", f[8]);
    drev_printf("\tLBA (39:32):\t%02X\n", f[9]);
    drev_printf("\tLBA (47:40):\t%02X\n", f[10]);
}

void print_Count_Lines(const uint8_t* f)
{
    drev_printf("\tCount (7:0):\t%02X\n", f[12]);
    drev_printf("\tCount (15:8):\t%02X\n", f[13]);
}

void print_H2D(const uint8_t* f)
{
    drev_printf("\tCRRR_PORT:\t%02X\n", f[1]);
    // Byte 1 is printed whole and then in parts: 0x83 gives command 1, reserved 0 and port 3.
    drev_printf("\t\tCommand:\t\t%X\n", (f[1] >> 7) & 1);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 4) & 7);
    print_Port(f);
    drev_printf("\tCommand:\t\t%02X\n", f[2]);
    drev_printf("\tFeature (7:0):\t\t%02X\n", f[3]);
    print_Lba_Device_Lines(f);
    drev_printf("\tFeature (15:8):\t%02X\n", f[11]);
    print_Count_Lines(f);
    drev_printf("\tICC:\t\t%02X\n", f[14]);
    drev_printf("\tControl:\t%02X\n", f[15]);
    drev_printf("\tAux (7:0):\t%02X\n", f[16]);
    drev_printf("\tAux (15:8):\t%02X\n", f[17]);
    drev_printf("\tAux (23:16):\t%02X\n", f[18]);
    drev_printf("\tAux (31:24):\t%02X\n", f[19]);
}

void print_D2H(const uint8_t* f)
{
    drev_printf("\tRIRR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 7) & 1);
    drev_printf("\t\tInterupt:\t\t%X\n", (f[1] >> 6) & 1);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 4) & 3);
    print_Port(f);
    drev_printf("\tStatus:\t\t%02X\n", f[2]);
    drev_printf("\tError:\t\t%02X\n", f[3]);
    print_Lba_Device_Lines(f);
    drev_printf("\tReserved:\t%02X\n", f[11]);
    print_Count_Lines(f);
    for (unsigned i = 14; i < 20; ++i)
    {
        drev_printf("\tReserved:\t%02X\n", f[i]);
    }
}

void print_DMA_Activate(const uint8_t* f)
{
    drev_printf("\tR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 4) & 0x0F);
    print_Port(f);
    drev_printf("\tReserved:\t\t%X\n", f[2]);
    drev_printf("\tReserved:\t\t%X\n", f[3]);
}

void print_DMA_Setup(const uint8_t* f)
{
    drev_printf("\tAIDR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tReserved:\t%u\n", (f[1] >> 4) & 1);
    drev_printf("\t\tDirection:\t%u\n", (f[1] >> 5) & 1);
    drev_printf("\t\tInterupt:\t%u\n", (f[1] >> 6) & 1);
    drev_printf("\t\tAuto Activate:\t%u\n", (f[1] >> 7) & 1);
    print_Port(f);
    drev_printf("\tReserved:\t\t%X\n", f[2]);
    drev_printf("\tReserved:\t\t%X\n", f[3]);
    // From here the fields are little-endian 32-bit words: bytes 78 56 34 12 print as 12345678.
    // The last word ends at byte 27, so 28 bytes are needed.
    drev_printf("\tDMA Buffer ID Low:\t\t%X\n", get_Le32(f + 4));
    drev_printf("\tDMA Buffer ID High:\t\t%X\n", get_Le32(f + 8));
    drev_printf("\tReserved:\t\t%X\n", get_Le32(f + 12));
    drev_printf("\tDMA Buffer Offset:\t\t%X\n", get_Le32(f + 16));
    drev_printf("\tDMA Transfer Count:\t\t%X\n", get_Le32(f + 20));
    drev_printf("\tReserved:\t\t%X\n", get_Le32(f + 24));
}

void print_Data(const uint8_t* f, uint32_t length)
{
    drev_printf("\tR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tReserved:\t%u\n", (f[1] >> 4) & 0x0F);
    print_Port(f);
    // The first dword is the header and is taken off before counting. The subtraction is unsigned
    // and would wrap for a length under 4; the 8-byte minimum in FIS_KINDS rules that out. A
    // length of 8196 gives 2048 dwords, and a length of 11 gives 1, leaving the last three bytes
    // unprinted.
    const uint32_t dwords = (length - 4) / 4;
    for (uint32_t n = 1; n <= dwords && n <= 2048; ++n)
    {
        drev_printf("\tDWORD %u:\t%08X\n", n, get_Le32(f + 4 * n));
    }
}

void print_BIST(const uint8_t* f)
{
    drev_printf("\tR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tReserved:\t%u\n", (f[1] >> 4) & 0x0F);
    print_Port(f);
    drev_printf("\tPattern Definition:\t%02X\n", f[2]);
    drev_printf("\tReserved:\t%02X\n", f[3]);
    static const char* const PARTS[] = {"7:0", "15:8", "23:16", "31:24"};
    for (unsigned i = 0; i < 4; ++i)
    {
        drev_printf("\tData 1 (%s):\t%02X\n", PARTS[i], f[4 + i]);
    }
    for (unsigned i = 0; i < 4; ++i)
    {
        drev_printf("\tData 2 (%s):\t%02X\n", PARTS[i], f[8 + i]);
    }
}

void print_PIO_Setup(const uint8_t* f)
{
    drev_printf("\tRIDR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 7) & 1);
    drev_printf("\t\tInterupt:\t\t%X\n", (f[1] >> 6) & 1);
    drev_printf("\t\tData Direction:\t%X\n", (f[1] >> 5) & 1);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 4) & 1);
    print_Port(f);
    drev_printf("\tStatus:\t\t%02X\n", f[2]);
    drev_printf("\tError:\t\t%02X\n", f[3]);
    print_Lba_Device_Lines(f);
    drev_printf("\tReserved:\t%02X\n", f[11]);
    print_Count_Lines(f);
    drev_printf("\tReserved:\t%02X\n", f[14]);
    drev_printf("\tE_Status:\t%02X\n", f[15]);
    drev_printf("\tTransfer Count (7:0):\t%02X\n", f[16]);
    drev_printf("\tTransfer Count (15:8):\t%02X\n", f[17]);
    drev_printf("\tReserved:\t%02X\n", f[18]);
    drev_printf("\tReserved:\t%02X\n", f[19]);
}

void print_Set_Device_Bits(const uint8_t* f)
{
    drev_printf("\tNRR_PORT:\t%02X\n", f[1]);
    drev_printf("\t\tNotification:\t\t%X\n", (f[1] >> 6) & 1);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 5) & 1);
    drev_printf("\t\tReserved:\t\t%X\n", (f[1] >> 4) & 1);
    print_Port(f);
    drev_printf("\tStatus:\t%02X\n", f[2]);
    drev_printf("\tError:\t%02X\n", f[3]);
    drev_printf("\tProtocol Specific:\t%08X\n", get_Le32(f + 4));
}

struct FisKind
{
    uint8_t type;
    const char* name;
    // Length in bytes that covers the highest byte the printer reads. If a printer reads further
    // and this is not raised, it can run past the caller's buffer.
    uint32_t minimum;
    const char* invalid;
};

// A type added here also needs a case in print_FIS; without one it falls into the default branch
// and is printed as Set Device Bits.
const FisKind FIS_KINDS[] = {
    {FIS_TYPE_REG_H2D, "H2D", 20, "Invalid H2D length, cannot print."},
    {FIS_TYPE_REG_D2H, "D2H", 20, "Invalid D2H length, cannot print."},
    {FIS_TYPE_DMA_ACT, "DMA Activate", 4, "Invalid DMA Activate length, cannot print."},
    {FIS_TYPE_DMA_SETUP, "DMA Setup", 28, "Invalid DMA Setup length, cannot print."},
    {FIS_TYPE_DATA, "Data", 8, "Invalid Data Fis length, cannot print."},
    {FIS_TYPE_BIST, "BIST Activate", 12, "Invalid BIST Activate length, cannot print."},
    {FIS_TYPE_PIO_SETUP, "PIO Setup", 20, "Invalid PIO Setup length, cannot print."},
    {FIS_TYPE_DEV_BITS, "Set Device Bits", 8, "Invalid Set Device Bits length, cannot print."},
};

void print_Other_FIS(const uint8_t* f, uint32_t length)
{
    const char* kind = "Unknown";
    switch (f[0])
    {
    case 0xC7:
    case 0xD4:
        kind = "Vendor Unique";
        break;
    case 0xA6:
    case 0xB8:
    case 0xBF:
    case 0xD9:
        kind = "Reserved";
        break;
    default:
        break;
    }
    drev_printf("\tFisType:\t%02X - %s\n", f[0], kind);
    // The type byte is already printed, so the dump starts at 1. It stops at 20 bytes or at the
    // end of the buffer, whichever comes first: a length of 6 prints indexes 1 to 5.
    for (uint32_t i = 1; i < 20 && i < length; ++i)
    {
        drev_printf("\tFIS[%2u]:\t%02X\n", i, f[i]);
    }
    drev_printf("\n");
}
} // namespace

void print_FIS(const void* fis, uint32_t fisLength)
{
    if (fis == nullptr || fisLength == 0)
    {
        return;
    }
    const uint8_t* f = static_cast<const uint8_t*>(fis);
    for (const FisKind& kind : FIS_KINDS)
    {
        if (kind.type != f[0])
        {
            continue;
        }
        drev_printf("\tFisType:\t%02X - %s\n", f[0], kind.name);
        // A buffer longer than the minimum is accepted and the surplus ignored, except for Data,
        // whose printer walks the whole length and so gets an upper limit too. An H2D FIS of 19
        // bytes prints its type line, then the invalid message, and stops.
        if (fisLength < kind.minimum || (kind.type == FIS_TYPE_DATA && fisLength > DATA_FIS_MAX_LENGTH))
        {
            drev_printf("%s\n", kind.invalid);
            return;
        }
        switch (kind.type)
        {
        case FIS_TYPE_REG_H2D:
            print_H2D(f);
            break;
        case FIS_TYPE_REG_D2H:
            print_D2H(f);
            break;
        case FIS_TYPE_DMA_ACT:
            print_DMA_Activate(f);
            break;
        case FIS_TYPE_DMA_SETUP:
            print_DMA_Setup(f);
            break;
        case FIS_TYPE_DATA:
            print_Data(f, fisLength);
            break;
        case FIS_TYPE_BIST:
            print_BIST(f);
            break;
        case FIS_TYPE_PIO_SETUP:
            print_PIO_Setup(f);
            break;
        default:
            print_Set_Device_Bits(f);
            break;
        }
        return;
    }
    print_Other_FIS(f, fisLength);
}
