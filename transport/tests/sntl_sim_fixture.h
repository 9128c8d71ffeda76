#pragma once
// The SCSI-to-NVMe translator against the simulated NVMe controller: a record opened on
// /dev/nvme0n1 and identified, CDBs handed to the translator's entry (or sent through the SCSI
// send core), and the sense data read back at the byte offsets SPC gives them.
#include "nvme_sim_fixture.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "nvme_identify.h"
#include "scsi_helper.h"
#include "sntl/sntl_helper.h"
#include "sntl/sntl_internal.h"

// Sense data as SPC lays it out, in either format.
struct SntlSense
{
    uint8_t responseCode = 0;
    uint8_t key = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    bool sksValid = false; // a sense-key-specific field
    bool commandData = false;
    bool bitPointerValid = false;
    uint8_t bitPointer = 0;
    uint16_t fieldPointer = 0; // or progress indication
};

inline SntlSense sntl_Decode(const uint8_t* s)
{
    SntlSense sense;
    sense.responseCode = s[0] & 0x7F;
    const uint8_t* sks = nullptr;
    if (sense.responseCode == 0x72)
    {
        sense.key = s[1] & 0x0F;
        sense.asc = s[2];
        sense.ascq = s[3];
        for (size_t at = 8; at + 1 < 8u + s[7] && at < 252; at += 2u + s[at + 1])
        {
            if (s[at] == 0x02)
            {
                sks = &s[at + 4];
            }
        }
    }
    else
    {
        sense.key = s[2] & 0x0F;
        sense.asc = s[12];
        sense.ascq = s[13];
        sks = &s[15];
    }
    if (sks != nullptr && (sks[0] & 0x80))
    {
        sense.sksValid = true;
        sense.commandData = (sks[0] & 0x40) != 0;
        sense.bitPointerValid = (sks[0] & 0x08) != 0;
        sense.bitPointer = sks[0] & 0x07;
        sense.fieldPointer = static_cast<uint16_t>(sks[1] << 8 | sks[2]);
    }
    return sense;
}

// What a refusal with a field pointer must say.
struct SntlRefusal
{
    uint8_t asc;
    bool commandData;
    uint16_t field;
    uint8_t bit;
};

class SntlSimFixture : public NvmeSimFixture
{
  protected:
    void SetUp() override { open_Identified(nvme_Test_Controller_Config()); }

    // The controller, opened and identified as the opening leaves a native NVMe drive.
    void open_Identified(const SimNvmeControllerConfig& config)
    {
        open_Drive(config);
        ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device));
        sim->machine().log().clear();
    }

    // Hands one CDB to the translator; the data buffer is `data` (resized by the caller).
    eReturnValues translate(std::initializer_list<uint8_t> cdbBytes, std::vector<uint8_t>* data = nullptr,
                            eDataDirection direction = XFER_DATA_IN)
    {
        return translate_Cdb(std::vector<uint8_t>(cdbBytes), data, direction);
    }

    eReturnValues translate_Cdb(const std::vector<uint8_t>& cdbBytes, std::vector<uint8_t>* data = nullptr,
                                eDataDirection direction = XFER_DATA_IN)
    {
        context = scsiIoContext();
        context.device = &device;
        std::memcpy(context.cdb, cdbBytes.data(), cdbBytes.size());
        context.cdbLength = static_cast<uint8_t>(cdbBytes.size());
        context.direction = data != nullptr ? direction : XFER_NO_DATA;
        if (data != nullptr)
        {
            context.dataBuffer = data->data();
            context.dataSize = static_cast<uint32_t>(data->size());
        }
        std::memset(senseBuffer, 0xEE, sizeof(senseBuffer));
        context.senseBuffer = senseBuffer;
        context.senseSize = sizeof(senseBuffer);
        context.timeoutSeconds = 15;
        return sntl_Translate_SCSI_Command(&device, &context);
    }

    SntlSense sense() const { return sntl_Decode(senseBuffer); }

    // NO SENSE, 00h/00h.
    void expect_No_Sense() const
    {
        const SntlSense s = sense();
        EXPECT_EQ(0x00, s.key) << sense_Text();
        EXPECT_EQ(0x00, s.asc) << sense_Text();
        EXPECT_EQ(0x00, s.ascq) << sense_Text();
    }

    void expect_Sense(uint8_t key, uint8_t asc, uint8_t ascq) const
    {
        const SntlSense s = sense();
        EXPECT_EQ(key, s.key) << sense_Text();
        EXPECT_EQ(asc, s.asc) << sense_Text();
        EXPECT_EQ(ascq, s.ascq) << sense_Text();
    }

    // ILLEGAL REQUEST with the field pointer of the refusal.
    void expect_Refusal(const SntlRefusal& refusal) const
    {
        const SntlSense s = sense();
        EXPECT_EQ(0x05, s.key) << sense_Text();
        EXPECT_EQ(refusal.asc, s.asc) << sense_Text();
        EXPECT_EQ(0x00, s.ascq) << sense_Text();
        EXPECT_TRUE(s.sksValid) << sense_Text();
        EXPECT_EQ(refusal.commandData, s.commandData) << sense_Text();
        EXPECT_TRUE(s.bitPointerValid) << sense_Text();
        EXPECT_EQ(refusal.field, s.fieldPointer) << sense_Text();
        EXPECT_EQ(refusal.bit, s.bitPointer) << sense_Text();
    }

    void expect_Cdb_Refusal(uint16_t field, uint8_t bit) const { expect_Refusal({0x24, true, field, bit}); }
    void expect_Parameter_Refusal(uint16_t field, uint8_t bit) const { expect_Refusal({0x26, false, field, bit}); }

    std::string sense_Text() const
    {
        std::string text = "sense";
        char byte[4];
        for (size_t i = 0; i < 18; ++i)
        {
            snprintf(byte, sizeof(byte), " %02X", senseBuffer[i]);
            text += byte;
        }
        return text + "\n" + log_Text();
    }

    size_t nvme_Commands() const { return sent().size(); }

    static uint64_t be(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
    {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i)
        {
            value = value << 8 | bytes.at(offset + i);
        }
        return value;
    }

    scsiIoContext context = {};
    uint8_t senseBuffer[SENSE_DATA_SIZE] = {};
};
