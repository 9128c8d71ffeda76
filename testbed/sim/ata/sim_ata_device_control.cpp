// Power, control and feature commands of the simulated ATA device: STANDBY/IDLE (IMMEDIATE),
// SLEEP, CHECK POWER MODE, SET FEATURES, SET MULTIPLE MODE, EXECUTE DEVICE DIAGNOSTIC,
// REQUEST SENSE DATA EXT and SET DATE & TIME EXT.
#include "sim_ata_device.h"

void SimAtaDevice::cmd_Power(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    switch (tf.command)
    {
    case 0xE0:
    case 0xE2:
        power_ = SimAtaPowerMode::standby;
        return;
    case 0xE1:
        power_ = SimAtaPowerMode::idle;
        // The unload form: FEATURE 44h with the signature 554E4Ch; C4h in LBA (7:0) says done.
        if ((tf.feature & 0xFF) == 0x44 && (tf.lba & 0xFFFFFF) == 0x554E4C)
            command.outputs.lba = (command.outputs.lba & ~0xFFULL) | 0xC4;
        return;
    case 0xE3:
        power_ = SimAtaPowerMode::idle;
        return;
    default: // E6h
        power_ = SimAtaPowerMode::sleep;
        return;
    }
}

void SimAtaDevice::cmd_Check_Power_Mode(SimAtaCommand& command)
{
    switch (power_)
    {
    case SimAtaPowerMode::standby:
        command.outputs.count = 0x00;
        break;
    case SimAtaPowerMode::idle:
        command.outputs.count = 0x80;
        break;
    default:
        command.outputs.count = 0xFF;
        break;
    }
}

void SimAtaDevice::cmd_Set_Features(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t count = static_cast<uint8_t>(tf.count);
    switch (static_cast<uint8_t>(tf.feature))
    {
    case 0x02:
    case 0x82:
        if (!config_.writeCache)
            return abort(command);
        writeCacheEnabled_ = (tf.feature & 0xFF) == 0x02;
        return;
    case 0xAA:
    case 0x55:
        if (!config_.readLookAhead)
            return abort(command);
        lookAheadEnabled_ = (tf.feature & 0xFF) == 0xAA;
        return;
    case 0x03: // set transfer mode from the COUNT field
        if ((count & 0xF8) == 0x40 && config_.dma && (count & 0x07) <= 6 &&
            (config_.udmaModes & (1u << (count & 0x07))))
        {
            udmaSelected_ = static_cast<uint8_t>((count & 0x07) + 1);
            mwdmaSelected_ = 0;
            return;
        }
        if ((count & 0xF8) == 0x20 && config_.dma && (count & 0x07) <= 2)
        {
            mwdmaSelected_ = static_cast<uint8_t>((count & 0x07) + 1);
            udmaSelected_ = 0;
            return;
        }
        if (count <= 0x01 || ((count & 0xF8) == 0x08 && (count & 0x07) <= 4))
            return; // PIO default or PIO flow control mode
        return abort(command);
    case 0x05:
        if (!config_.apm || count == 0x00 || count == 0xFF)
            return abort(command);
        apmEnabled_ = true;
        apmLevel_ = count;
        return;
    case 0x85:
        if (!config_.apm)
            return abort(command);
        apmEnabled_ = false;
        return;
    case 0x10: // SATA features: accepted for the ones word 78 reports
    case 0x90:
        if (count < 0x01 || count > 0x07)
            return abort(command);
        return;
    case 0x4A: // extended power conditions, subcommand in LBA (3:0)
    {
        if (!config_.epc)
            return abort(command);
        const uint8_t subcommand = tf.lba & 0x0F;
        if (subcommand == 0x04)
            epcEnabled_ = true;
        else if (subcommand == 0x05)
            epcEnabled_ = false;
        else if (subcommand > 0x06)
            return abort(command);
        return;
    }
    case 0xC3:
        if (!config_.senseDataReporting)
            return abort(command);
        senseReportingEnabled_ = (count & 0x01) != 0;
        return;
    case 0x66:
    case 0xCC:
        return;
    default:
        return abort(command);
    }
}

void SimAtaDevice::cmd_Set_Multiple(SimAtaCommand& command)
{
    const uint8_t count = static_cast<uint8_t>(command.taskFile.count);
    if (count && ((count & (count - 1)) != 0 || count > config_.maxMultiple))
        return abort(command);
    multiple_ = count;
}

// Device 0 passed, no device 1; the registers carry the ATA device signature.
void SimAtaDevice::cmd_Diagnostic(SimAtaCommand& command)
{
    command.outputs.error = 0x01;
    command.outputs.count = 0x01;
    command.outputs.lba = 0x000001;
    command.outputs.device = 0x00;
    reset();
}

void SimAtaDevice::cmd_Request_Sense(SimAtaCommand& command)
{
    if (sanitize_In_Progress())
        senseKey_ = 0x02, senseAsc_ = 0x04, senseAscq_ = 0x1B;
    command.outputs.lba =
        static_cast<uint64_t>(senseKey_ & 0x0F) << 16 | static_cast<uint64_t>(senseAsc_) << 8 | senseAscq_;
    senseKey_ = senseAsc_ = senseAscq_ = 0;
}

void SimAtaDevice::cmd_Set_Date_Time(SimAtaCommand& command)
{
    timestampMs_ = command.taskFile.lba & 0xFFFFFFFFFFFFULL;
}

// CONFIGURE STREAM: a stream ID in FEATURE (2:0); the sim keeps no stream state.
void SimAtaDevice::cmd_Configure_Stream(SimAtaCommand& command)
{
    (void)command;
}
