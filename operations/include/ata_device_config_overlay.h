#pragma once
// The ATA device configuration overlay (DCO): the features and maximum LBA a drive reports,
// read, changed, restored to the factory configuration or frozen until the next power cycle.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// The changeable fields of DEVICE CONFIGURATION IDENTIFY data.
struct dcoIdentifyData
{
    uint16_t dataRevision; // word 0
    struct
    {
        bool mwdma2;
        bool mwdma1;
        bool mwdma0;
    } mwdma; // word 1 bits 2-0
    struct
    {
        bool udma6;
        bool udma5;
        bool udma4;
        bool udma3;
        bool udma2;
        bool udma1;
        bool udma0;
    } udma;          // word 2 bits 6-0
    uint64_t maxLBA; // words 3-6
    struct
    {
        bool writeReadVerify;
        bool smartConveyanceSelfTest;
        bool smartSelectiveSelfTest;
        bool forceUnitAccess;
        bool timeLimitedCommands;
        bool streaming;
        bool fortyEightBitAddress;
        bool hostProtectedArea;
        bool automaticAcousticManagement;
        bool readWriteDMAQueued;
        bool powerUpInStandby;
        bool ataSecurity;
        bool smartErrorLog;
        bool smartSelfTest;
        bool smartFeature;
    } feat1; // word 7 bits 14-0
    struct
    {
        bool softwareSettingsPreservation;
        bool asynchronousNotification;
        bool interfacePowerManagement;
        bool nonZeroBufferOffsets;
        bool ncqFeature;
    } sataFeat; // word 8 bits 4-0
    struct
    {
        bool nvCache;
        bool nvCachePowerManagement;
        bool writeUncorrectable;
        bool trustedComputing;
        bool freeFallControl;
        bool dataSetManagement;
        bool extendedPowerConditions;
    } feat2; // word 21 bits 15-9
    bool validChecksum;
};

// ATA drives whose identify word 83 or 86 has bit 11. dmaSupported (optional) becomes true when
// the DMA forms are offered (word 53 bit 1 and word 69 bit 12).
bool is_DCO_Supported(tDevice* device, bool* dmaSupported);
// FROZEN when the drive aborts; SUCCESS with validChecksum false for a wrong checksum.
eReturnValues dco_Identify(tDevice* device, dcoIdentifyData* identify);
// Keeps the drive's feature bits whose field is true, clears the others, sets the maximum LBA and
// sends the block back with a fresh checksum. Nothing is set when the identify read fails.
eReturnValues dco_Set(tDevice* device, dcoIdentifyData* identify);
eReturnValues dco_Restore(tDevice* device);
eReturnValues dco_Freeze_Lock(tDevice* device);
// Nothing for null.
void show_DCO_Identify_Data(dcoIdentifyData* identify);
