#pragma once
// Reading, writing and verifying logical blocks and flushing the write cache through the
// passthrough commands, for any drive. Each entry asks the record whether the OS's own I/O is
// recommended and otherwise chooses the ATA, SCSI or NVMe command by the interface type. The ATA
// and SCSI paths pick the command form from the record's capabilities and quirks and repeat once
// with a simpler form when the drive refuses the first one.
//
// Byte lengths must hold at least one logical block; the block count is length / logicalBlockSize
// (a trailing partial block is not transferred). A null record or buffer, or a record whose
// logicalBlockSize is 0, answers BAD_PARAMETER before anything is sent.
#include <cstddef>
#include <cstdint>

#include "aligned_buffer.h"
#include "common_public.h"
#include "return_codes.h"

// ---- Entries used by the operations above the transport ----
eReturnValues read_LBA(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues write_LBA(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues verify_LBA(tDevice* device, uint64_t lba, uint32_t range);
eReturnValues flush_Cache(tDevice* device);
// The largest data transfer the kernel and the drive take (queue limits, MDTS, quirks), in bytes;
// 0 when no limit is known.
uint32_t get_Max_Transfer_Bytes(const tDevice* device);
// The alignment of a buffer of LBA data: a page (or the record's own minimum, when larger), so the
// data goes through the block node's direct mapping instead of the sg node's copy.
size_t lba_Data_Alignment(const tDevice* device);
// A zeroed buffer of count blocks of size bytes at that alignment (empty on failure).
alignedBuffer lba_Data_Buffer(const tDevice* device, size_t count, size_t size);

// ---- Passthrough dispatch by interface type (IDE: ATA; SCSI, RAID, USB, MMC, SD, IEEE 1394:
// SCSI; NVMe: NVM command set; anything else NOT_SUPPORTED) ----
eReturnValues io_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues io_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);

// ---- ATA ----
// 48-bit drives: at most 65536 blocks, LBA up to FFFFFFFFFFFFh; others at most 256 blocks, LBA up
// to FFFFFFFh; beyond that BAD_PARAMETER. PIO (multiple or single-sector), DMA, or the CHS forms
// for chsOnly drives. A DMA form refused with 05h/24h/00h is repeated once as PIO; a PIO repeat
// that succeeds leaves dmaMode at 0 so later transfers go out as PIO straight away.
// Force unit access on reads verifies the range first; on writes it uses WRITE DMA FUA EXT when
// the drive has it, else the write is followed by a READ VERIFY of the range.
eReturnValues ata_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
// READ VERIFY SECTORS (EXT) within the limits above; a range of 0 blocks answers BAD_PARAMETER.
eReturnValues ata_Read_Verify(tDevice* device, uint64_t lba, uint32_t range);
// FLUSH CACHE EXT when identify word 83 reports it, else FLUSH CACHE.
eReturnValues ata_Flush_Cache_Command(tDevice* device);

// ---- SCSI ----
// Sets dpoFuaSupported from the Caching mode page's DPOFUA bit, once per record (dpoFuaChecked);
// devices of SCSI version 1 or below are not asked. Returns dpoFuaSupported.
bool get_SCSI_DPO_FUA_Support(tDevice* device);
// The form: the one the record's quirks name (readWriteKnown), else READ/WRITE (10) below SCSI
// version 5, repeated once as the 6-byte form when refused as an invalid operation code (which
// the record then remembers: readWriteKnown and rw6), else (16) when the LBA, count or maxLba need
// it and (10) otherwise. A request the chosen form cannot carry (6-byte: LBA above 1FFFFFh or more
// than 256 blocks; 10-byte: LBA above FFFFFFFFh or more than FFFFh blocks; 12-byte: LBA above
// FFFFFFFFh) answers BAD_PARAMETER instead of being sent truncated.
eReturnValues scsi_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
// VERIFY (16) when the LBA, count or maxLba need it, else VERIFY (10); no data (BYTCHK 0).
eReturnValues scsi_Verify(tDevice* device, uint64_t lba, uint32_t range);
// SYNCHRONIZE CACHE (16) of the whole medium on devices beyond 32-bit LBAs, (10) otherwise and
// when the 16-byte form answers NOT_SUPPORTED.
eReturnValues scsi_Synchronize_Cache_Command(tDevice* device);

// ---- NVMe ----
// Verify when ONCS reports it and the range is at most 65535 blocks; otherwise the range is read
// with FUA into a scratch buffer (in pieces of at most 65536 blocks) and dropped. A range of 0
// blocks answers BAD_PARAMETER; MEMORY_FAILURE when the scratch buffer cannot be had.
eReturnValues nvme_Verify_LBA(tDevice* device, uint64_t lba, uint32_t range);

// ---- Zones, by drive type (ATA: ZAC, SCSI: ZBC, others NOT_SUPPORTED) ----
eReturnValues close_Zone(tDevice* device, bool closeAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues finish_Zone(tDevice* device, bool finishAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues open_Zone(tDevice* device, bool openAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues reset_Write_Pointer(tDevice* device, bool resetAll, uint64_t zoneID, uint16_t zoneCount);
// On ATA the length must be a multiple of 512 (it is sent as a page count), else BAD_PARAMETER.
eReturnValues report_Zones(tDevice* device, uint8_t reportingOptions, bool partial, uint64_t zoneLocator,
                           uint8_t* ptrData, uint32_t dataSize);
