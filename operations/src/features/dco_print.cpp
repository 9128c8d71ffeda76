// The printer of the DCO identify record.
#include <cinttypes>

#include "ata_device_config_overlay.h"
#include "features/dco_fields.h"
#include "output_sink.h"

using namespace features;

namespace
{
// A run of neighbouring flags printed under one heading. The same index selects the flag and its
// label, so a run must stay inside both tables.
struct dcoGroup
{
    const char* heading;
    size_t first; // index into dco_Feature_Bits
    size_t count;
};

// The labels in the order of dco_Feature_Bits.
const char* const FEATURE_LABELS[] = {
    "\tMWDMA 2 (16.7 MB/s)",
    "\tMWDMA 1 (13.3 MB/s)",
    "\tMWDMA 0 (4.2 MB/s)",
    "\tUDMA 6 (133 MB/s)",
    "\tUDMA 5 (100 MB/s)",
    "\tUDMA 4 (66.7 MB/s)",
    "\tUDMA 3 (44.4 MB/s)",
    "\tUDMA 2 (33.3 MB/s)",
    "\tUDMA 1 (25 MB/s)",
    "\tUDMA 0 (16.7 MB/s)",
    "\tWrite-Read-Verify",
    "\tSMART Conveyance Self-test",
    "\tSMART Selective Self-test",
    "\tForced Unit Access",
    "\tTime Limited Commands (TLC)",
    "\tStreaming",
    "\t48-bit Addressing",
    "\tHost Protected Area (HPA)",
    "\tAutomatic Acoustic Management (AAM)",
    "\tRead/Write DMA Queued (TCQ)",
    "\tPower Up In Standby (PUIS)",
    "\tATA Security",
    "\tSMART Error Logging",
    "\tSMART Self-test",
    "\tSMART Feature",
    "\tSoftware Settings Preservation (SSP)",
    "\tAsynchronous Notification",
    "\tInterface Power Management",
    "\tNon-zero Buffer Offsets",
    "\tNative Command Queueing Feature (NCQ)",
    "\tNon-Volatile Cache (NV Cache)",
    "\tNV Cache Power Management",
    "\tWrite Uncorrectable",
    "\tTrusted Computing (TCG)",
    "\tFree-fall Control",
    "\tData Set Management (TRIM)",
    "\tExtended Power Conditions (EPC)",
};

// Kept apart from the feature groups because the maximum LBA is printed between the two sets.
// Together the five groups cover indexes 0 to 36 without gap or overlap: 0-2, 3-9, 10-24, 25-29
// and 30-36.
const dcoGroup DMA_GROUPS[] = {
    {"Multi-word DMA modes (MWDMA):", 0, 3},
    {"Ultra DMA modes (UDMA):", 3, 7},
};
const dcoGroup FEATURE_GROUPS[] = {
    {"Command set/Features 1:", 10, 15},
    {"SATA Command set/Features:", 25, 5},
    {"Command set/Features 2:", 30, 7},
};

// Taking the array by reference lets N be deduced, so tables of two and three groups share this
// code without a separate count.
template <size_t N>
void print_Groups(const dcoGroup (&groups)[N], const std::vector<dcoFeatureBit>& bits)
{
    for (const dcoGroup& group : groups)
    {
        // The heading is printed even when no flag in the group is set. Below it only the set
        // flags appear.
        drev_printf("%s\n", group.heading);
        for (size_t i = group.first; i < group.first + group.count; ++i)
            if (*bits[i].field)
                drev_printf("%s\n", FEATURE_LABELS[i]);
    }
}
} // namespace

void show_DCO_Identify_Data(dcoIdentifyData* identify)
{
    if (identify == nullptr)
        return;
    // Built once and used for both sets of groups. Its pointers lead into `identify`, which is
    // only read here.
    const std::vector<dcoFeatureBit> bits = dco_Feature_Bits(*identify);
    // Guards the number of labels only. A label in the wrong place still compiles and would be
    // printed for another flag.
    static_assert(sizeof(FEATURE_LABELS) / sizeof(FEATURE_LABELS[0]) == 37, "one label per flag");
    drev_printf("\n===============================\n");
    drev_printf(" DCO Identify Changable Fields \n");
    drev_printf("===============================\n");
    drev_printf("Data Revision: %u\n", identify->dataRevision);
    print_Groups(DMA_GROUPS, bits);
    drev_printf("Maximum LBA: %" PRIu64 "\n", identify->maxLBA);
    print_Groups(FEATURE_GROUPS, bits);
    // The values above are printed regardless of the checksum, so the warning comes last to
    // qualify them.
    if (!identify->validChecksum)
        drev_printf("WARNING: Drive returned invalid checksum on DCO Identify data!\n");
}
