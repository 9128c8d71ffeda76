// The table of supported logical block sizes, protection types and NVMe metadata sizes.
#include "format.h"

#include <cstdio>

#include "output_sink.h"

namespace
{
// Prints an 80-column table of the block sizes in a supportedFormatList, framed by a legend above
// and notes below that depend on the list's flags. For each valid entry, show_Supported_Formats
// picks four protection characters, a metadata text and a performance text, then writes them as
// one row. The list is only read, and a null list prints nothing at all. Text goes out as the
// statements run, so their order is the layout.
void dashes()
{
    for (int i = 0; i < 80; ++i)
        drev_putchar('-');
    drev_printf("\n");
}

// Returns string literals, so the caller can hand the pointer straight to the row's format and has
// nothing to free.
const char* performance_Text(const sectorSize& entry)
{
    // The performance value is read only from entries marked as NVMe; an entry of another type has
    // no rating to show.
    if (entry.additionalInformationType != SECTOR_SIZE_ENTRY_NVME)
        return "N/A";
    switch (entry.nvmeSectorBits.relativePerformance)
    {
    case 0:
        return "Best";
    case 1:
        return "Better";
    case 2:
        return "Good";
    case 3:
        return "Degraded";
    default:
        return "N/A";
    }
}

char yes_No(bool value)
{
    return value ? 'Y' : 'N';
}
} // namespace

void show_Supported_Formats(const supportedFormatList* formats)
{
    if (formats == nullptr)
        return;
    drev_printf("\nSupported Logical Block Sizes and Protection Types:\n");
    drev_printf("---------------------------------------------------\n");
    drev_printf("  * - current device format\n");
    drev_printf("PI Key:\n");
    drev_printf("  Y - protection type supported at specified block size\n");
    drev_printf("  N - protection type not supported at specified block size\n");
    drev_printf("  ? - unable to determine support for protection type at specified block size\n");
    drev_printf("Relative performance key:\n");
    drev_printf("  N/A - relative performance not available.\n");
    drev_printf("  Best    \n");
    drev_printf("  Better  \n");
    drev_printf("  Good    \n");
    drev_printf("  Degraded\n");
    dashes();
    // The leading space lines up with the current-format mark in each row. The widths add up to 1
    // + 18 + 4 * 6 + 22 + 15 = 80, the length that dashes() draws, so a width changed here must
    // also change in the row format.
    drev_printf(" %18s  %4s  %4s  %4s  %4s  %20s  %13s\n", "Logical Block Size", "PI-0", "PI-1", "PI-2", "PI-3",
                "Relative Performance", "Metadata Size");
    dashes();
    for (uint32_t i = 0; i < formats->numberOfSectorSizes; ++i)
    {
        const sectorSize& entry = formats->sectorSizes[i];
        // Slots not marked valid are passed over, so the table can have fewer rows than
        // numberOfSectorSizes.
        if (!entry.valid)
            continue;
        // The blanks survive when protection is reported per size but this entry has no valid SCSI
        // bits, so the columns stay aligned.
        char pi[4] = {' ', ' ', ' ', ' '};
        if (formats->protectionInformationSupported)
        {
            pi[0] = 'Y';
            // These flags describe the whole device, not this block size. A supported type is
            // therefore shown as '?', and only a type the device lacks gets a definite 'N'.
            pi[1] = formats->protectionType1Supported ? '?' : 'N';
            pi[2] = formats->protectionType2Supported ? '?' : 'N';
            pi[3] = formats->protectionType3Supported ? '?' : 'N';
        }
        else if (!formats->protectionReportedPerSectorSize)
        {
            // Neither the device nor its sizes report protection, which leaves type 0 as the only
            // one available.
            pi[0] = 'Y';
            pi[1] = 'N';
            pi[2] = 'N';
            pi[3] = 'N';
        }
        else if (entry.additionalInformationType == SECTOR_SIZE_ENTRY_SCSI && entry.scsiSectorBits.piSupportBitsValid)
        {
            pi[0] = yes_No(entry.scsiSectorBits.t0ps);
            pi[1] = yes_No(entry.scsiSectorBits.t1ps);
            pi[2] = yes_No(entry.scsiSectorBits.t2ps);
            pi[3] = yes_No(entry.scsiSectorBits.t3ps);
        }
        // Twelve bytes hold the largest 32-bit value, 4294967295, which takes ten digits and the
        // terminator.
        char metadata[12] = "N/A";
        if (entry.additionalInformationType == SECTOR_SIZE_ENTRY_NVME)
            snprintf(metadata, sizeof(metadata), "%u", entry.nvmeSectorBits.metadataSize);
        drev_printf("%c%18u  %4c  %4c  %4c  %4c  %20s  %13s\n", entry.currentFormat ? '*' : ' ',
                    entry.logicalBlockLength, pi[0], pi[1], pi[2], pi[3], performance_Text(entry), metadata);
    }
    dashes();
    if (formats->scsiInformationNotReported)
    {
        drev_printf("NOTE: Device is not capable of showing all sizes it supports. Only common\n");
        drev_printf("      sizes are listed. Please consult the product manual for all supported\n");
        drev_printf("      combinations.\n");
    }
    if (formats->protectionInformationSupported)
    {
        drev_printf("NOTE: This device supports protection information (PI) (a.k.a. End to End protection).\n");
        drev_printf("\tType 0 - No protection beyond transport protocol\n");
        if (formats->protectionType1Supported)
            drev_printf("\tType 1 - Logical Block Guard and Logical Block Reference Tag\n");
        if (formats->protectionType2Supported)
            drev_printf("\tType 2 - Logical Block Guard and Logical Block Reference Tag (except first block)\n\t\t "
                        "32byte read/write CDBs allowed\n");
        if (formats->protectionType3Supported)
            drev_printf("\tType 3 - Logical Block Guard\n");
        // Explains the '?' marks, so it is left out when support is reported per size.
        if (!formats->protectionReportedPerSectorSize)
        {
            drev_printf("      Not all forms of PI are supported on all sector sizes unless otherwise indicated\n");
            drev_printf("      in the device product manual.\n");
        }
    }
    if (formats->scsiFastFormatSupported)
    {
        drev_printf("NOTE: This device supports Fast Format. Fast format is not instantaneous and is used for\n");
        drev_printf("      switching between 5xx and 4xxx sector sizes. A fast format may take a few minutes or "
                    "longer\n");
        drev_printf("      but may take longer depending on the size of the drive. Fast format support does not "
                    "necessarily\n");
        drev_printf("      mean switching sector sizes AND changing PI at the same time is supported. In most cases, "
                    "a\n");
        drev_printf("      switch of PI type will require a full device format.\n");
        drev_printf("      Fast format mode 1 is typically used to switch from 512 to 4096 block sizes with the "
                    "current\n");
        drev_printf("          PI scheme.\n");
    }
}
