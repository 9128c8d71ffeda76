// Sense data decoding: fields of fixed and descriptor sense, the result of a key/ASC/ASCQ, the
// console texts, and reads that stay inside the bytes actually held.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "scsi_helper.h"

namespace
{
// These tests feed hand-built sense bytes to the decoders and check the fields, result codes and
// printed texts that come back. Small helpers build a fixed or descriptor buffer, run the full
// decoder over it into a pre-filled structure and capture what the printer writes to stdout. Many
// cases then ask the single-field getters for the same data, so both routes have to agree. Later
// groups shorten or overstate lengths to pin the read limits, pass null pointers and zero lengths,
// and finally check the logical block guard CRC. The tests share no state; each builds its own
// buffers and device.
std::unique_ptr<tDevice> make_Device(eVerbosity verbosity)
{
    std::unique_ptr<tDevice> device(new tDevice());
    std::memset(device.get(), 0, sizeof(tDevice));
    device->verbosity = verbosity;
    return device;
}

// Fixed-format sense: response code, key, ASC, ASCQ and the additional sense length.
std::vector<uint8_t> fixed_Sense(uint8_t key, uint8_t asc, uint8_t ascq, uint8_t additionalLength = 10)
{
    // The buffer is full size whatever length is claimed, so a test can vary byte 7 alone. Byte 7
    // counts the bytes after the first eight: the default of 10 claims 18 bytes, just enough to
    // include the sense-key-specific bytes 15 to 17.
    std::vector<uint8_t> sense(SENSE_DATA_SIZE, 0);
    sense[0] = 0x70;
    sense[2] = key;
    sense[7] = additionalLength;
    sense[12] = asc;
    sense[13] = ascq;
    return sense;
}

// Descriptor-format sense builder: header, then appended descriptors; byte 7 follows them.
struct DescriptorSense
{
    // The first eight bytes are the header and descriptors start at offset 8. Tests may patch
    // header bytes here directly, because appending rewrites only byte 7.
    std::vector<uint8_t> bytes;
    // Key, ASC and ASCQ sit in bytes 1, 2 and 3 here, not in 2, 12 and 13 as in fixed format.
    // Response code 0x72 is a current error and 0x73 a deferred one. The length byte starts at 0,
    // which is right while there are no descriptors.
    DescriptorSense(uint8_t key, uint8_t asc, uint8_t ascq, uint8_t responseCode = 0x72)
        : bytes{responseCode, key, asc, ascq, 0, 0, 0, 0}
    {
    }
    // Appends raw descriptor bytes, including their own type and length, without checking them, so
    // malformed ones can be built too. Returning the object lets calls be chained. The length byte
    // is one byte wide, so the descriptors must total no more than 255 bytes for it to stay true.
    DescriptorSense& add(std::vector<uint8_t> descriptor)
    {
        bytes.insert(bytes.end(), descriptor.begin(), descriptor.end());
        bytes[7] = static_cast<uint8_t>(bytes.size() - 8);
        return *this;
    }
    // Returns a copy padded with zeros to the requested size, as a device buffer would look after
    // a shorter answer. A size below the built length cuts the tail off. The padding lies beyond
    // the length in byte 7, so it must not be taken for type 00h descriptors.
    std::vector<uint8_t> held(size_t size = SENSE_DATA_SIZE) const
    {
        std::vector<uint8_t> out(bytes);
        out.resize(size, 0);
        return out;
    }
};

// The vector's own size is passed as the number of bytes held. A test therefore controls the read
// limit by the vector it hands in, separately from the length the sense data claims in byte 7.
senseFields decode(const std::vector<uint8_t>& sense)
{
    senseFields fields;
    std::memset(&fields, 0xA5, sizeof(fields)); // the decoder must clear it
    get_Sense_Data_Fields(sense.data(), static_cast<uint32_t>(sense.size()), &fields);
    return fields;
}

std::string printed_Fields(const senseFields& fields)
{
    // Text still buffered from earlier output has to leave before capture starts, or it could end
    // up in the captured string and break the exact comparisons.
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Sense_Fields(&fields);
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(SenseTables, AscAscqTableIsSortedAndLeavesTheCodedAscsOut)
{
    for (size_t i = 1; i < ASC_ASCQ_LOOKUP_COUNT; ++i)
    {
        // The comparison is strict, so a duplicate ASC/ASCQ pair fails as well as a row out of
        // order. It asserts rather than expects, so one misplaced row stops the test.
        ASSERT_LT(cmp_Asc_Ascq(&ascAscqLookUp[i - 1], &ascAscqLookUp[i]), 0) << "row " << i;
    }
    for (size_t i = 0; i < ASC_ASCQ_LOOKUP_COUNT; ++i)
    {
        const uint8_t asc = ascAscqLookUp[i].asc;
        // For these three ASCs the ASCQ can carry a value, such as a component number or a task
        // tag, so they are resolved in code. A row for one of them would compete with that path.
        EXPECT_TRUE(asc != 0x40 && asc != 0x4D && asc != 0x70) << "row " << i;
        EXPECT_NE(ascAscqLookUp[i].desc, nullptr);
    }
    // The two ends are pinned so that rows lost from the start or the end are noticed; the order
    // check alone would still pass on a shortened table.
    EXPECT_EQ(ascAscqLookUp[0].asc, 0x00);
    EXPECT_EQ(ascAscqLookUp[ASC_ASCQ_LOOKUP_COUNT - 1].asc, 0x74);
    EXPECT_EQ(ascAscqLookUp[ASC_ASCQ_LOOKUP_COUNT - 1].ascq, 0x79);
}

// One row: the sense triple, the result it must give, and a text shown when the check fails.
struct ResultCase
{
    uint8_t key, asc, ascq;
    eReturnValues expected;
    const char* why;
};

// The result comes from the key and the ASC/ASCQ pair together, and neither wins outright. Pair
// 5Eh/00h shows it: with key 0 it gives SUCCESS, with key 2 FAILURE and with key 5 NOT_SUPPORTED.
// With key 0, a pair that is not known gives UNKNOWN rather than SUCCESS. Key 0x15 is cut to its
// low four bits, 5, and so reads as an illegal request.
TEST(SenseResult, KeyAscAscqGiveTheResult)
{
    const ResultCase cases[] = {
        {0x0, 0x00, 0x00, SUCCESS, "no sense at all"},
        {0x2, 0x04, 0x04, IN_PROGRESS, "format in progress"},
        {0x2, 0x04, 0x02, FAILURE, "initializing command required"},
        {0x6, 0x29, 0x00, FAILURE, "power on reset keeps the key"},
        {0x1, 0x00, 0x00, FAILURE, "recovered error keeps its key"},
        {0x0, 0x00, 0x08, UNKNOWN, "pair without a row"},
        {0x0, 0x00, 0x17, UNKNOWN, "cleaning requested"},
        {0x5, 0x24, 0x00, NOT_SUPPORTED, "invalid field in CDB"},
        {0x5, 0x20, 0x00, NOT_SUPPORTED, "invalid operation code"},
        {0x7, 0x20, 0x02, DEVICE_ACCESS_DENIED, "access denied"},
        {0x7, 0x27, 0x00, FAILURE, "write protected overrides the key"},
        {0x3, 0x11, 0x00, FAILURE, "unrecovered read error"},
        {0xB, 0x00, 0x00, ABORTED, "aborted command"},
        {0xF, 0x00, 0x00, SUCCESS, "completed"},
        {0x0, 0x5E, 0x00, SUCCESS, "low power condition, informational"},
        {0x1, 0x16, 0x01, SUCCESS, "recovered: data rewritten"},
        {0x0, 0x2A, 0x01, SUCCESS, "mode parameters changed, informational"},
        {0x0, 0x40, 0x00, FAILURE, "RAM failure"},
        {0x0, 0x40, 0x85, FAILURE, "diagnostic failure on a component"},
        {0x0, 0x40, 0x10, UNKNOWN, "40h with a low ASCQ"},
        {0xB, 0x4D, 0x05, ABORTED, "tagged overlapped commands keep the key"},
        {0x3, 0x70, 0x01, FAILURE, "decompression exception keeps the key"},
        {0x0, 0x80, 0x00, UNKNOWN, "vendor-specific ASC"},
        {0x15, 0x00, 0x00, NOT_SUPPORTED, "the key is masked to four bits"},
        // The drive did not execute these commands: an informational pair must not make them
        // successes.
        {0x6, 0x2A, 0x01, FAILURE, "unit attention: mode parameters changed"},
        {0x6, 0x3F, 0x01, FAILURE, "unit attention: microcode changed"},
        {0xB, 0x4B, 0x04, ABORTED, "aborted command: NAK received"},
        {0xB, 0x48, 0x00, ABORTED, "aborted command: initiator detected error"},
        {0x2, 0x5E, 0x00, FAILURE, "not ready in a low power condition"},
        {0x5, 0x5E, 0x00, NOT_SUPPORTED, "illegal request in a low power condition"},
    };
    auto device = make_Device(VERBOSITY_QUIET);
    for (const ResultCase& c : cases)
    {
        EXPECT_EQ(check_Sense_Key_ASC_ASCQ_And_FRU(device.get(), c.key, c.asc, c.ascq, 0), c.expected) << c.why;
    }
}

// At the command-verbose level three lines appear: key, ASC/ASCQ and FRU. One level lower, an
// ordinary pair such as 24h/00h prints nothing, while a pair whose ASCQ carries a value still
// prints a single line with a lower-case label. The expected strings are compared whole, so
// spacing counts, including the blank before the newline in the RAM failure text.
TEST(SenseResult, PrintsAtTheDevicesVerbosity)
{
    struct PrintCase
    {
        eVerbosity verbosity;
        uint8_t key, asc, ascq, fru;
        const char* expected;
    };
    const PrintCase cases[] = {
        {VERBOSITY_DEFAULT, 0x5, 0x24, 0x00, 0, ""},
        {VERBOSITY_COMMAND_NAMES, 0x5, 0x24, 0x00, 0, ""},
        {VERBOSITY_COMMAND_VERBOSE, 0x5, 0x24, 0x00, 0,
         "Sense Key: 5h = Illegal Request\nASC & ASCQ: 24h - 0h = Invalid Field In CDB\n"
         "FRU: 0h = No Additional Information\n"},
        {VERBOSITY_COMMAND_VERBOSE, 0x3, 0x11, 0x00, 0x12,
         "Sense Key: 3h = Medium Error\nASC & ASCQ: 11h - 0h = Unrecovered Read Error\n"
         "FRU: 12h = Vendor Specific\n"},
        {VERBOSITY_COMMAND_NAMES, 0x4, 0x40, 0x85, 0, "asc & ascq: 40h - 85h = Diagnostic Failure On Component 85h\n"},
        {VERBOSITY_COMMAND_NAMES, 0xB, 0x4D, 0x2A, 0,
         "asc & ascq: 4Dh - 2Ah = Tagged Overlapped Commands. Task Tag = 2Ah\n"},
        {VERBOSITY_COMMAND_VERBOSE, 0x4, 0x40, 0x00, 0,
         "Sense Key: 4h = Hardware Error\nASC & ASCQ: 40h - 0h = RAM Failure (Should Use 40 NN) \n"
         "FRU: 0h = No Additional Information\n"},
        {VERBOSITY_COMMAND_VERBOSE, 0x0, 0x81, 0x01, 0,
         "Sense Key: 0h = No Error\nASC & ASCQ: 81h - 1h = Vendor specific ASC & ascq code\n"
         "FRU: 0h = No Additional Information\n"},
        {VERBOSITY_COMMAND_VERBOSE, 0x0, 0x01, 0x90, 0,
         "Sense Key: 0h = No Error\nASC & ASCQ: 1h - 90h = Vendor specific ascq code\n"
         "FRU: 0h = No Additional Information\n"},
        {VERBOSITY_COMMAND_VERBOSE, 0x0, 0x01, 0x05, 0,
         "Sense Key: 0h = No Error\nASC & ASCQ: 1h - 5h = Unknown ascq code\nFRU: 0h = No Additional Information\n"},
    };
    for (const PrintCase& c : cases)
    {
        auto device = make_Device(c.verbosity);
        fflush(stdout);
        testing::internal::CaptureStdout();
        check_Sense_Key_ASC_ASCQ_And_FRU(device.get(), c.key, c.asc, c.ascq, c.fru);
        // The ASC is converted to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected)
            << "verbosity " << c.verbosity << " asc " << int(c.asc);
    }
}

TEST(SenseFixedFormat, IllegalRequestWithFieldPointer)
{
    std::vector<uint8_t> sense = fixed_Sense(0x05, 0x24, 0x00);
    // The byte becomes 0xCB. The low three bits hold the bit number and count only because BPV is
    // set; C/D makes the printer say CDB instead of Parameter. Bytes 16 and 17 are the big-endian
    // field pointer, here 2.
    sense[15] = 0x80 | 0x40 | 0x08 | 0x03; // SKSV, C/D, BPV, bit 3
    sense[16] = 0x00;
    sense[17] = 0x02;
    const senseFields fields = decode(sense);
    ASSERT_TRUE(fields.validStructure);
    EXPECT_TRUE(fields.fixedFormat);
    EXPECT_FALSE(fields.deferredError);
    EXPECT_EQ(fields.senseKey, 0x05);
    EXPECT_EQ(fields.asc, 0x24);
    ASSERT_TRUE(fields.senseKeySpecificInformation.senseKeySpecificValid);
    ASSERT_EQ(fields.senseKeySpecificInformation.type, SENSE_KEY_SPECIFIC_FIELD_POINTER);
    EXPECT_TRUE(fields.senseKeySpecificInformation.field.cdbOrData);
    EXPECT_EQ(fields.senseKeySpecificInformation.field.fieldPointer, 2);
    EXPECT_EQ(fields.senseKeySpecificInformation.field.bitPointer, 3);

    auto device = make_Device(VERBOSITY_QUIET);
    EXPECT_EQ(check_Sense_Key_ASC_ASCQ_And_FRU(device.get(), fields.senseKey, fields.asc, fields.ascq, fields.fru),
              NOT_SUPPORTED);
    // VALID is clear in byte 0, so the information line lacks the "(Valid)" mark but is still
    // printed. Fixed format prints these values with eight hex digits.
    EXPECT_EQ(printed_Fields(fields), "Information: 00000000h\nCommand Specific Information: 00000000h\n"
                                      "Sense Key Specific Information:\n\tInvalid field in CDB byte 2 bit 3\n");
}

// Only the claimed length varies; the buffer holds the same full size each time. A length of 9
// claims bytes 0 to 16 and cuts the sense-key-specific field, which ends at byte 17, so none of it
// is decoded. With 10 the field is complete, and with 11 byte 18 exists and becomes the start of
// the additional data.
TEST(SenseFixedFormat, AdditionalLengthDecidesWhatIsDecoded)
{
    struct LengthCase
    {
        uint8_t additionalLength;
        bool sksDecoded;
        bool additionalData;
    };
    const LengthCase cases[] = {{9, false, false}, {10, true, false}, {11, true, true}};
    for (const LengthCase& c : cases)
    {
        std::vector<uint8_t> sense = fixed_Sense(0x03, 0x11, 0x00, c.additionalLength);
        sense[15] = 0x80;
        sense[17] = 0x07; // retry count 7
        const senseFields fields = decode(sense);
        EXPECT_EQ(fields.senseKeySpecificInformation.senseKeySpecificValid, c.sksDecoded) << int(c.additionalLength);
        if (c.sksDecoded)
        {
            EXPECT_EQ(fields.senseKeySpecificInformation.type, SENSE_KEY_SPECIFIC_ACTUAL_RETRY_COUNT);
            EXPECT_EQ(fields.senseKeySpecificInformation.actualRetryCount, 7);
        }
        EXPECT_EQ(fields.additionalDataAvailable, c.additionalData) << int(c.additionalLength);
        // Without additional data the offset must be 0, not the 0xA5 fill pattern and not 18.
        EXPECT_EQ(fields.additionalDataOffset, c.additionalData ? 18 : 0);
    }
}

TEST(SenseFixedFormat, FlagsInformationAndDeferredError)
{
    std::vector<uint8_t> sense = fixed_Sense(0x03, 0x11, 0x00);
    // The byte is 0xF1: the top bit is VALID and the remaining seven give response code 0x71. The
    // decoder has to split them, or the code would not be recognised as a deferred error.
    sense[0] = 0x80 | 0x71;               // VALID, deferred
    sense[2] = 0x80 | 0x40 | 0x20 | 0x03; // filemark, EOM, ILI
    sense[3] = 0x12;
    sense[4] = 0x34;
    sense[5] = 0x56;
    sense[6] = 0x78;
    // Only the outer two of the four command-specific bytes are set, so reading them in the wrong
    // order or from the wrong offset changes 0xCA0000FE.
    sense[8] = 0xCA;
    sense[11] = 0xFE;
    const senseFields fields = decode(sense);
    EXPECT_TRUE(fields.deferredError);
    EXPECT_EQ(fields.responseCode, 0x71);
    EXPECT_TRUE(fields.valid);
    EXPECT_EQ(fields.information, 0x12345678u);
    EXPECT_EQ(fields.commandSpecificInformation, 0xCA0000FEu);
    EXPECT_EQ(printed_Fields(fields), "Deferred error found.\nFilemark detected\nEnd of media detected\n"
                                      "Illegal Length detected\nInformation (Valid): 12345678h\n"
                                      "Command Specific Information: CA0000FEh\n");
}

TEST(SenseFormats, NoSenseUnknownCodesAndReturnedLength)
{
    std::vector<uint8_t> none(SENSE_DATA_SIZE, 0);
    // An all-zero buffer counts as a valid structure meaning no sense, not as an unknown format.
    // Its returned length is the 8 header bytes plus an additional length of 0.
    senseFields fields = decode(none);
    EXPECT_TRUE(fields.validStructure);
    EXPECT_EQ(fields.senseKey, 0);
    EXPECT_EQ(get_Returned_Sense_Data_Length(none.data()), 8);

    std::vector<uint8_t> vendor(SENSE_DATA_SIZE, 0);
    vendor[0] = 0x7F;
    vendor[2] = 0x05;
    // Response code 0x7F is not a format the decoder knows, so the 5 placed where fixed format has
    // its key must not show up. The length function reports the full 252 bytes even though byte 7
    // is 0.
    fields = decode(vendor);
    EXPECT_FALSE(fields.validStructure);
    EXPECT_EQ(fields.senseKey, 0);
    EXPECT_EQ(printed_Fields(fields), "");
    EXPECT_EQ(get_Returned_Sense_Data_Length(vendor.data()), 252);

    // Eight header bytes plus the additional length of 10 give 18.
    EXPECT_EQ(get_Returned_Sense_Data_Length(fixed_Sense(5, 0x24, 0, 10).data()), 18);
    EXPECT_EQ(get_Returned_Sense_Data_Length(nullptr), 0);
    // A claimed length past what any sense buffer holds is capped.
    EXPECT_EQ(get_Returned_Sense_Data_Length(fixed_Sense(5, 0x24, 0, 0xFF).data()), 252);
}

// The descriptors are laid end to end, so each one is found by adding the length byte plus 2 to
// the previous offset. From 8 the steps are 12, 12, 4, 14 and 8 bytes, which puts type 06h at 58
// and the vendor descriptor at 62. A mistake in any step shifts both offsets. The vendor
// descriptor is not interpreted; it is reported as additional data.
TEST(SenseDescriptorFormat, DecodesEachDescriptorKind)
{
    DescriptorSense sense(0x0B, 0x00, 0x1D, 0x73);
    sense.bytes[4] = 0x80; // SDAT_OVFL
    sense
        .add({0x00, 0x0A, 0x80, 0x00, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44})                         // information
        .add({0x01, 0x0A, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8})                                     // command specific
        .add({0x03, 0x02, 0x00, 0x42})                                                             // FRU
        .add({0x09, 0x0C, 0x01, 0x04, 0x00, 0x01, 0x00, 0x10, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0x51}) // ATA
        .add({0x0F, 0x06, 0x00, 0x00, 0, 0, 0x0E, 0x8D})                                           // 3725 s
        .add({0x06, 0x02, 0, 0})
        .add({0x80, 0x02, 0, 0}); // vendor descriptor
    const senseFields fields = decode(sense.held());
    ASSERT_TRUE(fields.validStructure);
    EXPECT_FALSE(fields.fixedFormat);
    EXPECT_TRUE(fields.deferredError);
    EXPECT_TRUE(fields.senseDataOverflow);
    EXPECT_EQ(fields.senseKey, 0x0B);
    EXPECT_EQ(fields.ascq, 0x1D);
    EXPECT_TRUE(fields.valid);
    EXPECT_EQ(fields.information, 0x11223344u);
    EXPECT_EQ(fields.commandSpecificInformation, 0x0102030405060708u);
    EXPECT_EQ(fields.fru, 0x42);
    ASSERT_TRUE(fields.ataStatusReturnDescriptor.valid);
    EXPECT_TRUE(fields.ataStatusReturnDescriptor.extend);
    EXPECT_EQ(fields.ataStatusReturnDescriptor.error, 0x04);
    EXPECT_EQ(fields.ataStatusReturnDescriptor.lbaMid, 0x4F);
    EXPECT_EQ(fields.ataStatusReturnDescriptor.lbaHi, 0xC2);
    EXPECT_EQ(fields.ataStatusReturnDescriptor.device, 0xA0);
    EXPECT_EQ(fields.ataStatusReturnDescriptor.status, 0x51);
    EXPECT_TRUE(fields.microCodeActivation.valid);
    // 0x0E8D seconds is 3725, printed below as 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(fields.microCodeActivation.microcodeActivationTimeSeconds, 3725);
    EXPECT_EQ(fields.osdObjectIdentificationDescriptorOffset, 58);
    EXPECT_TRUE(fields.additionalDataAvailable);
    EXPECT_EQ(fields.additionalDataOffset, 62);

    const std::string text = printed_Fields(fields);
    // Information and command-specific values take sixteen hex digits in descriptor format,
    // against eight in fixed format. The FRU is decoded above but has no line in this text.
    EXPECT_EQ(text, "Deferred error found.\n"
                    "Sense Data Overflow detected! Request sense command is recommended to retrieve full sense data!\n"
                    "Information (Valid): 0000000011223344h\n"
                    "Command Specific Information: 0102030405060708h\n"
                    "ATA Return Status:\n\tExtend: true\n"
                    "\tError:            4h\n\tSector Count Ext: 0h\n\tSector Count:     1h\n"
                    "\tLBA Low Ext:      0h\n\tLBA Low:          10h\n\tLBA Mid Ext:      0h\n"
                    "\tLBA Mid:          4Fh\n\tLBA Hi Ext:       0h\n\tLBA Hi:           C2h\n"
                    "\tDevice:           A0h\n\tStatus:           51h\n"
                    "Microcode Activation Time: 1 hour 2 minutes 5 seconds \n");

    uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
    const std::vector<uint8_t> held = sense.held();
    // This getter works on its own from the raw bytes. The FRU is in the third descriptor, so it
    // must step over the first two to find it.
    get_Sense_Key_ASC_ASCQ_FRU(held.data(), SENSE_DATA_SIZE, &key, &asc, &ascq, &fru);
    EXPECT_EQ(key, 0x0B);
    EXPECT_EQ(ascq, 0x1D);
    EXPECT_EQ(fru, 0x42);
}

TEST(SenseDescriptorFormat, DirectAccessBlockDeviceDescriptor)
{
    DescriptorSense sense(0x05, 0x24, 0x00);
    // One 24-byte descriptor (length 0x16 plus 2) carries what otherwise takes several. Byte 2 is
    // VALID and ILI, bytes 4 to 6 are the sense-key-specific field, byte 7 the FRU, and two
    // eight-byte big-endian numbers follow. The 0xC9 in byte 4 reads as SKSV, C/D, BPV and bit 1.
    sense.add({0x0D, 0x16, 0x80 | 0x20, 0x00, 0x80 | 0x40 | 0x08 | 0x01,
               0x00, 0x05, 0x33, // SKS, FRU 33h
               0,    0,    0,           0,    0,
               0,    0x10, 0x00, // information 1000h
               0,    0,    0,           0,    0,
               0,    0x00, 0x07}); // command specific 7
    const senseFields fields = decode(sense.held());
    EXPECT_TRUE(fields.valid);
    EXPECT_TRUE(fields.illegalLengthIndication);
    EXPECT_EQ(fields.fru, 0x33);
    EXPECT_EQ(fields.information, 0x1000u);
    EXPECT_EQ(fields.commandSpecificInformation, 7u);
    ASSERT_EQ(fields.senseKeySpecificInformation.type, SENSE_KEY_SPECIFIC_FIELD_POINTER);
    EXPECT_EQ(fields.senseKeySpecificInformation.field.fieldPointer, 5);
    EXPECT_EQ(fields.senseKeySpecificInformation.field.bitPointer, 1);

    uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
    const std::vector<uint8_t> held = sense.held();
    // The getter also has to accept the FRU from this descriptor type, not only from type 03h.
    get_Sense_Key_ASC_ASCQ_FRU(held.data(), SENSE_DATA_SIZE, &key, &asc, &ascq, &fru);
    EXPECT_EQ(fru, 0x33);
}

TEST(SenseDescriptorFormat, OffsetListsKeepTheirLimits)
{
    DescriptorSense progress(0x02, 0x04, 0x04);
    // The 33 three-byte descriptors start at 8, 11 and so on up to 104. Slot 31 must keep 101, the
    // offset of the 32nd; if the extra one replaced the last entry it would hold 104.
    for (int i = 0; i < 33; ++i)
    {
        progress.add({0x0A, 0x01, 0x00});
    }
    senseFields fields = decode(progress.held());
    EXPECT_EQ(fields.anotherProgressIndicationDescriptorOffset[0], 8);
    EXPECT_EQ(fields.anotherProgressIndicationDescriptorOffset[31], 8 + 31 * 3);

    DescriptorSense forwarded(0x02, 0x04, 0x04);
    // Three descriptors lie at 8, 12 and 16. The first two offsets are kept, so a third that
    // overwrote the second slot would show as 16 instead of 12.
    forwarded.add({0x0C, 0x02, 0, 0}).add({0x0C, 0x02, 0, 0}).add({0x0C, 0x02, 0, 0});
    fields = decode(forwarded.held());
    EXPECT_EQ(fields.forwardedSenseDataDescriptorOffset[0], 8);
    EXPECT_EQ(fields.forwardedSenseDataDescriptorOffset[1], 12);
}

TEST(SenseDescriptorFormat, ZeroLengthDescriptorEndsTheWalk)
{
    DescriptorSense sense(0x03, 0x11, 0x00);
    sense.add({0x03, 0x00, 0x00, 0x42}).add({0x05, 0x02, 0x00, 0x20}); // FRU with length 0, then ILI
    const senseFields fields = decode(sense.held());
    EXPECT_EQ(fields.fru, 0x42); // the descriptor itself is still decoded
    // The ILI descriptor is well formed and inside the claimed length. It stays unseen because the
    // walk stops at a length of 0 instead of stepping on from it.
    EXPECT_FALSE(fields.illegalLengthIndication);
}

// The same three bytes mean different things depending on the key. For keys 0 and 2 the last two
// are a fraction of 65536, so 0x8000 is 50%. For key 4 they are a count, 0x0102 being 258, and for
// keys 5 and Ah a field pointer. Key 6 uses the lowest bit of the first byte for queue overflow,
// and key Eh falls back to showing the raw bytes.
TEST(SenseKeySpecific, KindsByKeyAndTheirTexts)
{
    struct SksCase
    {
        uint8_t key;
        uint8_t b0, b1, b2;
        const char* text;
    };
    const SksCase cases[] = {
        {0x02, 0x80, 0x80, 0x00, "Progress: 50.00%\n"},
        {0x00, 0x80, 0x40, 0x00, "Progress: 25.00%\n"},
        {0x04, 0x80, 0x01, 0x02, "Actual Retry Count: 258\n"},
        {0x05, 0x80 | 0x40, 0x00, 0x09, "Invalid field in CDB byte 9\n"},
        {0x05, 0x80 | 0x08 | 0x06, 0x00, 0x04, "Invalid field in Parameter byte 4 bit 6\n"},
        {0x05, 0x80, 0x01, 0x00, "Invalid field in Parameter byte 256\n"},
        {0x0A, 0x80 | 0x20 | 0x08 | 0x02, 0x00, 0x10, "Invalid field in Segment Descriptor byte 16 bit 2\n"},
        {0x0A, 0x80 | 0x20, 0x00, 0x10, "Invalid field in Segment Descriptor byte 16\n"},
        {0x0A, 0x80, 0x00, 0x03, "Invalid field in Parameter byte 3\n"},
        {0x06, 0x80 | 0x01, 0x00, 0x00, "Unit attention condition is due to Queue Overflow\n"},
        {0x06, 0x80, 0x00, 0x00, "Unit attention condition is not due to a queue overflow\n"},
        {0x0E, 0x81, 0x02, 0x03, "Unknown sense key specific data: 81h 2h 3h\n"},
    };
    for (const SksCase& c : cases)
    {
        DescriptorSense sense(c.key, 0x00, 0x00);
        sense.add({0x02, 0x06, 0x00, 0x00, c.b0, c.b1, c.b2, 0x00});
        const senseFields fields = decode(sense.held());
        const std::string text = printed_Fields(fields);
        const std::string expected = std::string("Sense Key Specific Information:\n\t") + c.text;
        // The text is searched rather than compared whole, so the other lines the printer writes
        // do not matter here.
        EXPECT_NE(text.find(expected), std::string::npos) << text;

        senseKeySpecificInfo single;
        std::memset(&single, 0, sizeof(single));
        const std::vector<uint8_t> held = sense.held();
        // The single-field getter must classify the bytes just as the full decoder does.
        get_Sense_Key_Specific_Information(held.data(), SENSE_DATA_SIZE, &single);
        EXPECT_TRUE(single.senseKeySpecificValid);
        EXPECT_EQ(single.type, fields.senseKeySpecificInformation.type) << int(c.key);
    }
}

TEST(SenseExtractors, SingleFieldsFromBothFormats)
{
    std::vector<uint8_t> fixed = fixed_Sense(0x03, 0x11, 0x00, 10);
    fixed[0] = 0xF0; // VALID
    fixed[2] = 0x23; // ILI, key 3
    fixed[6] = 0x99;
    fixed[11] = 0x44;
    bool valid = false;
    // The outputs start with values that differ from the expected ones, so a getter that left them
    // untouched would fail.
    uint64_t information = 1;
    get_Information_From_Sense_Data(fixed.data(), SENSE_DATA_SIZE, &valid, &information);
    EXPECT_TRUE(valid);
    EXPECT_EQ(information, 0x99u);
    uint64_t commandSpecific = 1;
    get_Command_Specific_Information_From_Sense_Data(fixed.data(), SENSE_DATA_SIZE, &commandSpecific);
    EXPECT_EQ(commandSpecific, 0x44u);
    bool ili = false;
    get_Illegal_Length_Indicator_From_Sense_Data(fixed.data(), SENSE_DATA_SIZE, &ili);
    EXPECT_TRUE(ili);
    // With an additional length of 3 the command-specific bytes are not there.
    fixed[7] = 3;
    // A length of 3 claims bytes 0 to 10, while the field ends at byte 11. The output is set to 0
    // rather than left at 0x44 from the call before.
    get_Command_Specific_Information_From_Sense_Data(fixed.data(), SENSE_DATA_SIZE, &commandSpecific);
    EXPECT_EQ(commandSpecific, 0u);

    // Descriptor format: the first descriptor that carries the field wins.
    DescriptorSense sense(0x03, 0x11, 0x00);
    // In the stream descriptor, byte 3 is 0xA0: filemark and ILI set, end of media clear.
    sense
        .add({0x04, 0x02, 0x00, 0x80 | 0x20})                      // stream: filemark, ILI
        .add({0x05, 0x02, 0x00, 0x00})                             // block: ILI clear (not reached)
        .add({0x00, 0x0A, 0x80, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x05})  // information 5
        .add({0x00, 0x0A, 0x80, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x06}); // a second one is ignored
    const std::vector<uint8_t> held = sense.held();
    get_Information_From_Sense_Data(held.data(), SENSE_DATA_SIZE, &valid, &information);
    EXPECT_EQ(information, 5u);
    // It is still true from the fixed-format part, so without this reset the next check would
    // prove nothing.
    ili = false;
    get_Illegal_Length_Indicator_From_Sense_Data(held.data(), SENSE_DATA_SIZE, &ili);
    EXPECT_TRUE(ili);
    bool filemark = false, endOfMedia = true;
    get_Stream_Command_Bits_From_Sense_Data(held.data(), SENSE_DATA_SIZE, &filemark, &endOfMedia, &ili);
    EXPECT_TRUE(filemark);
    EXPECT_FALSE(endOfMedia);
    EXPECT_TRUE(ili);

    // Null pointers and zero lengths leave everything alone.
    information = 77;
    get_Information_From_Sense_Data(held.data(), 0, &valid, &information);
    EXPECT_EQ(information, 77u);
    get_Information_From_Sense_Data(nullptr, SENSE_DATA_SIZE, &valid, &information);
    EXPECT_EQ(information, 77u);
}

// Every buffer here is exactly as long as the bytes held, so AddressSanitizer sees any read past.
TEST(SenseBounds, LengthsInsideTheSenseNeverLeadPastTheBuffer)
{
    // Fixed format claiming 244 more bytes, but only 8 held: ASC and ASCQ are not there.
    std::vector<uint8_t> shortFixed = {0x70, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0xF4};
    // Byte 7 claims 8 + 244 = 252 bytes, but the limit is the 8 bytes actually passed. The key in
    // byte 2 is still decoded, and the fields beyond the end become 0.
    senseFields fields = decode(shortFixed);
    EXPECT_TRUE(fields.validStructure);
    EXPECT_EQ(fields.senseKey, 0x05);
    EXPECT_EQ(fields.asc, 0);
    EXPECT_FALSE(fields.senseKeySpecificInformation.senseKeySpecificValid);
    uint8_t key = 0, asc = 1, ascq = 1, fru = 1;
    get_Sense_Key_ASC_ASCQ_FRU(shortFixed.data(), static_cast<uint32_t>(shortFixed.size()), &key, &asc, &ascq, &fru);
    EXPECT_EQ(key, 0x05);
    EXPECT_EQ(asc, 0);
    EXPECT_EQ(fru, 0);

    // A descriptor whose length runs past the held bytes is not decoded.
    std::vector<uint8_t> cutDescriptor = {0x72, 0x03, 0x11, 0x00, 0, 0, 0, 0xF4, 0x00, 0x0A, 0x80, 0x00, 0x12};
    // The descriptor at offset 8 needs 12 bytes and only 5 are held. Its VALID bit is among those,
    // yet it must be ignored: a descriptor is decoded whole or not at all.
    fields = decode(cutDescriptor);
    EXPECT_TRUE(fields.validStructure);
    EXPECT_FALSE(fields.valid);
    EXPECT_EQ(fields.information, 0u);
    bool valid = true;
    uint64_t information = 9;
    get_Information_From_Sense_Data(cutDescriptor.data(), static_cast<uint32_t>(cutDescriptor.size()), &valid,
                                    &information);
    EXPECT_FALSE(valid);

    // A descriptor type in the very last held byte: its length byte is not there.
    std::vector<uint8_t> typeOnly = {0x72, 0x03, 0x11, 0x00, 0, 0, 0, 0x20, 0x09};
    fields = decode(typeOnly);
    EXPECT_FALSE(fields.ataStatusReturnDescriptor.valid);
    // A descriptor that cannot be read does not spoil the header; ASC still comes from byte 2.
    get_Sense_Key_ASC_ASCQ_FRU(typeOnly.data(), static_cast<uint32_t>(typeOnly.size()), &key, &asc, &ascq, &fru);
    EXPECT_EQ(asc, 0x11);

    // Descriptors chained to the end of a full 252-byte buffer; the last ones are cut off.
    std::vector<uint8_t> full(SENSE_DATA_SIZE, 0);
    full[0] = 0x72;
    full[7] = 0xF4;
    // Offsets run 8, 22 and so on up to 246, so 17 descriptors fit completely and the one at 246
    // is overwritten below. That one would end at 270. The getters called afterwards find nothing
    // in the complete ones and so walk all the way to the cut one.
    for (size_t offset = 8; offset + 1 < full.size(); offset += 14)
    {
        full[offset] = 0x09; // ATA status return, 14 bytes each
        full[offset + 1] = 0x0C;
    }
    full[246] = 0x0D; // a 24-byte block device descriptor that would end past 252
    full[247] = 0x16;
    fields = decode(full);
    EXPECT_TRUE(fields.ataStatusReturnDescriptor.valid);
    EXPECT_EQ(fields.fru, 0);
    uint64_t commandSpecific = 3;
    get_Command_Specific_Information_From_Sense_Data(full.data(), SENSE_DATA_SIZE, &commandSpecific);
    EXPECT_EQ(commandSpecific, 0u);
    senseKeySpecificInfo sks;
    std::memset(&sks, 0, sizeof(sks));
    get_Sense_Key_Specific_Information(full.data(), SENSE_DATA_SIZE, &sks);
    EXPECT_FALSE(sks.senseKeySpecificValid);

    // A caller who says it holds more than 252 bytes is still read only to 252.
    std::vector<uint8_t> big(300, 0);
    big[0] = 0x72;
    big[7] = 0xFF;
    big[8] = 0x80; // vendor descriptor spanning to 250
    big[9] = 240;
    big[250] = 0x03;
    big[251] = 0x02; // FRU descriptor whose data would lie at 253
    big[253] = 0x77;
    // Here the vector is 300 bytes long, so a read at 253 would be legal memory and go unnoticed
    // by AddressSanitizer. The 0x77 placed there is what would give it away, by turning up as the
    // FRU.
    fields = decode(big);
    EXPECT_EQ(fields.fru, 0);
}

TEST(SenseNullArguments, DoNothing)
{
    senseFields fields;
    // Any write to the structure would disturb the 0x5A pattern, so finding it in the key shows
    // that the call returned early.
    std::memset(&fields, 0x5A, sizeof(fields));
    get_Sense_Data_Fields(nullptr, SENSE_DATA_SIZE, &fields);
    EXPECT_EQ(fields.senseKey, 0x5A);
    std::vector<uint8_t> sense = fixed_Sense(5, 0x24, 0);
    get_Sense_Data_Fields(sense.data(), 0, &fields);
    EXPECT_EQ(fields.senseKey, 0x5A);
    // This call and the next have no result to compare; passing means returning without a crash.
    get_Sense_Data_Fields(sense.data(), SENSE_DATA_SIZE, nullptr);
    print_Sense_Fields(nullptr);
    // The result depends on the sense triple alone, so it is still given when there is no device
    // to take a verbosity from.
    EXPECT_EQ(check_Sense_Key_ASC_ASCQ_And_FRU(nullptr, 5, 0x24, 0, 0), NOT_SUPPORTED);
}

TEST(LogicalBlockGuard, T10DifCrc)
{
    std::vector<uint8_t> zeros(512, 0);
    // The CRC starts from 0, so a block of zeros also gives 0. That equals the answer for a null
    // buffer, and a caller cannot tell the two apart by the value.
    EXPECT_EQ(calculate_Logical_Block_Guard(zeros.data(), 512, 512), 0);
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8'};
    EXPECT_EQ(calculate_Logical_Block_Guard(digits, 8, 8), 0x4423);
    // Only the words below both lengths count.
    EXPECT_EQ(calculate_Logical_Block_Guard(digits, 8, 4), calculate_Logical_Block_Guard(digits, 4, 8));
    EXPECT_EQ(calculate_Logical_Block_Guard(nullptr, 8, 8), 0);
}
