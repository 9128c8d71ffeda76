#pragma once
// What the translator's files share: the sense-data builders, the CDB field readers, the
// refusal helpers, the read/write/verify cores and one translation per SCSI command. Every
// translation takes the device record and the context, reports its SCSI outcome only in the
// context's sense buffer and moves data only through the context's data buffer, never past its
// data length.
#include <cstddef>
#include <cstdint>

#include "aligned_buffer.h"
#include "ata_names.h"
#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"
#include "scsi_helper.h"
#include "scsi_io_context.h"
#include "scsi_names.h"

// ---- Sense data ----
constexpr uint32_t SATL_SENSE_SIZE = 252;
// ATA Status Return descriptor, 14 bytes, and the log index byte the translator keeps behind it.
constexpr uint8_t SATL_ATA_STATUS_RETURN_SIZE = 14;

// Sense key specific, invalid field (02h): C/D, BPV, bit pointer (bits 2:0), field pointer.
void set_Sense_Key_Specific_Descriptor_Invalid_Field(uint8_t* descriptor, bool cd, bool bpv, uint8_t bitPointer,
                                                     uint16_t fieldPointer);
// Sense key specific, progress indication (02h).
void set_Sense_Key_Specific_Descriptor_Progress_Indicator(uint8_t* descriptor, uint16_t progress);
// Builds the sense data in a 252-byte area (descriptor format 72h, or fixed format 70h with the
// descriptor converted into the fixed fields) and copies at most senseLength bytes of it.
void set_Sense_Data_For_Translation(uint8_t* sense, uint32_t senseLength, uint8_t senseKey, uint8_t asc, uint8_t ascq,
                                    bool descriptorFormat, const uint8_t* descriptor, uint8_t descriptorCount);
// The sense of an ATA command's returned registers (SAT), refined by REQUEST SENSE DATA EXT when
// the drive reports sense data available.
void set_Sense_Data_By_RTFRs(tDevice* device, const ataReturnedRegisters* rtfr, uint8_t* sense, uint32_t senseLength);
// True when any of count, LBA low, mid, high or device is non-zero (a device signature).
bool are_RTFRs_Non_Zero_From_Identify(const ataReturnedRegisters* rtfr);

// ---- Helpers over the context ----
// Sense with no descriptor, in the device's format.
void satl_Sense(tDevice* device, scsiIoContext* ctx, uint8_t senseKey, uint8_t asc, uint8_t ascq);
void satl_No_Sense(tDevice* device, scsiIoContext* ctx);
// Sense with a sense-key-specific field-pointer descriptor (C/D and BPV as given).
void satl_Sense_Field(tDevice* device, scsiIoContext* ctx, uint8_t senseKey, uint8_t asc, uint8_t ascq, bool cd,
                      uint16_t fieldPointer, uint8_t bitPointer);
// ILLEGAL REQUEST, INVALID FIELD IN CDB at byte/bit.
void satl_Invalid_Field_In_Cdb(tDevice* device, scsiIoContext* ctx, uint16_t fieldPointer, uint8_t bitPointer);
// ... at byte `index`, bit pointer its most significant set bit.
void satl_Refuse_Cdb_Byte(tDevice* device, scsiIoContext* ctx, uint16_t index);
// ILLEGAL REQUEST, INVALID FIELD IN PARAMETER LIST at byte/bit.
void satl_Invalid_Field_In_Parameter_List(tDevice* device, scsiIoContext* ctx, uint16_t fieldPointer,
                                          uint8_t bitPointer);
// ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE at byte 0 bit 7.
void satl_Invalid_Operation_Code(tDevice* device, scsiIoContext* ctx);
// A parameter list shorter than its own fields say (or no buffer for it): ILLEGAL REQUEST,
// PARAMETER LIST LENGTH ERROR, before any ATA command; BAD_PARAMETER.
eReturnValues satl_Refuse_Short_Parameter_List(tDevice* device, scsiIoContext* ctx);
// The sense of the last ATA command's returned registers.
void satl_Sense_From_Registers(tDevice* device, scsiIoContext* ctx);

// Index of the most significant set bit (0 for 0).
uint8_t satl_Msb(uint8_t value);

// Copies min(length, data length) bytes to the data buffer (nothing without one).
void satl_Copy_Out(scsiIoContext* ctx, const uint8_t* data, uint32_t length);
// Parameter data of `length` bytes fits in the context's buffer.
bool satl_Has_Data(const scsiIoContext* ctx, uint32_t length);

// Big-endian CDB and parameter fields.
inline uint16_t satl_Be16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
inline uint32_t satl_Be24(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}
inline uint32_t satl_Be32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | satl_Be24(p + 1);
}
inline uint64_t satl_Be64(const uint8_t* p)
{
    return static_cast<uint64_t>(satl_Be32(p)) << 32 | satl_Be32(p + 4);
}
inline void satl_Put_Be16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void satl_Put_Be32(uint8_t* p, uint32_t v)
{
    satl_Put_Be16(p, static_cast<uint16_t>(v >> 16));
    satl_Put_Be16(p + 2, static_cast<uint16_t>(v));
}
inline void satl_Put_Be64(uint8_t* p, uint64_t v)
{
    satl_Put_Be32(p, static_cast<uint32_t>(v >> 32));
    satl_Put_Be32(p + 4, static_cast<uint32_t>(v));
}
inline uint64_t satl_Le(const uint8_t* p, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = bytes; i > 0; --i)
        value = value << 8 | p[i - 1];
    return value;
}

// ---- The device's IDENTIFY data ----
inline const uint8_t* satl_Id(const tDevice* device)
{
    return device->driveInfo.identifyData.ataIdentify;
}
inline uint16_t satl_Word(const tDevice* device, size_t word)
{
    return ata_Id_Word(satl_Id(device), word);
}
// The word is valid (not 0000h / FFFFh) and has the bits.
inline bool satl_Word_Has(const tDevice* device, size_t word, uint16_t bits)
{
    return ata_Id_Word_Has(satl_Id(device), word, bits);
}
// The word carries the 01b signature in bits 15:14 and has the bits.
inline bool satl_Signed_Word_Has(const tDevice* device, size_t word, uint16_t bits)
{
    return ata_Id_Signed_Word_Has(satl_Id(device), word, bits);
}
// Words 119-120 are valid (word 86 bit 15) and one of them has the bits.
bool satl_Ext_Words_Have(const tDevice* device, uint16_t bits);
bool satl_Is_48_Bit(const tDevice* device);
bool satl_Smart_Enabled(const tDevice* device);
bool satl_Epc_Supported(const tDevice* device);
bool satl_Trim_Supported(const tDevice* device);
bool satl_Is_Zoned(const tDevice* device); // host aware or host managed
bool satl_Is_Sata(const tDevice* device);  // word 76 passes the SATA test
bool satl_Descriptor_Sense(const tDevice* device);
bool satl_Self_Test_Supported(const tDevice* device); // word 84 or 87 bit 1
bool satl_Download_Supported(const tDevice* device);  // DOWNLOAD MICROCODE, PIO or DMA
// The extended self-test polling time (minutes) of SMART READ DATA: byte 373, or the word at
// 375-376 when byte 373 says FFh.
uint16_t satl_Extended_Self_Test_Minutes(const uint8_t* smartData);
// The last ATA command failed with an unrecoverable read error.
bool satl_Unrecoverable(const tDevice* device);
// Reverses `bytes` bytes in place (a little-endian field into big-endian).
void satl_Reverse(uint8_t* p, size_t bytes);
// The ATA Status Return descriptor of the registers, 14 bytes and a log index byte of 0; the
// upper register bytes only with EXTEND.
void satl_Status_Return_Descriptor(const ataReturnedRegisters& regs, bool extend, uint8_t* descriptor);

// An aligned, zeroed work buffer freed (and cleared first when it may hold a secret) on scope exit.
class satlBuffer
{
  public:
    satlBuffer(const tDevice* device, size_t bytes, bool secret = false)
        : block_(bytes, 1, device->osInfo.minimumAlignment, secret)
    {
    }
    uint8_t* data() { return block_.get(); }
    size_t size() const { return block_.size(); }
    bool ok() const { return static_cast<bool>(block_); }

  private:
    alignedBuffer block_;
};

// ---- The Power Conditions log (08h), pages 0 and 1 ----
constexpr uint8_t SATL_LOG_POWER_CONDITIONS = 0x08;
constexpr uint32_t SATL_POWER_CONDITIONS_LOG_SIZE = 1024;
// Offsets of the 64-byte descriptors in the two pages.
constexpr size_t SATL_PC_IDLE_A = 0;
constexpr size_t SATL_PC_IDLE_B = 64;
constexpr size_t SATL_PC_IDLE_C = 128;
constexpr size_t SATL_PC_STANDBY_Y = 896;
constexpr size_t SATL_PC_STANDBY_Z = 960;
// Reads pages 0 and 1 (DMA when the drive has READ LOG DMA EXT).
eReturnValues satl_Read_Power_Conditions(tDevice* device, uint8_t* buffer);

// ---- Read, write and verify cores ----
// The logical block size of the record (512 when unknown).
uint32_t satl_Block_Size(const tDevice* device);
// A data buffer shorter than the transfer the CDB asks for: INVALID FIELD IN CDB at the length
// field, bit 7, before any ATA command; BAD_PARAMETER.
eReturnValues satl_Refuse_Short_Buffer(tDevice* device, scsiIoContext* ctx, uint16_t lengthField);
eReturnValues satl_Read_Command(scsiIoContext* ctx, uint64_t lba, uint8_t* buffer, uint32_t bytes, bool fua);
eReturnValues satl_Write_Command(scsiIoContext* ctx, uint64_t lba, uint8_t* buffer, uint32_t bytes, bool fua);
eReturnValues satl_Read_Verify_Command(scsiIoContext* ctx, uint64_t lba, uint32_t bytes, uint8_t byteCheck);
// Writes the buffer again and again over count blocks from lba.
eReturnValues satl_Sequential_Write_Commands(scsiIoContext* ctx, uint64_t lba, uint64_t count, uint8_t* buffer,
                                             uint32_t bufferBytes);

// ---- One translation per SCSI command ----
eReturnValues translate_SCSI_Inquiry_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Read_Capacity_Command(tDevice* device, bool sixteen, scsiIoContext* ctx);
eReturnValues translate_SCSI_Read_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Write_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Verify_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Write_And_Verify_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_ATA_Passthrough_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Format_Unit_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Reassign_Blocks_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Sanitize_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Unmap_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Security_Protocol_In_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Security_Protocol_Out_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Test_Unit_Ready_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Request_Sense_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Send_Diagnostic_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Report_Luns_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Zone_Management_In_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Zone_Management_Out_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Set_Timestamp_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Report_Timestamp_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Read_Media_Serial_Number_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Report_Supported_Operation_Codes_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Log_Sense_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Log_Select_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Mode_Sense_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Mode_Select_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Write_Same_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Synchronize_Cache_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Write_Long(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Read_Buffer_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Write_Buffer_Command(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_SCSI_Start_Stop_Unit_Command(tDevice* device, scsiIoContext* ctx);
