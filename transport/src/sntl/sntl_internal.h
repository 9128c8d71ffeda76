#pragma once
// The parts of the SCSI-to-NVMe translator: one translator per SCSI command, the sense data
// builders and the small helpers they share. Every translator takes the device record and the
// context, leaves sense data describing its outcome in the context's sense buffer (set up by
// sntl_Translate_SCSI_Command) and returns its own code.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// ---- Sense data ----

// Builds fixed (70h) or descriptor (72h) sense data with the given descriptors (each as long as
// its additional length byte says plus 2) and copies at most 252 bytes of it into the buffer.
void sntl_Set_Sense_Data_For_Translation(uint8_t* sensePtr, uint32_t senseDataLength, uint8_t senseKey, uint8_t asc,
                                         uint8_t ascq, bool descriptorFormat, const uint8_t* descriptors,
                                         uint8_t descriptorCount);
// The 8-byte sense-key-specific descriptors: a field pointer, or progress (65536 = 100 %).
void sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(uint8_t* descriptor, bool cdbField, bool bitPointerValid,
                                                          uint8_t bitPointer, uint16_t fieldPointer);
void sntl_Set_Sense_Key_Specific_Descriptor_Progress_Indicator(uint8_t* descriptor, uint16_t progressIndication);

// NVMe completion status (dword 3) to sense data without descriptors, in the record's format.
void set_Sense_Data_By_NVMe_Status(tDevice* device, uint32_t nvmeStatus, uint8_t* sensePtr, uint32_t senseDataLength);
void set_Sense_Data_By_Generic_NVMe_Status(tDevice* device, uint8_t statusCode, uint8_t* sensePtr,
                                           uint32_t senseDataLength, bool doNotRetry);
void set_Sense_Data_By_Command_Specific_NVMe_Status(tDevice* device, uint8_t statusCode, uint8_t* sensePtr,
                                                    uint32_t senseDataLength);
void set_Sense_Data_By_Media_Errors_NVMe_Status(tDevice* device, uint8_t statusCode, uint8_t* sensePtr,
                                                uint32_t senseDataLength);

// ---- Shared helpers ----

// The identify data in the record.
const uint8_t* sntl_Controller_Data(const tDevice* device);
const uint8_t* sntl_Namespace_Data(const tDevice* device);
uint16_t sntl_Oacs(const tDevice* device);
uint16_t sntl_Oncs(const tDevice* device);
uint32_t sntl_Sanicap(const tDevice* device);
// A big-endian field of `width` bytes (1 to 8).
inline uint64_t sntl_Get_Be(const uint8_t* field, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
    {
        value = (value << 8) | field[i];
    }
    return value;
}
inline uint32_t sntl_Get_Be32(const uint8_t* field)
{
    return static_cast<uint32_t>(sntl_Get_Be(field, 4));
}
inline uint16_t sntl_Get_Be16(const uint8_t* field)
{
    return static_cast<uint16_t>(sntl_Get_Be(field, 2));
}
// True when every byte is zero (no allocation, unlike is_Empty).
bool sntl_All_Zero(const uint8_t* bytes, size_t count);
// The position of the highest set bit, 0 for 0.
uint8_t sntl_Highest_Bit(uint8_t value);
// Bytes of one logical block as the host buffer holds it (with metadata for extended LBAs);
// 0 when the current LBA format names no usable size.
uint32_t sntl_Host_Block_Bytes(const tDevice* device);
// Logical block size of the current LBA format (2^LBADS), 0 when it names none.
uint32_t sntl_Current_Block_Length(const tDevice* device);
// Two halves of a 128-bit little-endian counter saturated to 64 bits.
uint64_t sntl_Counter_64(const uint8_t* counter128);
// Composite temperature in kelvin as the one-byte SCSI Celsius value: 0 below 0 C, FFh for a
// reading of 0 (none), FEh at most.
uint8_t sntl_Kelvin_To_Scsi_Celsius(uint16_t kelvin);

// Sense data in the record's format, without descriptors.
void sntl_Set_Sense(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t senseKey, uint8_t asc, uint8_t ascq);
void sntl_Set_No_Sense(tDevice* device, scsiIoContext* scsiIoCtx);
// ILLEGAL REQUEST, INVALID FIELD IN CDB (cdbField) or IN PARAMETER LIST, with a field pointer.
void sntl_Invalid_Field(tDevice* device, scsiIoContext* scsiIoCtx, bool cdbField, uint16_t field, uint8_t bit);
// The same for a non-zero CDB byte, pointing at its highest set bit among `mask`.
void sntl_Invalid_Cdb_Byte(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t field, uint8_t mask = 0xFF);
// ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE, field pointer at the opcode.
void sntl_Invalid_Operation_Code(tDevice* device, scsiIoContext* scsiIoCtx);
// ILLEGAL REQUEST with an ASC/ASCQ and a field pointer (C/D given, bit pointer valid).
void sntl_Illegal_Request_With_Field(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t asc, bool cdbField,
                                     uint16_t field, uint8_t bit);
// Set Features of a namespace-specific feature for the record's namespace, save bit clear.
eReturnValues sntl_Set_Namespace_Feature(tDevice* device, uint8_t featureIdentifier, uint32_t value);
// True when the record's last completion has this status code type and code.
bool sntl_Last_Status_Is(const tDevice* device, uint8_t statusCodeType, uint8_t statusCode);
// Sense from the record's last NVMe completion status.
void sntl_Set_Sense_From_Last_Completion(tDevice* device, scsiIoContext* scsiIoCtx);
// Copies at most `limit` bytes of `data` (and no more than the context's buffer holds) into the
// context's data buffer; returns the count copied.
uint32_t sntl_Copy_To_Data(scsiIoContext* scsiIoCtx, const uint8_t* data, uint32_t length, uint32_t limit);
// The first bytes of a CDB that must be zero: the first non-zero one is refused. True when one was.
bool sntl_Refuse_Nonzero_Cdb_Bytes(tDevice* device, scsiIoContext* scsiIoCtx, const uint8_t* fields, size_t count);

// ---- Translators ----

eReturnValues sntl_Translate_SCSI_Test_Unit_Ready_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Request_Sense_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Read_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Write_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Verify_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Synchronize_Cache_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Write_Long(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Inquiry_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Read_Capacity_Command(tDevice* device, bool readCapacity16, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Mode_Sense_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Mode_Select_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Log_Sense_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Unmap_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Security_Protocol_In_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Security_Protocol_Out_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Report_Luns_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Send_Diagnostic_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Write_Buffer_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Start_Stop_Unit_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Persistent_Reserve_In(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Persistent_Reserve_Out(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Sanitize_Command(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_SCSI_Report_Supported_Operation_Codes_Command(tDevice* device, scsiIoContext* scsiIoCtx);

// Log pages.
eReturnValues sntl_Translate_Supported_Log_Pages(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Temperature_Log_0x0D(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Start_Stop_Cycle_Log_0x0E(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Self_Test_Results_Log_0x10(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Solid_State_Media_Log_0x11(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Background_Scan_Results_Log_0x15(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_General_Statistics_And_Performance_Log_0x19(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Informational_Exceptions_Log_Page_2F(tDevice* device, scsiIoContext* scsiIoCtx);

// Inquiry pages.
eReturnValues sntl_Translate_Supported_VPD_Pages_00h(scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Unit_Serial_Number_VPD_Page_80h(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Device_Identification_VPD_Page_83h(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Extended_Inquiry_Data_VPD_Page_86h(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Block_Limits_VPD_Page_B0h(tDevice* device, scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Block_Device_Characteristics_VPD_Page_B1h(scsiIoContext* scsiIoCtx);
eReturnValues sntl_Translate_Logical_Block_Provisioning_VPD_Page_B2h(tDevice* device, scsiIoContext* scsiIoCtx);
// The rotational media test (supported log pages log lists log 16h for the namespace's
// endurance group), and the rotational media log itself.
bool sntl_Rotational_Media_Log_Listed(tDevice* device, eReturnValues* logResult);
eReturnValues sntl_Read_Rotational_Media_Log(tDevice* device, uint8_t* log512);

// The Sanitize Status log (512 bytes), read for TEST UNIT READY, REQUEST SENSE and SANITIZE.
eReturnValues sntl_Read_Sanitize_Status(tDevice* device, uint8_t* log512);

// Mode block descriptor: the number of blocks (maximum LBA + 1, FFFFFFFFh when a short
// descriptor cannot hold it) and the block length.
void fill_Mode_Data_Block_Descriptor(uint8_t* descriptor, bool longDescriptor, uint64_t maxLba,
                                     uint32_t logicalBlockSize);

// Report supported operation codes.
eReturnValues sntl_Check_Operation_Code(tDevice* device, uint8_t operationCode, bool rctd, uint8_t** pdata,
                                        uint32_t* dataLength);
eReturnValues sntl_Check_Operation_Code_and_Service_Action(tDevice* device, uint8_t operationCode,
                                                           uint16_t serviceAction, bool rctd, uint8_t** pdata,
                                                           uint32_t* dataLength);
eReturnValues sntl_Create_All_Supported_Op_Codes_Buffer(tDevice* device, bool rctd, uint8_t** pdata,
                                                        uint32_t* dataLength);
void sntl_Set_Command_Timeouts_Descriptor(uint32_t nominalCommandProcessingTimeout,
                                          uint32_t recommendedCommandProcessingTimeout, uint8_t* pdata,
                                          uint32_t* offset);
