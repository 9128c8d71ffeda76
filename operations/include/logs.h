#pragma once
// Readers of the drive logs and pages whose length is not known in advance: ATA general-purpose
// and SMART logs, SCSI log, VPD and mode pages and the SCSI error history. Each learns the size
// (from a directory or a header), reads, and either fills the caller's buffer (toBuffer) or saves
// the data as a binary log file named after the drive's serial number, created exclusively in
// the given folder (the current one when null). Every function takes the caller's device record
// first and returns an eReturnValues code unless said otherwise.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "secure_file.h"

// The drive's ID in log file names: the serial of the drive behind a USB or IEEE 1394 bridge,
// else its own, else "Unknown". Null for a null device. The file name keeps only [A-Za-z0-9_-]
// of it (the common log-file helper does that).
const char* get_Drive_ID_For_Logfile_Name(tDevice* device);

// Creates and opens the log file "<folder><drive ID>_<log name>_<timestamp><.extension>" (naming
// option 0) exclusively. *file receives the record whenever one exists (also a failed one); the
// caller frees it. SUCCESS, FAILURE, BAD_PARAMETER, MEMORY_FAILURE or INSECURE_PATH.
eReturnValues create_And_Open_Secure_Log_File_Dev_EZ(tDevice* device, secureFileInfo** file, int namingOption,
                                                     const char* folderPath, const char* logName,
                                                     const char* extension);

// ---- ATA ----

// Bytes of the log from the GPL directory, else the SMART directory, else assumed for the SMART
// logs a drive with SMART error logging has. SUCCESS, NOT_SUPPORTED (size 0) or MEMORY_FAILURE.
eReturnValues get_ATA_Log_Size(tDevice* device, uint8_t logAddress, uint32_t* logFileSize, bool gpl, bool smart);
// transferSizeBytes 0: 32 pages a command (1 behind a USB or IEEE 1394 bridge); otherwise a
// multiple of 512. Pages of logs 30h and 04h that their page 00h does not list are not read.
eReturnValues get_ATA_Log(tDevice* device, uint8_t logAddress, const char* logName, const char* fileExtension, bool gpl,
                          bool smart, bool toBuffer, uint8_t* myBuf, uint32_t bufSize, const char* filePath,
                          uint32_t transferSizeBytes, uint16_t featureRegister);

// ---- SCSI ----

eReturnValues get_SCSI_Log_Size(tDevice* device, uint8_t logPage, uint8_t logSubPage, uint32_t* logFileSize);
eReturnValues get_SCSI_Log(tDevice* device, uint8_t logAddress, uint8_t subpage, const char* logName,
                           const char* fileExtension, bool toBuffer, uint8_t* myBuf, uint32_t bufSize,
                           const char* filePath);
eReturnValues get_SCSI_VPD_Page_Size(tDevice* device, uint8_t vpdPage, uint32_t* vpdPageSize);
eReturnValues get_SCSI_VPD(tDevice* device, uint8_t pageCode, const char* logName, const char* fileExtension,
                           bool toBuffer, uint8_t* myBuf, uint32_t bufSize, const char* filePath);

// Mode pages: MODE SENSE (10), falling back to MODE SENSE (6) where the drive refuses it; a drive
// that takes only MODE SENSE (6) for pages without subpage is remembered in the device record.
// pageControl 0 current, 1 changeable, 2 default, 3 saved.
eReturnValues get_SCSI_Mode_Page_Size(tDevice* device, uint8_t pageControl, uint8_t modePage, uint8_t subpage,
                                      uint32_t* modePageSize);
// *usedSixByte (optional) tells whether MODE SENSE (6) answered.
eReturnValues get_SCSI_Mode_Page(tDevice* device, uint8_t pageControl, uint8_t modePage, uint8_t subpage,
                                 const char* logName, const char* fileExtension, bool toBuffer, uint8_t* myBuf,
                                 uint32_t bufSize, const char* filePath, bool* usedSixByte);

bool is_SCSI_Read_Buffer_16_Supported(tDevice* device);
eReturnValues get_SCSI_Error_History_Size(tDevice* device, uint8_t bufferID, uint32_t* errorHistorySize,
                                          bool createNewSnapshot, bool useReadBuffer16);
// transferSizeBytes 0: 65536. fileNameUsed (optional, 4096 characters) receives the file's path.
// TRUNCATED_FILE when READ BUFFER (10) cannot reach the end of a history above 16 MiB.
eReturnValues get_SCSI_Error_History(tDevice* device, uint8_t bufferID, const char* logName, bool createNewSnapshot,
                                     bool useReadBuffer16, const char* fileExtension, bool toBuffer, uint8_t* myBuf,
                                     uint32_t bufSize, const char* filePath, uint32_t transferSizeBytes,
                                     char* fileNameUsed);

// ---- Log pullers and listings ----
// Modes of the pullers: 0 prints a hex dump with printable characters, 1 saves a log file named
// after the drive in the folder (the current one when null); no operation of the application
// calls them.

// Log `logNum` read whole (nvmeLogSizeBytes 0: the size nvme_Get_Log_Size gives); the file
// "LOG_PAGE_<n>" goes to the current folder. NOT_SUPPORTED when the size or the read fails,
// BAD_PARAMETER for another mode (after the read).
eReturnValues pull_Supported_NVMe_Logs(tDevice* device, uint8_t logNum, uint32_t mode, uint32_t nvmeLogSizeBytes);
// Any log by address (ATA), page and subpage (SCSI) or identifier (NVMe, nvmeLogSizeBytes as
// above), named "GENERIC_LOG-<page>[-<subpage>]".
eReturnValues pull_Generic_Log(tDevice* device, uint8_t logNum, uint8_t subpage, uint32_t mode, const char* filePath,
                               uint32_t transferSizeBytes, uint32_t nvmeLogSizeBytes);
eReturnValues pull_Generic_SCSI_Log(tDevice* device, uint8_t logNum, uint8_t subpage, uint32_t mode,
                                    const char* filePath, const char* logName);
eReturnValues pull_Generic_ATA_Log(tDevice* device, uint8_t logNum, uint32_t mode, const char* filePath,
                                   uint32_t transferSizeBytes, const char* logName);
// Error history buffer `bufferID` (no new snapshot), named "GENERIC_ERROR_HISTORY-<id>".
eReturnValues pull_Generic_Error_History(tDevice* device, uint8_t bufferID, uint32_t mode, const char* filePath,
                                         uint32_t transferSizeBytes);

// The logs the drive offers, by drive type (flags are not used); NOT_SUPPORTED for other drive
// types and where no directory or list can be had.
eReturnValues print_Supported_Logs(tDevice* device, uint64_t flags);
// ATA: both log directories (or the SMART logs identify implies), a "!" on logs a directory
// reports in the other access's place, and a WARNING after them.
eReturnValues print_Supported_ATA_Logs(tDevice* device, uint64_t flags);
// SCSI: the supported pages and subpages (else pages) list with each page's size.
eReturnValues print_Supported_SCSI_Logs(tDevice* device, uint64_t flags);
// NVMe: the supported log pages log (LPA bit 5), the maker's list (family 200000h), or the logs
// Identify Controller implies.
eReturnValues print_Supported_NVMe_Logs(tDevice* device, uint64_t flags);
// One line of the ATA listing.
void format_print_ata_logs_info(uint8_t logAddress, uint32_t logSize, bool smartAccess, bool gplAccess,
                                bool nonStandard);
// The error history buffers of the SCSI error history directory.
eReturnValues print_Supported_SCSI_Error_History_Buffer_IDs(tDevice* device, uint64_t flags);

// Telemetry: host-initiated (currentOrSaved true: ATA log 24h, the current internal status
// buffer of the SCSI error history, NVMe log 07h, new data captured with page 0) or controller-
// initiated (25h, the saved buffer, 08h) data up to the last page of data area islDataSet (1-3,
// 4 on SCSI; an empty area falls back on the one before it). Saved as "TELEMETRY" in the folder,
// or copied into ptrData (dataSize bytes). transferSizeBytes per command (0: 4096) must be a
// multiple of 512 (else BAD_PARAMETER before any command). A failed read ends with FAILURE after
// what was read is saved; READ BUFFER (10) offsets past FFFFFFh end with TRUNCATED_FILE.
eReturnValues pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                 uint8_t* ptrData, uint32_t dataSize, const char* filePath, uint32_t transferSizeBytes);
eReturnValues ata_Pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                     uint8_t* ptrData, uint32_t dataSize, const char* filePath,
                                     uint32_t transferSizeBytes);
eReturnValues scsi_Pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                      uint8_t* ptrData, uint32_t dataSize, const char* filePath,
                                      uint32_t transferSizeBytes);
eReturnValues nvme_Pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                      uint8_t* ptrData, uint32_t dataSize, const char* filePath,
                                      uint32_t transferSizeBytes);
