// The feature flags of the DCO identify block (ACS-3 DEVICE CONFIGURATION IDENTIFY data).
#include "features/dco_fields.h"

namespace features
{
namespace
{
// Bit `bit` of identify word `word`.
dcoFeatureBit word_Bit(bool* field, size_t word, unsigned bit)
{
    // Words are stored low byte first, so bits 0 to 7 are in byte 2 * word and bits 8 to 15 in the
    // byte after it. Word 7, bit 14 gives byte 14 + 1 = 15 and mask 1 << 6 = 0x40.
    return {field, 2 * word + bit / 8, static_cast<uint8_t>(1u << (bit % 8))};
}
} // namespace

// The entries point into `d`, so the record must outlive the returned vector, and writing through
// `field` changes the record. Decoding, setting and printing all use this one table, which keeps
// them in agreement.
std::vector<dcoFeatureBit> dco_Feature_Bits(dcoIdentifyData& d)
{
    // The order is a contract with the printer, which finds labels and groups by index: 3 MWDMA, 7
    // UDMA, 15, 5 and 7 flags, 37 in all. A flag added or moved here needs the same change there.
    return {
        word_Bit(&d.mwdma.mwdma2, 1, 2),
        word_Bit(&d.mwdma.mwdma1, 1, 1),
        word_Bit(&d.mwdma.mwdma0, 1, 0),
        word_Bit(&d.udma.udma6, 2, 6),
        word_Bit(&d.udma.udma5, 2, 5),
        word_Bit(&d.udma.udma4, 2, 4),
        word_Bit(&d.udma.udma3, 2, 3),
        word_Bit(&d.udma.udma2, 2, 2),
        word_Bit(&d.udma.udma1, 2, 1),
        word_Bit(&d.udma.udma0, 2, 0),
        word_Bit(&d.feat1.writeReadVerify, 7, 14),
        word_Bit(&d.feat1.smartConveyanceSelfTest, 7, 13),
        word_Bit(&d.feat1.smartSelectiveSelfTest, 7, 12),
        word_Bit(&d.feat1.forceUnitAccess, 7, 11),
        word_Bit(&d.feat1.timeLimitedCommands, 7, 10),
        word_Bit(&d.feat1.streaming, 7, 9),
        word_Bit(&d.feat1.fortyEightBitAddress, 7, 8),
        word_Bit(&d.feat1.hostProtectedArea, 7, 7),
        word_Bit(&d.feat1.automaticAcousticManagement, 7, 6),
        word_Bit(&d.feat1.readWriteDMAQueued, 7, 5),
        word_Bit(&d.feat1.powerUpInStandby, 7, 4),
        word_Bit(&d.feat1.ataSecurity, 7, 3),
        word_Bit(&d.feat1.smartErrorLog, 7, 2),
        word_Bit(&d.feat1.smartSelfTest, 7, 1),
        word_Bit(&d.feat1.smartFeature, 7, 0),
        word_Bit(&d.sataFeat.softwareSettingsPreservation, 8, 4),
        word_Bit(&d.sataFeat.asynchronousNotification, 8, 3),
        word_Bit(&d.sataFeat.interfacePowerManagement, 8, 2),
        word_Bit(&d.sataFeat.nonZeroBufferOffsets, 8, 1),
        word_Bit(&d.sataFeat.ncqFeature, 8, 0),
        word_Bit(&d.feat2.nvCache, 21, 15),
        word_Bit(&d.feat2.nvCachePowerManagement, 21, 14),
        word_Bit(&d.feat2.writeUncorrectable, 21, 13),
        word_Bit(&d.feat2.trustedComputing, 21, 12),
        word_Bit(&d.feat2.freeFallControl, 21, 11),
        word_Bit(&d.feat2.dataSetManagement, 21, 10),
        word_Bit(&d.feat2.extendedPowerConditions, 21, 9),
    };
}
} // namespace features
