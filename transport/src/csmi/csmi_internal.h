#pragma once
// The CSMI layer's own pieces: one request through the ioctl, the status map, the printers of
// the query bodies and the two pass-through requests.
#include <cstdint>

#include "common_public.h"
#include "csmi_helper.h"
#include "precision_timer.h"

struct csmiIoRequest
{
    int fd;
    uint8_t* ioctlBuffer; // the IOCTL header, then the body
    uint32_t ioctlCode;
    uint32_t ioctlBufferSize; // whole buffer, header included
    char signature[8];        // not part of the Linux header; kept for every request all the same
    uint32_t timeoutInSeconds;
    uint32_t dataLength; // bytes after the header
    uint32_t controllerNumber;
    eVerbosity verbosity;
    uint16_t ioctlDirection; // csmi::DIRECTION_READ or DIRECTION_WRITE
};

struct csmiIoResult
{
    int ioctlResult;
    int* lastError; // receives errno right after the call when set
    drevtimer* timer;
};

// BAD_PARAMETER for a null record or buffer; otherwise SUCCESS whatever the driver answered.
eReturnValues issue_CSMI_IO(csmiIoRequest* request, csmiIoResult* result);
eReturnValues csmi_Return_To_Lumarix_Result(uint32_t csmiStatus);
void print_IOCTL_Return_Code(uint32_t csmiStatus);
uint32_t csmi_Header_Status(const uint8_t* buffer);
void safe_free_drevtimer(drevtimer** timer);
void safe_free_csmi_raid_config(uint8_t** config);

// The shared request procedure of the queries: fills the request from these fields, issues it,
// maps the result and, at the verbosities that ask for it, prints the sending text, the body
// (printer, may be null) and the result.
struct csmiQuery
{
    int fd;
    uint32_t controllerNumber;
    uint8_t* buffer;
    uint32_t totalLength;
    uint32_t ioctlCode;
    const char* signature;
    uint16_t direction;
    uint32_t timeoutSeconds;
    eVerbosity verbosity;
    const char* sendingText; // "Sending CSMI Get Driver Info"
    const char* resultLabel; // "CSMI Get Driver Info\n"
    void (*printer)(const uint8_t* body, uint32_t bodyLength);
    int* lastError; // optional
};
eReturnValues run_CSMI_Query(const csmiQuery& query);

int csmi_Get_Basic_Info(int fd, uint32_t controllerNumber, uint8_t driverInfo[196], uint8_t controllerConfig[200],
                        uint8_t controllerStatus[56], eVerbosity verbosity);
eKnownCSMIDriver get_Known_CSMI_Driver_Type(const char* driverName);
bool is_Intel_Driver(eKnownCSMIDriver driver);

// Printers of the bodies (each takes the body, right after the header).
void print_CSMI_Driver_Info(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_Controller_Configuration(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_Controller_Status(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_RAID_Info(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_RAID_Config(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_RAID_Features(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_Phy_Info(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_SATA_Signature(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_Get_SCSI_Address(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_Device_Address(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_Connector_Info(const uint8_t* body, uint32_t bodyLength);
void print_CSMI_RaidType(uint8_t raidType);
void print_CSMI_RAID_Failure_Code(uint32_t failureCode);
void print_CSMI_SAS_Identify(const uint8_t* identify);
void print_CSMI_Port_Protocol(uint8_t protocols);
void print_CSMI_Link_Rate(uint8_t linkRate);
// The label, then the text of a field that may lack its terminator (up to its length), as a line.
void print_CSMI_Field_Line(const char* label, const uint8_t* field, uint32_t fieldLength);

// ---- Pass-through ----

struct csmiSspPassthroughParameters
{
    uint8_t phyIdentifier;
    uint8_t portIdentifier;
    uint8_t connectionRate;
    uint8_t destinationSASAddress[8];
    uint8_t lun[8];
    uint8_t flags;
    uint8_t cdbLength;
    const uint8_t* cdb;
    uint8_t* data;
    uint32_t dataLength;
    uint32_t timeoutSeconds;
};

struct csmiSspPassthroughResult
{
    drevtimer* timer;
    uint8_t* senseData;
    uint32_t senseDataLength;
};

struct csmiStpPassthroughParameters
{
    uint8_t phyIdentifier;
    uint8_t portIdentifier;
    uint8_t connectionRate;
    uint8_t destinationSASAddress[8];
    uint32_t flags;
    const uint8_t* commandFIS; // 20 bytes
    uint8_t* data;
    uint32_t dataLength;
    uint32_t timeoutSeconds;
};

struct csmiStpPassthroughResult
{
    drevtimer* timer;
    uint8_t* statusFIS; // 20 bytes
    uint8_t* scrData;   // 64 bytes, may be null
    bool scsiEmulation; // the driver answered CSMI SAS SCSI EMULATION
};

eReturnValues csmi_SSP_Passthrough(int fd, uint32_t controllerNumber, const csmiSspPassthroughParameters* parameters,
                                   csmiSspPassthroughResult* result, eVerbosity verbosity);
eReturnValues csmi_STP_Passthrough(int fd, uint32_t controllerNumber, const csmiStpPassthroughParameters* parameters,
                                   csmiStpPassthroughResult* result, eVerbosity verbosity);
eReturnValues send_SSP_Passthrough_Command(scsiIoContext* scsiIoCtx);
eReturnValues send_STP_Passthrough_Command(scsiIoContext* scsiIoCtx);

// ---- Device layer pieces shared by the open, the set-up and the scans ----

bool get_CSMI_Handle_Fields_From_Input(const char* filename, bool* nFlag, uint32_t* controllerNumber, uint32_t* port,
                                       uint32_t* phy, uint32_t* lun, char** path);
// Bytes of a RAID configuration buffer for the driver's maximum drives per set (capped).
uint32_t csmi_RAID_Config_Length(uint32_t maxDrivesPerSet);
// Number of drive entries that lie inside a configuration buffer of this length.
uint32_t csmi_RAID_Config_Entries(uint32_t length);
