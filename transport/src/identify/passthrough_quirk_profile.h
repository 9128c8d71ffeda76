#pragma once
// Building block of the passthrough quirk tables: one profile is the fixed set of fields an
// entry writes. Fields a profile does not name keep their value. Internal to the tables.
#include <cstddef>
#include <cstdint>

#include "common_public.h"

// SCSI quirks (tScsiHacks). Any RW size also sets readWriteKnown.
enum eScsiQuirk : uint32_t
{
    Q_UNA = 1u << 0,
    Q_RW6 = 1u << 1,
    Q_RW10 = 1u << 2,
    Q_RW12 = 1u << 3,
    Q_RW16 = 1u << 4,
    Q_NVPD = 1u << 5,
    Q_NMP = 1u << 6,
    Q_NLP = 1u << 7,
    Q_NLPS = 1u << 8,
    Q_NMSP = 1u << 9,
    Q_NRSUPOP = 1u << 10,
    Q_SUPSOP = 1u << 11,
    Q_REPALLOP = 1u << 12,
    Q_SECPROT = 1u << 13,
    Q_SECPROTI512 = 1u << 14,
    Q_PRESCSI2 = 1u << 15,
    Q_WBND = 1u << 16,
    Q_NO_ATA_INFO_VPD = 1u << 17,
};

// ATA quirks (tAtaHacks).
enum eAtaQuirk : uint32_t
{
    A_SCTSM = 1u << 0,
    A_NA1 = 1u << 1,
    A_RS = 1u << 2,
    A_RSTD = 1u << 3,
    A_RSIE = 1u << 4,
    A_TSPIU = 1u << 5,
    A_CHK = 1u << 6,
    A_FDMA = 1u << 7,
    A_NDMA = 1u << 8,
    A_SPIO = 1u << 9,
    A_ATA28 = 1u << 10,
    A_NOMMPIO = 1u << 11,
    A_TPID = 1u << 12,
    A_NCHK = 1u << 13,
    A_CHKE = 1u << 14,
    A_PEMUNV = 1u << 15,
};

enum eTurQuirk : uint8_t
{
    TUR_NOT_WRITTEN = 0,
    TUR_AFTER_FAILURE = 1, // flag and value
    TUR_VALUE_ONLY = 2,    // value without the flag: no TEST UNIT READY follows failures
};

// Written in a chain: quirk_Profile(ATA_PASSTHROUGH_SAT).tur(14).scsi(Q_RW10 | Q_NLP).mxfer(65536)
struct quirkProfile
{
    bool writesMethod;
    ePassthroughMethod method;
    eTurQuirk turKind;
    uint8_t turValue;
    uint32_t scsiSet;
    uint32_t scsiClear;
    bool writesMaxTransfer;
    uint32_t maxTransfer; // MXFER
    uint32_t ataSet;
    uint32_t ataClear;
    bool writesMaxAtaTransfer;
    uint32_t maxAtaTransfer;     // MPTXFER
    bool limitedNvmePassthrough; // LIMPT allowing any identify and Get Log Page
    bool writesMaxNvmeTransfer;
    uint32_t maxNvmeTransfer; // MPTLENGTH
    bool writesMediaType;
    eMediaKind mediaType;
    bool writesDriveType;
    eDeviceKind driveType;

    constexpr quirkProfile tur(uint8_t value) const
    {
        quirkProfile p = *this;
        p.turKind = TUR_AFTER_FAILURE;
        p.turValue = value;
        return p;
    }
    constexpr quirkProfile tur_Value_Only(uint8_t value) const
    {
        quirkProfile p = *this;
        p.turKind = TUR_VALUE_ONLY;
        p.turValue = value;
        return p;
    }
    constexpr quirkProfile scsi(uint32_t quirks) const
    {
        quirkProfile p = *this;
        p.scsiSet |= quirks;
        return p;
    }
    constexpr quirkProfile clear_Scsi(uint32_t quirks) const
    {
        quirkProfile p = *this;
        p.scsiClear |= quirks;
        return p;
    }
    constexpr quirkProfile mxfer(uint32_t bytes) const
    {
        quirkProfile p = *this;
        p.writesMaxTransfer = true;
        p.maxTransfer = bytes;
        return p;
    }
    constexpr quirkProfile ata(uint32_t quirks) const
    {
        quirkProfile p = *this;
        p.ataSet |= quirks;
        return p;
    }
    constexpr quirkProfile clear_Ata(uint32_t quirks) const
    {
        quirkProfile p = *this;
        p.ataClear |= quirks;
        return p;
    }
    constexpr quirkProfile mptxfer(uint32_t bytes) const
    {
        quirkProfile p = *this;
        p.writesMaxAtaTransfer = true;
        p.maxAtaTransfer = bytes;
        return p;
    }
    constexpr quirkProfile limited_Nvme() const
    {
        quirkProfile p = *this;
        p.limitedNvmePassthrough = true;
        return p;
    }
    constexpr quirkProfile mptlength(uint32_t bytes) const
    {
        quirkProfile p = *this;
        p.writesMaxNvmeTransfer = true;
        p.maxNvmeTransfer = bytes;
        return p;
    }
    constexpr quirkProfile media(eMediaKind kind) const
    {
        quirkProfile p = *this;
        p.writesMediaType = true;
        p.mediaType = kind;
        return p;
    }
    constexpr quirkProfile drive(eDeviceKind kind) const
    {
        quirkProfile p = *this;
        p.writesDriveType = true;
        p.driveType = kind;
        return p;
    }
};

// A profile that writes the passthrough method.
constexpr quirkProfile quirk_Profile(ePassthroughMethod method)
{
    quirkProfile p{}; // nothing written
    p.writesMethod = true;
    p.method = method;
    return p;
}

// A profile that leaves the passthrough method as it is.
constexpr quirkProfile quirk_Profile_Keeping_Method()
{
    quirkProfile p = quirk_Profile(ATA_PASSTHROUGH_SAT);
    p.writesMethod = false;
    return p;
}

struct quirkEntry
{
    uint32_t vendorId;
    uint32_t productId;
    quirkProfile profile;
};

// Writes the profile's fields into the record's passthrough hacks (and types).
void apply_Quirk_Profile(tDevice* device, const quirkProfile& profile);

// The USB rows of the maker, its brands and the Tavelin vendor; null when none matches.
const quirkEntry* find_Maker_USB_Quirk_Entry(uint32_t vendorId, uint32_t productId);
// What an unlisted product under the maker's or the Pruva brand's vendor ID gets.
const quirkProfile& get_Maker_USB_Default_Profile(void);
