#pragma once
// One NVMe command in flight: the submission entry with its three views, the data buffer and
// direction, the time-out and the completion the sender obtained.
#include <cstdint>

#include "scsi_io_context.h" // eDataDirection

struct _tDevice;

enum eNvmeCommandSet : uint32_t
{
    NVME_ADMIN_COMMAND_SET = 0,
    NVME_NVM_COMMAND_SET = 1,
};

// The submission queue entry as NVM Express lays it out.
struct nvmeNvmCommand
{
    uint8_t opcode;
    uint8_t flags;
    uint16_t commandIdentifier;
    uint32_t nsid;
    uint32_t cdw2;
    uint32_t cdw3;
    uint64_t metadataPointer;
    uint64_t dataPointer;  // PRP entry 1
    uint64_t dataPointer2; // PRP entry 2
    uint32_t cdw10;
    uint32_t cdw11;
    uint32_t cdw12;
    uint32_t cdw13;
    uint32_t cdw14;
    uint32_t cdw15;
};

// The first 64 bytes of the Linux NVMe admin passthrough command. The Linux sender takes the
// data length from the context, so entryDataLength stays unfilled.
struct nvmeAdminCommand
{
    uint8_t opcode;
    uint8_t flags;
    uint16_t reserved;
    uint32_t nsid;
    uint32_t cdw2;
    uint32_t cdw3;
    uint64_t metadataPointer;
    uint64_t dataPointer;
    uint32_t metadataLength;
    uint32_t entryDataLength;
    uint32_t cdw10;
    uint32_t cdw11;
    uint32_t cdw12;
    uint32_t cdw13;
    uint32_t cdw14;
    uint32_t cdw15;
};

// Which view applies follows the context's commandSet when the entry is printed.
union nvmeSubmissionEntry
{
    nvmeNvmCommand nvm;
    nvmeAdminCommand admin;
    uint32_t raw[16]; // CDW0 ... CDW15
};
static_assert(sizeof(nvmeNvmCommand) == 64, "NVM view is 64 bytes");
static_assert(sizeof(nvmeAdminCommand) == 64, "admin view is 64 bytes");
static_assert(sizeof(nvmeSubmissionEntry) == 64, "submission entry is 64 bytes");

// dw3 carries the status field in bits 31:17 (SC 24:17, SCT 27:25, more 30, DNR 31).
struct nvmeCommandCompletion
{
    bool dw0Valid;
    bool dw1Valid;
    bool dw2Valid;
    bool dw3Valid;
    uint32_t dw0; // command-specific result
    uint32_t dw1;
    uint32_t dw2;
    uint32_t dw3;
};

// Owned by the builder (normally on its stack) and zeroed whole before filling.
struct nvmeCommandContext
{
    struct _tDevice* device; // set by nvme_Cmd
    eNvmeCommandSet commandSet;
    eDataDirection direction;
    nvmeSubmissionEntry submissionEntry;
    uint8_t* dataBuffer;              // owned by the caller
    uint32_t dataLength;              // every sender takes the transfer length from here
    uint32_t timeoutSeconds;          // 0 lets the sender choose
    nvmeCommandCompletion completion; // filled by the sender
    bool firstSegment;                // firmware image download segment marks; read by no sender here
    bool lastSegment;
    bool sensitive; // the data may carry a credential: the verbose dump shows only its length
};
