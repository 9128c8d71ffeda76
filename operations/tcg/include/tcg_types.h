#pragma once
// Records and constants shared by the TCG storage-security layer: the atom kinds and control
// tokens of the data stream, the per-operation device record, the revert authorities and the
// locking-table records.
#include <cstdint>

// Atom forms for encode_Atom.
enum tcgAtomKind : uint32_t
{
    TCG_ATOM_EMPTY = 0,  // FFh
    TCG_ATOM_TINY = 1,   // the value in the header byte
    TCG_ATOM_SHORT = 2,  // 0 to 15 bytes
    TCG_ATOM_MEDIUM = 3, // 0 to 2047 bytes
    TCG_ATOM_LONG = 4,   // 0 to 16,777,215 bytes
};

// Control tokens (one byte each).
constexpr uint8_t TCG_TOKEN_START_LIST = 0xF0;
constexpr uint8_t TCG_TOKEN_END_LIST = 0xF1;
constexpr uint8_t TCG_TOKEN_START_NAME = 0xF2;
constexpr uint8_t TCG_TOKEN_END_NAME = 0xF3;
constexpr uint8_t TCG_TOKEN_CALL = 0xF8;
constexpr uint8_t TCG_TOKEN_END_OF_DATA = 0xF9;
constexpr uint8_t TCG_TOKEN_END_OF_SESSION = 0xFA;
constexpr uint8_t TCG_TOKEN_EMPTY_ATOM = 0xFF;
// Bytes from here up are tokens, never atom headers.
constexpr uint8_t TCG_FIRST_TOKEN = 0xF0;

// Header sizes and the place where a token stream starts in a request or response.
constexpr uint32_t TCG_COM_PACKET_HEADER_BYTES = 20;
constexpr uint32_t TCG_PACKET_HEADER_BYTES = 24;
constexpr uint32_t TCG_SUB_PACKET_HEADER_BYTES = 12;
constexpr uint32_t TCG_PAYLOAD_OFFSET =
    TCG_COM_PACKET_HEADER_BYTES + TCG_PACKET_HEADER_BYTES + TCG_SUB_PACKET_HEADER_BYTES;
// Every request and response travels in a buffer of this size.
constexpr uint32_t TCG_BUFFER_BYTES = 512;

constexpr uint16_t TCG_SUB_PACKET_DATA = 0x0000;
constexpr uint16_t TCG_SUB_PACKET_CREDIT_CONTROL = 0x8001;

// Security protocols the layer uses.
constexpr uint8_t SECURITY_PROTOCOL_INFORMATION = 0x00;
constexpr uint8_t SECURITY_PROTOCOL_TCG_1 = 0x01;
constexpr uint8_t SECURITY_PROTOCOL_TCG_2 = 0x02;
constexpr uint8_t SECURITY_PROTOCOL_SCSA = 0xEB;
constexpr uint8_t SECURITY_PROTOCOL_IEEE_1667 = 0xEE;
constexpr uint8_t SECURITY_PROTOCOL_ATA_SECURITY = 0xEF;
// ComID of Level 0 discovery and of every request before a session ComID is known.
constexpr uint16_t TCG_LEVEL_0_DISCOVERY_COMID = 0x0001;

constexpr uint32_t TCG_UID_BYTES = 8;

enum tcgSSCKind : uint32_t
{
    TCG_SSC_NONE = 0,
    TCG_SSC_OPAL = 1,       // feature 0200h or 0203h
    TCG_SSC_ENTERPRISE = 2, // 0100h
    TCG_SSC_OPALITE = 3,    // 0301h
    TCG_SSC_PYRITE = 4,     // 0302h
};

// Naming style of method parameters and columns.
constexpr uint8_t TCG_NAMING_STRINGS = 1;
constexpr uint8_t TCG_NAMING_NUMBERS = 2;

struct tcgVendorC001Entry
{
    uint32_t code;
    bool flag;
};

// One operation's view of a drive: its security protocols, its Level 0 discovery and the open
// session. The caller zeroes it before use.
struct tcgDeviceRecord
{
    tcgSSCKind sscKind;
    bool vendorC002Reported;
    uint8_t namingStyle; // 0 (discovery never ran) is taken as TCG_NAMING_STRINGS
    // Level 0 header.
    uint8_t headerVendorByte;
    bool headerVendorBit;
    uint16_t majorVersion;
    uint16_t minorVersion;
    // TPer feature (0001h).
    struct
    {
        uint8_t version;
        bool comIdManagement, streaming, bufferManagement, ackNak, async, sync;
    } tper;
    // Locking feature (0002h).
    struct
    {
        uint8_t version;
        bool mbrDone, mbrEnabled, mediaEncryption, locked, lockingEnabled, lockingSupported;
    } locking;
    // Geometry feature (0003h).
    struct
    {
        uint8_t version;
        bool align;
        uint32_t logicalBlockSize;
        uint64_t alignmentGranularity;
        uint64_t lowestAlignedLba;
    } geometry;
    // Feature 0004h.
    struct
    {
        uint8_t version;
        bool bit7;
        bool flags[7]; // byte 4 bits 6 down to 0
        uint16_t longEntryCount;
        uint8_t longEntries[2][8];
        uint16_t shortEntryCount;
        uint32_t shortEntries[8];
    } feature0004;
    // The SSC descriptor (0100h, 0200h, 0203h, 0301h, 0302h); the last one reported wins.
    struct
    {
        uint8_t version;
        uint16_t baseComId;
        uint16_t numberOfComIds;
        bool rangeCrossing;
        uint16_t lockingSpAdminAuthorities;
        uint16_t lockingSpUserAuthorities;
        uint8_t initialPinIndicator;
        uint8_t behaviorOnTperRevert;
    } ssc;
    uint8_t feature0401Version;
    // Block SID feature (0402h).
    struct
    {
        uint8_t version;
        bool sidAuthenticationBlocked, sidValueState, hardwareReset;
    } blockSid;
    // DataStore feature (0202h).
    struct
    {
        uint8_t version;
        uint16_t maxTables;
        uint32_t maxTotalSize;
        uint32_t sizeAlignment;
    } dataStore;
    // Single User Mode feature (0201h).
    struct
    {
        uint8_t version;
        uint32_t lockingObjects;
        bool policy, all, any;
    } singleUserMode;
    // The maker's own descriptors, kept as reported.
    struct
    {
        uint8_t version;
        uint16_t comId; // bytes 4-5: the ComID when no SSC feature is reported
        uint16_t value67;
    } vendorC002;
    struct
    {
        uint8_t version;
        uint8_t count;
        tcgVendorC001Entry entries[7];
    } vendorC001;
    struct
    {
        uint8_t version;
        uint16_t value45;
        uint16_t value67;
        uint8_t byte8;
        uint8_t byte11;
        uint16_t values[4];
    } vendorC003;
    // Open session: TPer session number in the high 32 bits, host session number in the low.
    // 0 while no session is open.
    uint64_t sessionNumber;
    uint16_t comId;
    // The host session number the last StartSession sent; its SyncSession must echo it.
    uint32_t hostSessionNumber;
    // Security protocol 00h list.
    uint8_t securityProtocols[255];
    uint16_t securityProtocolCount;
};

// Authority of revert.
enum tcgRevertAuthority : uint32_t
{
    TCG_REVERT_SID_OR_MSID = 0, // the given credential, else the drive's MSID
    TCG_REVERT_SID = 1,
    TCG_REVERT_PSID = 2,
    TCG_REVERT_ADMIN1 = 3, // Admin1 to Admin8 of the Admin SP: 3 to 10
    TCG_REVERT_ADMIN8 = 10,
};

// Longest credential text the revert flows take, and the MSID buffer (text and its zero byte).
constexpr uint32_t TCG_MAX_CREDENTIAL = 32;
constexpr uint32_t TCG_MSID_BUFFER_BYTES = 33;

struct tcgLockingInfo
{
    bool valid; // the response held a name list
    uint8_t version;
    uint8_t encryptSupport;
    uint16_t maxRanges;
    uint8_t maxReEncryptions;
    uint8_t keysAvailableCfg;
};

// Lock columns: not reported, true or false.
constexpr int32_t TCG_LOCK_NOT_REPORTED = 0;
constexpr int32_t TCG_LOCK_TRUE = 1;
constexpr int32_t TCG_LOCK_FALSE = 2;

struct tcgLockingRange
{
    bool valid;
    char name[33];
    char commonName[33];
    uint64_t rangeStart;
    uint64_t rangeLength;
    int32_t readLockEnabled;
    int32_t writeLockEnabled;
    int32_t readLocked;
    int32_t writeLocked;
    bool lockOnResetReported;
    bool lockOnResetPowerCycle;   // reset type 0
    bool lockOnResetProgrammatic; // reset type 3
};
