#pragma once
// The SCSI send core (every SCSI command of the library passes through scsi_Send_Cdb), the
// sense-data decoder that turns a command's sense data into fields and a return code, and the
// names of the SCSI version descriptors of standard INQUIRY data.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// ======================================================================================
// Send core
// ======================================================================================

// Time-out given to a command that names none (seconds).
constexpr uint32_t SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS = 15;

struct senseFields;

// Sends one CDB to the device and returns the result the sense data (or the OS layer) gives.
//  cdb/cdbLength:  the command bytes; a length of 33 or above 64 is refused with BAD_PARAMETER.
//  pdata/dataLength/direction: the data phase; pdata may be null only with dataLength 0.
//  senseData/senseDataLength: where the sense data lands; null or 0 uses the record's own
//                  lastSenseData (252 bytes). The record's lastSenseData always ends up holding
//                  the command's sense data.
//  timeoutSeconds: 0 = default; the command waits max(timeoutSeconds, defaultTimeout), or
//                  max(15, defaultTimeout) for 0. UINT32_MAX asks for no time-out.
// A command that ran longer than its time-out returns COMMAND_TIMEOUT.
eReturnValues scsi_Send_Cdb(tDevice* device, const uint8_t* cdb, uint32_t cdbLength, uint8_t* pdata,
                            uint32_t dataLength, eDataDirection direction, uint8_t* senseData, uint32_t senseDataLength,
                            uint32_t timeoutSeconds);

// scsi_Send_Cdb with the segmented-download flags of WRITE BUFFER (the NVMe translator hands them
// to the firmware image download).
eReturnValues scsi_Send_Cdb_Int(tDevice* device, const uint8_t* cdb, uint32_t cdbLength, uint8_t* pdata,
                                uint32_t dataLength, eDataDirection direction, uint8_t* senseData,
                                uint32_t senseDataLength, uint32_t timeoutSeconds, bool firstSegment, bool lastSegment);

// Sends a filled context and decodes its sense data into decodedSense (null: a record of its own).
eReturnValues private_SCSI_Send_CDB(scsiIoContext* scsiIoCtx, senseFields* decodedSense);

// Frees a senseFields record and clears the owner's pointer.
void safe_free_sensefields(senseFields** sense);

// ======================================================================================
// Sense data decoding
// ======================================================================================

constexpr uint8_t SCSI_SENSE_NO_SENSE_DATA = 0x00;
constexpr uint8_t SCSI_SENSE_CUR_INFO_FIXED = 0x70;
constexpr uint8_t SCSI_SENSE_DEFER_ERR_FIXED = 0x71;
constexpr uint8_t SCSI_SENSE_CUR_INFO_DESC = 0x72;
constexpr uint8_t SCSI_SENSE_DEFER_ERR_DESC = 0x73;
constexpr uint8_t SCSI_SENSE_VENDOR_SPECIFIC = 0x7F;

// Sense keys.
constexpr uint8_t SENSE_KEY_NO_ERROR = 0x0;
constexpr uint8_t SENSE_KEY_RECOVERED_ERROR = 0x1;
constexpr uint8_t SENSE_KEY_NOT_READY = 0x2;
constexpr uint8_t SENSE_KEY_MEDIUM_ERROR = 0x3;
constexpr uint8_t SENSE_KEY_HARDWARE_ERROR = 0x4;
constexpr uint8_t SENSE_KEY_ILLEGAL_REQUEST = 0x5;
constexpr uint8_t SENSE_KEY_UNIT_ATTENTION = 0x6;
constexpr uint8_t SENSE_KEY_DATA_PROTECT = 0x7;
constexpr uint8_t SENSE_KEY_BLANK_CHECK = 0x8;
constexpr uint8_t SENSE_KEY_VENDOR_SPECIFIC = 0x9;
constexpr uint8_t SENSE_KEY_COPY_ABORTED = 0xA;
constexpr uint8_t SENSE_KEY_ABORTED_COMMAND = 0xB;
constexpr uint8_t SENSE_KEY_RESERVED = 0xC;
constexpr uint8_t SENSE_KEY_VOLUME_OVERFLOW = 0xD;
constexpr uint8_t SENSE_KEY_MISCOMPARE = 0xE;
constexpr uint8_t SENSE_KEY_COMPLETED = 0xF;

// Descriptor types of descriptor-format sense data.
constexpr uint8_t SENSE_DESCRIPTOR_INFORMATION = 0x00;
constexpr uint8_t SENSE_DESCRIPTOR_COMMAND_SPECIFIC_INFORMATION = 0x01;
constexpr uint8_t SENSE_DESCRIPTOR_SENSE_KEY_SPECIFIC = 0x02;
constexpr uint8_t SENSE_DESCRIPTOR_FIELD_REPLACEABLE_UNIT = 0x03;
constexpr uint8_t SENSE_DESCRIPTOR_STREAM_COMMANDS = 0x04;
constexpr uint8_t SENSE_DESCRIPTOR_BLOCK_COMMANDS = 0x05;
constexpr uint8_t SENSE_DESCRIPTOR_OSD_OBJECT_IDENTIFICATION = 0x06;
constexpr uint8_t SENSE_DESCRIPTOR_OSD_RESPONSE_INTEGRITY_CHECK_VALUE = 0x07;
constexpr uint8_t SENSE_DESCRIPTOR_OSD_ATTRIBUTE_IDENTIFICATION = 0x08;
constexpr uint8_t SENSE_DESCRIPTOR_ATA_STATUS_RETURN = 0x09;
constexpr uint8_t SENSE_DESCRIPTOR_ANOTHER_PROGRESS_INDICATION = 0x0A;
constexpr uint8_t SENSE_DESCRIPTOR_USER_DATA_SEGMENT_REFERRAL = 0x0B;
constexpr uint8_t SENSE_DESCRIPTOR_FORWARDED_SENSE_DATA = 0x0C;
constexpr uint8_t SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE = 0x0D;
constexpr uint8_t SENSE_DESCRIPTOR_DEVICE_DESIGNATION = 0x0E;
constexpr uint8_t SENSE_DESCRIPTOR_MICROCODE_ACTIVATION = 0x0F;

constexpr size_t MAX_PROGRESS_INDICATION_DESCRIPTORS = 32;
constexpr size_t MAX_FORWARDED_SENSE_DATA_DESCRIPTORS = 2;

enum eSenseKeySpecificType : uint32_t
{
    SENSE_KEY_SPECIFIC_UNKNOWN = 0,
    SENSE_KEY_SPECIFIC_FIELD_POINTER = 1,
    SENSE_KEY_SPECIFIC_ACTUAL_RETRY_COUNT = 2,
    SENSE_KEY_SPECIFIC_PROGRESS_INDICATION = 3,
    SENSE_KEY_SPECIFIC_SEGMENT_POINTER = 4,
    SENSE_KEY_SPECIFIC_UNIT_ATTENTION_QUEUE_OVERFLOW = 5,
};

struct senseKeySpecificFieldPointer
{
    bool cdbOrData;       // C/D: set when the field is in the CDB, clear for parameter data
    bool bitPointerValid; // BPV
    uint8_t bitPointer;
    uint16_t fieldPointer;
};

struct senseKeySpecificSegmentPointer
{
    bool segmentDescriptor; // SD
    bool bitPointerValid;   // BPV
    uint8_t bitPointer;
    uint16_t fieldPointer;
};

// The three sense-key-specific bytes, decoded by sense key.
struct senseKeySpecificInfo
{
    bool senseKeySpecificValid; // SKSV
    eSenseKeySpecificType type;
    union
    {
        senseKeySpecificFieldPointer field;
        uint16_t actualRetryCount;
        uint16_t progressIndication; // fraction of 65536
        senseKeySpecificSegmentPointer segment;
        bool unitAttentionQueueOverflow;
        uint8_t unknownData[3];
    };
};

// ATA status return descriptor (09h): the ATA registers of a SAT pass-through.
struct senseAtaStatusReturn
{
    bool valid;
    bool extend;
    uint8_t error;
    uint8_t sectorCountExt;
    uint8_t sectorCount;
    uint8_t lbaLowExt;
    uint8_t lbaLow;
    uint8_t lbaMidExt;
    uint8_t lbaMid;
    uint8_t lbaHiExt;
    uint8_t lbaHi;
    uint8_t device;
    uint8_t status;
};

struct senseMicrocodeActivation
{
    bool valid;
    uint16_t microcodeActivationTimeSeconds;
};

// One decoded set of sense data. Descriptor offsets are byte offsets into the sense data,
// 0 meaning the descriptor was not present.
struct senseFields
{
    bool validStructure; // response code 00h or 70h-73h
    bool fixedFormat;    // 70h/71h
    bool deferredError;  // 71h/73h
    uint8_t responseCode;
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
    uint8_t fru;
    bool senseDataOverflow;
    bool valid; // the information field is valid
    bool filemark;
    bool endOfMedia;
    bool illegalLengthIndication;
    uint64_t information;
    uint64_t commandSpecificInformation;
    senseKeySpecificInfo senseKeySpecificInformation;
    uint8_t osdObjectIdentificationDescriptorOffset;
    uint8_t osdResponseIntegrityCheckValueDescriptorOffset;
    uint8_t osdAttributeIdentificationDescriptorOffset;
    senseAtaStatusReturn ataStatusReturnDescriptor;
    uint8_t anotherProgressIndicationDescriptorOffset[MAX_PROGRESS_INDICATION_DESCRIPTORS];
    uint8_t userDataSegmentReferralDescriptorOffset;
    uint8_t forwardedSenseDataDescriptorOffset[MAX_FORWARDED_SENSE_DATA_DESCRIPTORS];
    uint8_t deviceDesignationDescriptorOffset;
    senseMicrocodeActivation microCodeActivation;
    bool additionalDataAvailable;
    uint8_t additionalDataOffset; // fixed: 18; descriptor: first descriptor of an unknown type
};

// A sense key's name and the return code it starts with.
struct senseRetDesc
{
    int32_t ret;
    const char* desc;
};
constexpr size_t SENSE_KEY_RET_DESC_COUNT = 16;
extern const senseRetDesc senseKeyRetDesc[SENSE_KEY_RET_DESC_COUNT];

// Override value of an ASC/ASCQ row that keeps the sense key's code.
constexpr int32_t ASC_ASCQ_KEEP_SENSE_KEY_RESULT = -1;

// One row of the ASC/ASCQ table; ret is an eReturnValues override or ASC_ASCQ_KEEP_SENSE_KEY_RESULT.
struct ascAscqRetDesc
{
    uint8_t asc;
    uint8_t ascq;
    int32_t ret;
    const char* desc;
};
constexpr size_t ASC_ASCQ_LOOKUP_COUNT = 757;
// Sorted by cmp_Asc_Ascq.
extern const ascAscqRetDesc ascAscqLookUp[ASC_ASCQ_LOOKUP_COUNT];

// Order of the ASC/ASCQ table: ASC, then ASCQ (unsigned). <0, 0, >0 like memcmp.
int cmp_Asc_Ascq(const ascAscqRetDesc* a, const ascAscqRetDesc* b);

// Sense key, ASC, ASCQ and FRU of fixed or descriptor sense data (all four 0 otherwise).
// Reads no byte at or beyond senseLength.
void get_Sense_Key_ASC_ASCQ_FRU(const uint8_t* senseData, uint32_t senseLength, uint8_t* senseKey, uint8_t* asc,
                                uint8_t* ascq, uint8_t* fru);

// Full decoding into the caller's record (cleared first). Nothing happens for a null pointer or
// a zero length. Never reads beyond senseLength or 252 bytes, whatever the lengths inside say.
void get_Sense_Data_Fields(const uint8_t* senseData, uint32_t senseLength, senseFields* fields);

// The return code of a command's sense, printing the texts at the device's verbosity.
eReturnValues check_Sense_Key_ASC_ASCQ_And_FRU(tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq,
                                               uint8_t fru);

// Console dump of a decoded record; nothing for a null or invalid record.
void print_Sense_Fields(const senseFields* fields);

// Bytes of sense data actually returned: 0 for null, 8 for 00h, additional length + 8 for
// 70h-73h, 252 for anything else.
uint16_t get_Returned_Sense_Data_Length(const uint8_t* senseData);

// "Sense Key: %Xh = %s\n"
void print_sense_key(const char* senseKeyText, uint8_t senseKey);
// "ASC & ASCQ: %Xh - %Xh = %s\n"
void print_acs_ascq(const char* ascAscqText, uint8_t asc, uint8_t ascq);
// "FRU: %Xh = ..." with the text only for the maker's own SCSI drives.
void print_Field_Replacable_Unit_Code(tDevice* device, const char* fruMessage, uint8_t fruCode);

// Single-field extractors; each does nothing for a null pointer or a zero length.
void get_Information_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength, bool* valid,
                                     uint64_t* information);
void get_Illegal_Length_Indicator_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength,
                                                  bool* illegalLengthIndicator);
void get_Stream_Command_Bits_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength, bool* filemark,
                                             bool* endOfMedia, bool* illegalLengthIndicator);
void get_Command_Specific_Information_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength,
                                                      uint64_t* commandSpecificInformation);
void get_Sense_Key_Specific_Information(const uint8_t* senseData, uint32_t senseLength,
                                        senseKeySpecificInfo* senseKeySpecific);

// T10 protection-information guard (CRC-16, polynomial 8BB7h) of the data. 0 for null.
uint16_t calculate_Logical_Block_Guard(const uint8_t* buffer, uint32_t userDataLength, uint32_t totalDataLength);

// ======================================================================================
// SCSI version descriptors
// ======================================================================================

// Standard families (version descriptor >> 5).
enum eStandardCode : uint16_t
{
    STANDARD_CODE_ATA_ATAPI6 = 0xAF,
    STANDARD_CODE_ATA_ATAPI7 = 0xB0,
    STANDARD_CODE_ATA_ATAPI8 = 0xB1,
    STANDARD_CODE_USB = 0xB9,
    STANDARD_CODE_UAS = 0xBA,
    STANDARD_CODE_ACSx = 0xBB,
    STANDARD_CODE_UAS2 = 0xBC,
    STANDARD_CODE_SAT = 0xF5,
    STANDARD_CODE_SAT2 = 0xF6,
    STANDARD_CODE_SAT3 = 0xF7,
    STANDARD_CODE_SAT4 = 0xF8,
};

// Room a decoded version descriptor name needs, terminator included.
constexpr size_t SCSI_VERSION_DESCRIPTOR_TEXT_SIZE = 65;

struct scsiVersionDescriptor
{
    uint16_t code;
    const char* name; // padded with blanks to 63 characters
};
// Sorted by cmp_Version_Descriptor; SCSI_VERSION_DESCRIPTOR_COUNT rows.
extern const scsiVersionDescriptor scsiVersionDescriptorTable[];
extern const size_t SCSI_VERSION_DESCRIPTOR_COUNT;

// Order of the version descriptor table: by the unsigned code.
int cmp_Version_Descriptor(const scsiVersionDescriptor* a, const scsiVersionDescriptor* b);

// True when the descriptor belongs to the standard family (descriptor >> 5 == family).
bool is_Standard_Supported(uint16_t versionDescriptor, uint16_t family);

// Writes the descriptor's name into versionString, which must hold
// SCSI_VERSION_DESCRIPTOR_TEXT_SIZE bytes.
void decypher_SCSI_Version_Descriptors(uint16_t versionDescriptor, char* versionString);
