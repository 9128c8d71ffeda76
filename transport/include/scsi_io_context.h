#pragma once
// One SCSI command in flight, as the send core hands it to the Linux layer, the RAID hooks and
// the SCSI-to-NVMe translator. The context owns none of the buffers it points to.
#include <cstddef>
#include <cstdint>

struct _tDevice;
struct ataCommandRecord;

// Data phase of a command; shared by the SCSI context, the ATA command record and the NVMe
// command context. The Linux layer refuses values above XFER_DATA_OUT_IN.
enum eDataDirection : int32_t
{
    XFER_NO_DATA = 0,
    XFER_DATA_IN = 1,     // from the device into the host buffer
    XFER_DATA_OUT = 2,    // from the host buffer to the device
    XFER_DATA_IN_OUT = 3, // bidirectional; passed to SG_IO as undetermined
    XFER_DATA_OUT_IN = 4, // bidirectional; passed to SG_IO as undetermined
};

// Status of one command as the operating-system layer saw it.
struct scsiStatus
{
    uint8_t format; // response code of the returned sense data; 0xFF when none came back
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
    uint8_t fru;
};
static_assert(sizeof(scsiStatus) == 5, "scsiStatus is five bytes");

// Largest CDB the context carries.
constexpr size_t SCSI_IO_CONTEXT_CDB_SIZE = 64;
// Time-out value meaning "no time-out" where the operating system allows it.
constexpr uint32_t SCSI_IO_INFINITE_TIMEOUT = UINT32_MAX;

struct scsiIoContext
{
    struct _tDevice* device;
    uint8_t cdb[SCSI_IO_CONTEXT_CDB_SIZE]; // the first cdbLength bytes are sent
    uint8_t cdbLength;                     // 6, 10, 12, 16 or 32
    eDataDirection direction;
    uint8_t* dataBuffer; // may be null
    uint32_t dataSize;
    uint8_t* senseBuffer;
    uint32_t senseSize;
    uint32_t timeoutSeconds;
    scsiStatus returnStatus;             // filled by the operating-system layer
    struct ataCommandRecord* ataCommand; // set for ATA pass-through CDBs, else null
    bool firstSegment;                   // first segment of a segmented firmware download
    bool lastSegment;                    // last segment of a segmented firmware download
    bool sensitive;                      // the data may carry a credential: the verbose dump shows only its length
};
