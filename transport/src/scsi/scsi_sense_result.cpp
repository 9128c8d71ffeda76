// The return code of a command's sense data and the console texts that go with it.
#include <cinttypes>
#include <cstdlib>

#include "maker_family.h"
#include "output_sink.h"
#include "scsi_helper.h"
#include "time_utils.h"

namespace
{
eVerbosity verbosity_Of(const tDevice* device)
{
    return device != nullptr ? device->verbosity : VERBOSITY_QUIET;
}

// A SUCCESS override is honoured only when the sense key says the command ran to completion.
// With any other key (UNIT ATTENTION and ABORTED COMMAND above all) the drive did not execute
// the command, so the pair's informational meaning must not turn it into a success.
bool sense_Key_Allows_Success(uint8_t senseKey)
{
    return senseKey == SENSE_KEY_NO_ERROR || senseKey == SENSE_KEY_RECOVERED_ERROR || senseKey == SENSE_KEY_COMPLETED;
}

const ascAscqRetDesc* find_Asc_Ascq(uint8_t asc, uint8_t ascq)
{
    ascAscqRetDesc key = {asc, ascq, 0, nullptr};
    return static_cast<const ascAscqRetDesc*>(std::bsearch(
        &key, ascAscqLookUp, ASC_ASCQ_LOOKUP_COUNT, sizeof(ascAscqRetDesc), [](const void* a, const void* b) {
            return cmp_Asc_Ascq(static_cast<const ascAscqRetDesc*>(a), static_cast<const ascAscqRetDesc*>(b));
        }));
}
} // namespace

int cmp_Asc_Ascq(const ascAscqRetDesc* a, const ascAscqRetDesc* b)
{
    if (a->asc != b->asc)
    {
        return static_cast<int>(a->asc) - static_cast<int>(b->asc);
    }
    return static_cast<int>(a->ascq) - static_cast<int>(b->ascq);
}

void print_sense_key(const char* senseKeyText, uint8_t senseKey)
{
    drev_printf("Sense Key: %Xh = %s\n", senseKey, senseKeyText != nullptr ? senseKeyText : "");
    drev_flush();
}

void print_acs_ascq(const char* ascAscqText, uint8_t asc, uint8_t ascq)
{
    drev_printf("ASC & ASCQ: %Xh - %Xh = %s\n", asc, ascq, ascAscqText != nullptr ? ascAscqText : "");
    drev_flush();
}

void print_Field_Replacable_Unit_Code(tDevice* device, const char* fruMessage, uint8_t fruCode)
{
    // The library holds no FRU texts of its own; a caller's text is shown only for the maker's
    // own SCSI drives (whose FRU codes it knows), every other code gets the generic wording.
    const bool makersOwnScsiDrive = fruMessage != nullptr && device != nullptr &&
                                    device->driveInfo.interfaceType == SCSI_INTERFACE && is_Vornake(device, false);
    if (makersOwnScsiDrive)
    {
        drev_printf("FRU: %Xh = %s\n", fruCode, fruMessage);
    }
    else if (fruCode != 0)
    {
        drev_printf("FRU: %Xh = Vendor Specific\n", fruCode);
    }
    else
    {
        drev_printf("FRU: %Xh = No Additional Information\n", fruCode);
    }
    drev_flush();
}

eReturnValues check_Sense_Key_ASC_ASCQ_And_FRU(tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq,
                                               uint8_t fru)
{
    const eVerbosity verbosity = verbosity_Of(device);
    senseKey &= 0x0F;
    if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
    {
        print_sense_key(senseKeyRetDesc[senseKey].desc, senseKey);
    }
    eReturnValues ret = static_cast<eReturnValues>(senseKeyRetDesc[senseKey].ret);
    if (asc == 0x4D)
    {
        if (verbosity >= VERBOSITY_COMMAND_NAMES)
        {
            drev_printf("asc & ascq: %Xh - %Xh = Tagged Overlapped Commands. Task Tag = %02Xh\n", asc, ascq, ascq);
        }
    }
    else if (asc == 0x70)
    {
        if (verbosity >= VERBOSITY_COMMAND_NAMES)
        {
            drev_printf("asc & ascq: %Xh - %Xh = Decompression Exception Short Algorithm ID of %X", asc, ascq, ascq);
        }
    }
    else if (asc == 0x40)
    {
        if (ascq == 0x00)
        {
            ret = FAILURE;
            if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
            {
                print_acs_ascq("RAM Failure (Should Use 40 NN) ", asc, ascq);
            }
        }
        else if (ascq >= 0x80)
        {
            ret = FAILURE;
            if (verbosity >= VERBOSITY_COMMAND_NAMES)
            {
                drev_printf("asc & ascq: %Xh - %Xh = Diagnostic Failure On Component %02Xh\n", asc, ascq, ascq);
            }
        }
        else
        {
            ret = UNKNOWN;
            if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
            {
                print_acs_ascq("Unknown ascq code", asc, ascq);
            }
        }
    }
    else
    {
        const ascAscqRetDesc* row = find_Asc_Ascq(asc, ascq);
        if (row != nullptr)
        {
            if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
            {
                print_acs_ascq(row->desc, asc, ascq);
            }
            if (row->ret >= 0 && (row->ret != SUCCESS || sense_Key_Allows_Success(senseKey)))
            {
                ret = static_cast<eReturnValues>(row->ret);
            }
        }
        else
        {
            ret = UNKNOWN;
            if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
            {
                if (asc >= 0x80)
                {
                    print_acs_ascq("Vendor specific ASC & ascq code", asc, ascq);
                }
                else if (ascq >= 0x80)
                {
                    print_acs_ascq("Vendor specific ascq code", asc, ascq);
                }
                else
                {
                    print_acs_ascq("Unknown ascq code", asc, ascq);
                }
            }
        }
    }
    if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
    {
        print_Field_Replacable_Unit_Code(device, nullptr, fru);
    }
    drev_flush();
    return ret;
}

namespace
{
void print_Parameter_Pointer(bool bitPointerValid, uint16_t fieldPointer, uint8_t bitPointer)
{
    if (bitPointerValid)
    {
        drev_printf("Invalid field in Parameter byte %u bit %u\n", fieldPointer, bitPointer);
    }
    else
    {
        drev_printf("Invalid field in Parameter byte %u\n", fieldPointer);
    }
}

void print_Sense_Key_Specific(const senseKeySpecificInfo& sks)
{
    drev_printf("Sense Key Specific Information:\n\t");
    switch (sks.type)
    {
    case SENSE_KEY_SPECIFIC_FIELD_POINTER:
        if (sks.field.cdbOrData)
        {
            if (sks.field.bitPointerValid)
            {
                drev_printf("Invalid field in CDB byte %u bit %u\n", sks.field.fieldPointer, sks.field.bitPointer);
            }
            else
            {
                drev_printf("Invalid field in CDB byte %u\n", sks.field.fieldPointer);
            }
        }
        else
        {
            print_Parameter_Pointer(sks.field.bitPointerValid, sks.field.fieldPointer, sks.field.bitPointer);
        }
        break;
    case SENSE_KEY_SPECIFIC_ACTUAL_RETRY_COUNT:
        drev_printf("Actual Retry Count: %u\n", sks.actualRetryCount);
        break;
    case SENSE_KEY_SPECIFIC_PROGRESS_INDICATION:
        drev_printf("Progress: %0.02f%%\n", static_cast<double>(sks.progressIndication) * 100.0 / 65536.0);
        break;
    case SENSE_KEY_SPECIFIC_SEGMENT_POINTER:
        if (sks.segment.segmentDescriptor)
        {
            if (sks.segment.bitPointerValid)
            {
                drev_printf("Invalid field in Segment Descriptor byte %u bit %u\n", sks.segment.fieldPointer,
                            sks.segment.bitPointer);
            }
            else
            {
                drev_printf("Invalid field in Segment Descriptor byte %u\n", sks.segment.fieldPointer);
            }
        }
        else
        {
            print_Parameter_Pointer(sks.segment.bitPointerValid, sks.segment.fieldPointer, sks.segment.bitPointer);
        }
        break;
    case SENSE_KEY_SPECIFIC_UNIT_ATTENTION_QUEUE_OVERFLOW:
        if (sks.unitAttentionQueueOverflow)
        {
            drev_printf("Unit attention condition is due to Queue Overflow\n");
        }
        else
        {
            drev_printf("Unit attention condition is not due to a queue overflow\n");
        }
        break;
    case SENSE_KEY_SPECIFIC_UNKNOWN:
    default:
        drev_printf("Unknown sense key specific data: %Xh %Xh %Xh\n", sks.unknownData[0], sks.unknownData[1],
                    sks.unknownData[2]);
        break;
    }
}

void print_Value(const char* label, bool fixedFormat, uint64_t value)
{
    drev_printf("%s", label);
    if (fixedFormat)
    {
        drev_printf("%08" PRIX32 "h\n", static_cast<uint32_t>(value));
    }
    else
    {
        drev_printf("%016" PRIX64 "h\n", value);
    }
}

void print_Ata_Status_Return(const senseAtaStatusReturn& ata)
{
    drev_printf("ATA Return Status:\n");
    drev_printf("\tExtend: %s\n", ata.extend ? "true" : "false");
    drev_printf("\tError:            %Xh\n", ata.error);
    drev_printf("\tSector Count Ext: %Xh\n", ata.sectorCountExt);
    drev_printf("\tSector Count:     %Xh\n", ata.sectorCount);
    drev_printf("\tLBA Low Ext:      %Xh\n", ata.lbaLowExt);
    drev_printf("\tLBA Low:          %Xh\n", ata.lbaLow);
    drev_printf("\tLBA Mid Ext:      %Xh\n", ata.lbaMidExt);
    drev_printf("\tLBA Mid:          %Xh\n", ata.lbaMid);
    drev_printf("\tLBA Hi Ext:       %Xh\n", ata.lbaHiExt);
    drev_printf("\tLBA Hi:           %Xh\n", ata.lbaHi);
    drev_printf("\tDevice:           %Xh\n", ata.device);
    drev_printf("\tStatus:           %Xh\n", ata.status);
}

void print_Microcode_Activation_Time(const senseMicrocodeActivation& activation)
{
    drev_printf("Microcode Activation Time:");
    if (activation.microcodeActivationTimeSeconds > 0)
    {
        uint8_t hours = 0;
        uint8_t minutes = 0;
        uint8_t seconds = 0;
        convert_Seconds_To_Displayable_Time(activation.microcodeActivationTimeSeconds, nullptr, nullptr, &hours,
                                            &minutes, &seconds);
        print_Time_To_Screen(nullptr, nullptr, &hours, &minutes, &seconds);
        drev_printf("\n");
    }
    else
    {
        drev_printf(" Unknown\n");
    }
}
} // namespace

void print_Sense_Fields(const senseFields* fields)
{
    if (fields == nullptr || !fields->validStructure)
    {
        return;
    }
    if (fields->deferredError)
    {
        drev_printf("Deferred error found.\n");
    }
    if (fields->senseDataOverflow)
    {
        drev_printf(
            "Sense Data Overflow detected! Request sense command is recommended to retrieve full sense data!\n");
    }
    if (fields->filemark)
    {
        drev_printf("Filemark detected\n");
    }
    if (fields->endOfMedia)
    {
        drev_printf("End of media detected\n");
    }
    if (fields->illegalLengthIndication)
    {
        drev_printf("Illegal Length detected\n");
    }
    print_Value(fields->valid ? "Information (Valid): " : "Information: ", fields->fixedFormat, fields->information);
    print_Value("Command Specific Information: ", fields->fixedFormat, fields->commandSpecificInformation);
    if (fields->senseKeySpecificInformation.senseKeySpecificValid)
    {
        print_Sense_Key_Specific(fields->senseKeySpecificInformation);
    }
    if (!fields->fixedFormat)
    {
        if (fields->ataStatusReturnDescriptor.valid)
        {
            print_Ata_Status_Return(fields->ataStatusReturnDescriptor);
        }
        if (fields->microCodeActivation.valid)
        {
            print_Microcode_Activation_Time(fields->microCodeActivation);
        }
    }
    drev_flush();
}
