// The simulated ATA device: command table, dispatch, scripted faults, the common answers and
// the state that power-on and resets change. The handlers live in sim_ata_device_*.cpp.
#include "sim_ata_device.h"

#include "drev_clock.h"
#include "sim_ata_device_util.h"

#include <algorithm>
#include <cstdio>

namespace
{
// SCT extended status codes of a background command that was ended.
constexpr uint16_t SCT_INTERRUPTED_BY_HOST = 0x0008;
// Used by power_Cycle() when the drive has a user password; a command that interrupts the write
// same in execute() gives the other code.
constexpr uint16_t SCT_SECURITY_LOCKED = 0x0012;

// Commands a locked drive (SEC4) still runs; every other one is aborted (ACS-4 security table).

bool allowed_While_Locked(uint8_t opcode, uint16_t feature)
{
    // The unlock command 0xF2 has to be among these, or a locked drive could not be opened again.
    // Media commands such as 0x25 fall to the default and are aborted by execute().
    switch (opcode)
    {
    case 0x0B:
    case 0x2F:
    case 0x47:
    case 0x90:
    case 0xB0:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE5:
    case 0xE6:
    case 0xE7:
    case 0xEA:
    case 0xEC:
    case 0xEF:
    case 0xC6:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0x27:
    case 0xF8:
    case 0xA1:
    case 0x00:
        return true;
    // The low feature byte decides: 0xC1 and 0xC2 pass, while 0xC3, which carries data to the
    // drive, is refused.
    case 0xB1:
        return (feature & 0xFF) == 0xC1 || (feature & 0xFF) == 0xC2;
    case 0xB4:
        return feature == 0x0000;
    default:
        return false;
    }
}

// Commands a drive runs while a sanitize is in progress (ACS-4 sanitize operation).
bool allowed_While_Sanitizing(uint8_t opcode, uint16_t feature)
{
    switch (opcode)
    {
    case 0x0B:
    case 0x2F:
    case 0x47:
    case 0x90:
    case 0xE5:
    case 0xEC:
    case 0xA1:
    case 0x00:
        return true;
    case 0xB0:
        return (feature & 0xFF) == 0xD5 || (feature & 0xFF) == 0xDA || (feature & 0xFF) == 0xD0;
    // Feature 0 lets the host ask for the progress of the sanitize; any other feature of the same
    // opcode is refused until it ends.
    case 0xB4:
        return feature == 0x0000;
    default:
        return false;
    }
}
} // namespace

const char* sim_Ata_Security_State_Name(SimAtaSecurityState state)
{
    switch (state)
    {
    case SimAtaSecurityState::disabled:
        return "SEC1";
    case SimAtaSecurityState::disabledFrozen:
        return "SEC2";
    case SimAtaSecurityState::locked:
        return "SEC4";
    case SimAtaSecurityState::unlocked:
        return "SEC5";
    case SimAtaSecurityState::unlockedFrozen:
        return "SEC6";
    }
    return "SEC?";
}

// The medium is borrowed here: the caller must keep it alive as long as the device, unless the
// other constructor made it.
SimAtaDevice::SimAtaDevice(const SimAtaDriveConfig& config, SimMedium& medium) : config_(config), medium_(&medium)
{
    build_Command_Table();
    // With an identity maximum of 999 and a native maximum of 1999, the factory and native limits
    // become 1999 and the accessible and power-on limits 999. A smaller native maximum is ignored,
    // and all four limits are then the identity's.
    factoryMax_ = std::max(config_.identity.maxLba, config_.nativeMaxLba);
    nativeMax_ = factoryMax_;
    accessibleMax_ = config_.identity.maxLba;
    powerOnMax_ = accessibleMax_;
    firmware_ = config_.identity.firmware;
    smartEnabled_ = config_.smartEnabled;
    writeCacheEnabled_ = config_.writeCache && config_.writeCacheEnabled;
    lookAheadEnabled_ = config_.readLookAhead;
    senseReportingEnabled_ = config_.senseDataReporting && config_.senseDataReportingEnabled;
    udmaSelected_ = 0;
    // The search runs from the fastest mode down and stores the mode plus one, so that 0 can mean
    // none. Modes 0x3F have bit 5 as their highest, which gives 6. Without DMA the loop does not
    // run at all.
    for (int mode = 6; mode >= 0 && config_.dma; --mode)
        if (config_.udmaModes & (1u << mode))
        {
            udmaSelected_ = static_cast<uint8_t>(mode + 1);
            break;
        }
    mwdmaSelected_ = config_.dma && !udmaSelected_ ? 3 : 0;
    multiple_ = config_.maxMultiple;
    masterPassword_.assign(32, 0);
    factorySmart_ = config_.smart;
    factorySecurity_ = config_.security;
    factoryHpa_ = config_.hpa;
}

// The medium needs one block more than the highest address, because addresses start at 0: a
// maximum of 999 takes 1000 blocks. The maximum is chosen as for factoryMax_, so the native area
// has blocks behind it too.
SimAtaDevice::SimAtaDevice(const SimAtaDriveConfig& config)
    : SimAtaDevice(config, *new SimMedium(std::max(config.identity.maxLba, config.nativeMaxLba) + 1,
                                          config.identity.logicalBlockSize))
{
    // Ownership is taken only on this path; a medium passed in by a caller is never put into
    // ownMedium_.
    ownMedium_.reset(medium_);
}

SimAtaDevice::~SimAtaDevice() = default;

// Each row holds the opcode, the name for the log, the data shape that protocol_Fits() checks,
// whether the command is a 48-bit one, and the handler. find_Command() returns the first match, so
// a second row for the same opcode would never be reached. A row alone does not make a command
// available; supported() decides that from the configuration.
void SimAtaDevice::build_Command_Table()
{
    using D = SimAtaDevice;
    const Shape nd = Shape::nonData, pi = Shape::pioIn, po = Shape::pioOut, di = Shape::dmaIn, dout = Shape::dmaOut,
                bf = Shape::byFeature;
    commands_ = {
        {0x00, "NOP", nd, false, &D::cmd_Nop},
        {0x06, "DATA SET MANAGEMENT", dout, true, &D::cmd_Data_Set_Management},
        {0x0B, "REQUEST SENSE DATA EXT", nd, true, &D::cmd_Request_Sense},
        {0x20, "READ SECTORS", pi, false, &D::cmd_Read_Write},
        {0x21, "READ SECTORS WITHOUT RETRY", pi, false, &D::cmd_Read_Write},
        {0x24, "READ SECTORS EXT", pi, true, &D::cmd_Read_Write},
        {0x25, "READ DMA EXT", di, true, &D::cmd_Read_Write},
        {0x27, "READ NATIVE MAX ADDRESS EXT", nd, true, &D::cmd_Read_Native_Max},
        {0x29, "READ MULTIPLE EXT", pi, true, &D::cmd_Read_Write},
        {0x2A, "READ STREAM DMA EXT", di, true, &D::cmd_Read_Write},
        {0x2B, "READ STREAM EXT", pi, true, &D::cmd_Read_Write},
        {0x2F, "READ LOG EXT", pi, true, &D::cmd_Read_Log},
        {0x30, "WRITE SECTORS", po, false, &D::cmd_Read_Write},
        {0x31, "WRITE SECTORS WITHOUT RETRY", po, false, &D::cmd_Read_Write},
        {0x34, "WRITE SECTORS EXT", po, true, &D::cmd_Read_Write},
        {0x35, "WRITE DMA EXT", dout, true, &D::cmd_Read_Write},
        {0x37, "SET MAX ADDRESS EXT", nd, true, &D::cmd_Set_Max},
        {0x39, "WRITE MULTIPLE EXT", po, true, &D::cmd_Read_Write},
        {0x3D, "WRITE DMA FUA EXT", dout, true, &D::cmd_Read_Write},
        {0x3A, "WRITE STREAM DMA EXT", dout, true, &D::cmd_Read_Write},
        {0x3B, "WRITE STREAM EXT", po, true, &D::cmd_Read_Write},
        {0x3F, "WRITE LOG EXT", po, true, &D::cmd_Write_Log},
        {0x40, "READ VERIFY SECTORS", nd, false, &D::cmd_Verify},
        {0x41, "READ VERIFY SECTORS WITHOUT RETRY", nd, false, &D::cmd_Verify},
        {0x42, "READ VERIFY SECTORS EXT", nd, true, &D::cmd_Verify},
        {0x44, "ZERO EXT", nd, true, &D::cmd_Zeros},
        {0x45, "WRITE UNCORRECTABLE EXT", nd, true, &D::cmd_Write_Uncorrectable},
        {0x47, "READ LOG DMA EXT", di, true, &D::cmd_Read_Log},
        {0x57, "WRITE LOG DMA EXT", dout, true, &D::cmd_Write_Log},
        {0x51, "CONFIGURE STREAM", nd, true, &D::cmd_Configure_Stream},
        {0x5B, "TRUSTED NON-DATA", nd, false, &D::cmd_Trusted},
        {0x5C, "TRUSTED RECEIVE", pi, false, &D::cmd_Trusted},
        {0x5D, "TRUSTED RECEIVE DMA", di, false, &D::cmd_Trusted},
        {0x5E, "TRUSTED SEND", po, false, &D::cmd_Trusted},
        {0x5F, "TRUSTED SEND DMA", dout, false, &D::cmd_Trusted},
        {0x60, "READ FPDMA QUEUED", Shape::fpdmaIn, true, &D::cmd_Fpdma},
        {0x61, "WRITE FPDMA QUEUED", Shape::fpdmaOut, true, &D::cmd_Fpdma},
        {0x77, "SET DATE & TIME EXT", nd, true, &D::cmd_Set_Date_Time},
        {0x78, "ACCESSIBLE MAX ADDRESS CONFIGURATION", nd, true, &D::cmd_Accessible_Max},
        {0x90, "EXECUTE DEVICE DIAGNOSTIC", Shape::diagnostic, false, &D::cmd_Diagnostic},
        {0x92, "DOWNLOAD MICROCODE", bf, false, &D::cmd_Download_Microcode},
        {0x93, "DOWNLOAD MICROCODE DMA", bf, false, &D::cmd_Download_Microcode},
        {0xA1, "IDENTIFY PACKET DEVICE", pi, false, &D::cmd_Identify_Packet},
        {0xB0, "SMART", bf, false, &D::cmd_Smart},
        {0xB1, "DEVICE CONFIGURATION OVERLAY", bf, false, &D::cmd_Dco},
        {0xB4, "SANITIZE DEVICE", nd, true, &D::cmd_Sanitize},
        {0xC4, "READ MULTIPLE", pi, false, &D::cmd_Read_Write},
        {0xC5, "WRITE MULTIPLE", po, false, &D::cmd_Read_Write},
        {0xC6, "SET MULTIPLE MODE", nd, false, &D::cmd_Set_Multiple},
        {0xC8, "READ DMA", di, false, &D::cmd_Read_Write},
        {0xC9, "READ DMA WITHOUT RETRY", di, false, &D::cmd_Read_Write},
        {0xCA, "WRITE DMA", dout, false, &D::cmd_Read_Write},
        {0xCB, "WRITE DMA WITHOUT RETRY", dout, false, &D::cmd_Read_Write},
        {0xCE, "WRITE MULTIPLE FUA EXT", po, true, &D::cmd_Read_Write},
        {0xE0, "STANDBY IMMEDIATE", nd, false, &D::cmd_Power},
        {0xE1, "IDLE IMMEDIATE", nd, false, &D::cmd_Power},
        {0xE2, "STANDBY", nd, false, &D::cmd_Power},
        {0xE3, "IDLE", nd, false, &D::cmd_Power},
        {0xE4, "READ BUFFER", pi, false, &D::cmd_Buffer},
        {0xE5, "CHECK POWER MODE", nd, false, &D::cmd_Check_Power_Mode},
        {0xE6, "SLEEP", nd, false, &D::cmd_Power},
        {0xE7, "FLUSH CACHE", nd, false, &D::cmd_Flush},
        {0xE8, "WRITE BUFFER", po, false, &D::cmd_Buffer},
        {0xE9, "READ BUFFER DMA", di, false, &D::cmd_Buffer},
        {0xEA, "FLUSH CACHE EXT", nd, true, &D::cmd_Flush},
        {0xEB, "WRITE BUFFER DMA", dout, false, &D::cmd_Buffer},
        {0xEC, "IDENTIFY DEVICE", pi, false, &D::cmd_Identify},
        {0xEF, "SET FEATURES", nd, false, &D::cmd_Set_Features},
        {0xF1, "SECURITY SET PASSWORD", po, false, &D::cmd_Security},
        {0xF2, "SECURITY UNLOCK", po, false, &D::cmd_Security},
        {0xF3, "SECURITY ERASE PREPARE", nd, false, &D::cmd_Security},
        {0xF4, "SECURITY ERASE UNIT", po, false, &D::cmd_Security},
        {0xF5, "SECURITY FREEZE LOCK", nd, false, &D::cmd_Security},
        {0xF6, "SECURITY DISABLE PASSWORD", po, false, &D::cmd_Security},
        {0xF8, "READ NATIVE MAX ADDRESS", nd, false, &D::cmd_Read_Native_Max},
        {0xF9, "SET MAX", bf, false, &D::cmd_Set_Max},
    };
    add_Extra_Commands();
    // On such a drive 0xE9 takes data from the host instead of returning it, so name, shape and
    // handler change together. supported() has a matching branch, which must stay in step with
    // this one.
    if (config_.legacyWriteSame)
        for (CommandEntry& entry : commands_)
            if (entry.opcode == 0xE9)
                entry = {0xE9, "WRITE SAME", po, false, &D::cmd_Legacy_Write_Same};
}

// Returns null for an opcode without a row; the callers here test for that before they use the
// entry.
const SimAtaDevice::CommandEntry* SimAtaDevice::find_Command(uint8_t opcode) const
{
    for (const CommandEntry& entry : commands_)
        if (entry.opcode == opcode)
            return &entry;
    return nullptr;
}

const char* sim_Ata_Command_Name(uint8_t command)
{
    // The device is built once, on the first call, from the default configuration. A name that
    // depends on the configuration, like that of 0xE9, is therefore the default drive's.
    static const SimAtaDevice names(sim_Ata_Drive_Config());
    return names.command_Name(command);
}

const char* SimAtaDevice::command_Name(uint8_t opcode) const
{
    const CommandEntry* entry = find_Command(opcode);
    return entry ? entry->name : "unknown";
}

// The checks run from the strongest to the weakest: the configured list of unsupported opcodes,
// the extra commands, the legacy write same, then the features each opcode needs.
bool SimAtaDevice::supported(uint8_t opcode) const
{
    if (config_.unsupportedCommands.count(opcode))
        return false;
    // A negative answer means that the extra commands have no say about this opcode; 0 refuses it
    // and a positive value accepts it.
    const int extra = extra_Supported(opcode);
    if (extra >= 0)
        return extra != 0;
    if (opcode == 0xE9 && config_.legacyWriteSame)
        return true;
    const SimAtaDriveConfig& c = config_;
    switch (opcode)
    {
    case 0x06:
        return c.trim && c.dma && c.lba48;
    case 0x0B:
        return c.senseDataReporting && c.lba48;
    case 0x24:
    case 0x29:
    case 0x34:
    case 0x39:
    case 0x42:
    case 0xEA:
    case 0xCE:
        return c.lba48;
    case 0x25:
    case 0x35:
    case 0x3D:
        return c.lba48 && c.dma;
    case 0x27:
    case 0x37:
        return c.hpa && c.lba48;
    case 0x2F:
    case 0x3F:
        return c.gpl && c.lba48;
    case 0x47:
    case 0x57:
        return c.gpl && c.logDma && c.dma && c.lba48;
    case 0x2B:
    case 0x3B:
    case 0x51:
        return c.streaming && c.lba48;
    case 0x2A:
    case 0x3A:
        return c.streaming && c.lba48 && c.dma;
    case 0x44:
        return c.zerosExt && c.lba48;
    case 0x45:
        return c.writeUncorrectable && c.lba48;
    case 0x5B:
    case 0x5C:
    case 0x5E:
        return c.trustedComputing;
    case 0x5D:
    case 0x5F:
        return c.trustedComputing && c.dma;
    case 0x60:
    case 0x61:
        return c.ncq && c.dma && c.lba48;
    case 0x77:
        return c.setDateTime && c.lba48;
    case 0x78:
        return c.amac && c.lba48;
    case 0x92:
        return c.downloadMicrocode;
    case 0x93:
        return c.downloadMicrocode && c.downloadMicrocodeDma && c.dma;
    case 0xB0:
        return c.smart;
    case 0xB1:
        return c.dco;
    case 0xB4:
        return c.sanitize && c.lba48;
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
        return c.dma;
    case 0xE4:
    case 0xE8:
        return c.readWriteBuffer;
    case 0xE9:
    case 0xEB:
        return c.readWriteBuffer && c.readWriteBufferDma && c.dma;
    case 0xF1:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
        return c.security;
    case 0xF8:
    case 0xF9:
        return c.hpa;
    // This also answers true for opcodes that have no row in the table, which is why execute()
    // tests the entry as well.
    default:
        return true;
    }
}

// A fixed shape comes straight from the table. For the others the low feature byte decides, so
// SMART is data in with 0xD0, data out with 0xD6 and non-data with 0xDA. An opcode marked
// byFeature without a case here counts as non-data.
SimAtaDevice::Shape SimAtaDevice::shape_Of(const CommandEntry& entry, const SimAtaTaskFile& taskFile) const
{
    if (entry.shape != Shape::byFeature)
        return entry.shape;
    const uint8_t feature = static_cast<uint8_t>(taskFile.feature);
    switch (entry.opcode)
    {
    case 0xB0:
        if (feature == 0xD0 || feature == 0xD1 || feature == 0xD5)
            return Shape::pioIn;
        return feature == 0xD6 ? Shape::pioOut : Shape::nonData;
    case 0xB1:
        switch (feature)
        {
        case 0xC2:
            return Shape::pioIn;
        case 0xC3:
            return Shape::pioOut;
        case 0xC4:
            return Shape::dmaIn;
        case 0xC5:
            return Shape::dmaOut;
        default:
            return Shape::nonData;
        }
    // Feature 0x0F activates microcode sent earlier, so it carries no data; the other features
    // send some.
    case 0x92:
        return feature == 0x0F ? Shape::nonData : Shape::pioOut;
    case 0x93:
        return feature == 0x0F ? Shape::nonData : Shape::dmaOut;
    case 0xF9:
        return feature == 0x01 || feature == 0x03 ? Shape::pioOut : Shape::nonData;
    default:
        return Shape::nonData;
    }
}

bool SimAtaDevice::protocol_Fits(Shape shape, const SimAtaCommand& command) const
{
    const uint8_t p = command.protocol;
    switch (shape)
    {
    case Shape::nonData:
        return p == SimSatProtocol::NON_DATA;
    case Shape::pioIn:
        return p == SimSatProtocol::PIO_DATA_IN;
    case Shape::pioOut:
        return p == SimSatProtocol::PIO_DATA_OUT;
    // The UDMA protocols name their direction themselves. Plain DMA does not, so there the
    // transfer direction has to agree as well.
    case Shape::dmaIn:
        return p == SimSatProtocol::UDMA_DATA_IN ||
               (p == SimSatProtocol::DMA && command.transfer == SimAtaTransfer::in);
    case Shape::dmaOut:
        return p == SimSatProtocol::UDMA_DATA_OUT ||
               (p == SimSatProtocol::DMA && command.transfer == SimAtaTransfer::out);
    case Shape::fpdmaIn:
        return p == SimSatProtocol::FPDMA && command.transfer == SimAtaTransfer::in;
    case Shape::fpdmaOut:
        return p == SimSatProtocol::FPDMA && command.transfer == SimAtaTransfer::out;
    case Shape::diagnostic:
        return p == SimSatProtocol::DEVICE_DIAGNOSTIC || p == SimSatProtocol::NON_DATA;
    // shape_Of() resolves this value before the check, so an unresolved shape counts as a misfit.
    case Shape::byFeature:
        return false;
    }
    return false;
}

// A command passes the scripted faults first, then the checks for support, protocol, security lock
// and sanitize, and only then reaches its handler. Each way out sets previousOpcode_ and
// previousOk_ and writes one log record, so a new early return must do the same.
void SimAtaDevice::execute(SimAtaCommand& command)
{
    update_Background();
    // A background SCT write same goes on only through reads of the SCT status.
    if (sctBackground_.running && !sct_Status_Read(command.taskFile))
        end_Sct_Write_Same(SCT_INTERRUPTED_BY_HOST);
    // Commands that are refused or answered by a script are counted too; power_Cycle() sets the
    // count back to 0.
    ++commandsSincePowerOn_;
    offline_Collection_Meets();
    const SimAtaTaskFile& tf = command.taskFile;
    const CommandEntry* entry = find_Command(tf.command);
    const char* name = entry ? entry->name : "unknown";
    // Every command starts from the registers as loaded; handlers change what they define.
    command.outputs = SimAtaOutputs();
    command.outputs.count = tf.count;
    command.outputs.lba = tf.lba;
    command.outputs.device = tf.device;

    // When no fault matches, the rule keeps its default state, and the code after the handler
    // still asks it runs() and resets().
    SimAtaFault rule;
    if (faults_.take(tf, rule))
    {
        command.busyMs += rule.delay_Ms();
        // The delay above applies to each matching rule. Only a rule that answers without running
        // ends here: the handler is skipped, and the sense codes of the earlier command stay as
        // they were.
        if (rule.answers() && !rule.runs())
        {
            if (rule.whole_Outputs())
                command.outputs = rule.answer();
            else
            {
                // The count, address and device registers keep the values the host loaded.
                command.outputs.status = rule.answer().status;
                command.outputs.error = rule.answer().error;
            }
            previousOpcode_ = tf.command;
            previousOk_ = !command.outputs.failed();
            record(command, name, false, true);
            return;
        }
    }
    // Waking from sleep costs no spin-up time, because spin_Up() charges for standby alone and
    // finds the drive active by then.
    if (power_ == SimAtaPowerMode::sleep)
        power_ = SimAtaPowerMode::active; // the host's link reset wakes it first
    // The mismatch is kept apart from the other refusals because the log marks it. The entry is
    // tested first, since shape_Of() needs it.
    const bool mismatch = entry && supported(tf.command) && !protocol_Fits(shape_Of(*entry, tf), command);
    if (!entry || !supported(tf.command) || mismatch ||
        (security_ == SimAtaSecurityState::locked && !allowed_While_Locked(tf.command, tf.feature)))
    {
        abort(command);
        senseKey_ = 0x0B, senseAsc_ = 0x00, senseAscq_ = 0x00;
        previousOpcode_ = tf.command;
        previousOk_ = false;
        record(command, name, mismatch, false);
        return;
    }
    // This comes after the lock check, so a drive that is both locked and sanitizing refuses a
    // command such as 0x25 with the plain abort codes.
    if (sanitize_In_Progress() && !allowed_While_Sanitizing(tf.command, tf.feature))
    {
        abort(command);
        senseKey_ = 0x02, senseAsc_ = 0x04, senseAscq_ = 0x1B; // NOT READY, SANITIZE IN PROGRESS
        previousOpcode_ = tf.command;
        previousOk_ = false;
        record(command, name, false, false);
        return;
    }
    // REQUEST SENSE DATA EXT has to find what the command before it left. After a read that failed
    // with UNC, for example, 0x0B still sees 0x03, 0x11, 0x00; any other command that gets this
    // far clears them.
    if (tf.command != 0x0B)
        senseKey_ = senseAsc_ = senseAscq_ = 0;
    // The flag is set only while the handler runs, so a handler can tell that a reset will cut it
    // short.
    resetDuringCommand_ = rule.resets();
    (this->*entry->handler)(command);
    resetDuringCommand_ = false;
    if (rule.runs())
    {
        // The scripted bits are added to the handler's result and cannot clear any of it: 0x50
        // from the handler and 0x01 from the rule give 0x51.
        command.outputs.status = static_cast<uint8_t>(command.outputs.status | rule.answer().status);
        command.outputs.error = static_cast<uint8_t>(command.outputs.error | rule.answer().error);
    }
    // A handler that set its own sense key keeps it. If the error register has both bits, UNC wins
    // over IDNF.
    if (command.outputs.failed() && !senseKey_)
    {
        // What REQUEST SENSE DATA EXT reports for the failure.
        if (command.outputs.error & SimAtaError::UNC)
            senseKey_ = 0x03, senseAsc_ = 0x11, senseAscq_ = 0x00;
        else if (command.outputs.error & SimAtaError::IDNF)
            senseKey_ = 0x05, senseAsc_ = 0x21, senseAscq_ = 0x00;
        else
            senseKey_ = 0x0B, senseAsc_ = 0x00, senseAscq_ = 0x00;
    }
    previousOpcode_ = tf.command;
    previousOk_ = !command.outputs.failed();
    // The reset must follow the two lines above, because it clears previousOpcode_ and previousOk_
    // itself. It precedes the log record, which then shows the registers after the reset.
    if (rule.resets())
        interrupt_By_Reset(command);
    record(command, name, false, rule.runs() || rule.resets());
}

// Whatever the handler produced is dropped: the data is cleared and the registers take the values
// a drive shows after a reset, with the count and address holding the ATA signature. Changes the
// handler made to the drive's state stay, apart from those reset() undoes.
void SimAtaDevice::interrupt_By_Reset(SimAtaCommand& command)
{
    reset();
    command.dataIn.clear();
    command.outputs = SimAtaOutputs();
    command.outputs.status = 0x50; // DRDY, DSC
    command.outputs.error = 0x01;  // diagnostic code: no error
    command.outputs.count = 0x01;
    command.outputs.lba = 0x000001;
    command.resetDuring = true;
}

void SimAtaDevice::record(const SimAtaCommand& command, const char* name, bool mismatch, bool scripted)
{
    SimAtaExecuted done;
    done.taskFile = command.taskFile;
    done.protocol = command.protocol;
    done.transfer = command.transfer;
    done.transferBytes = command.transferBytes;
    done.outputs = command.outputs;
    // For data out this is what the handler took, not what the host offered: 1024 bytes sent and
    // 512 used are logged as 512 of 1024.
    done.dataBytes =
        static_cast<uint32_t>(command.transfer == SimAtaTransfer::out ? command.dataOutUsed : command.dataIn.size());
    done.protocolMismatch = mismatch;
    done.scripted = scripted;
    done.name = name;
    // The lock guards the log alone, so the record is completed before it is taken.
    std::lock_guard<std::mutex> lock(logMutex_);
    executed_.push_back(done);
}

std::vector<SimAtaExecuted> SimAtaDevice::commands() const
{
    // The caller gets a copy made under the lock and can walk through it while further commands
    // are logged.
    std::lock_guard<std::mutex> lock(logMutex_);
    return executed_;
}

void SimAtaDevice::clear_Commands()
{
    std::lock_guard<std::mutex> lock(logMutex_);
    executed_.clear();
}

std::string SimAtaExecuted::text() const
{
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), " [%s, %u of %u B]", sim_Sat_Protocol_Name(protocol), dataBytes,
                  transferBytes);
    std::string out = std::string(name) + ": " + taskFile.text() + buffer + " -> " + outputs.text();
    if (protocolMismatch)
        out += " (protocol does not fit the command)";
    if (scripted)
        out += " (scripted)";
    return out;
}

// The extra bits are joined to ABRT in the error register. Count, address and device are left
// alone, and data already prepared for the host is dropped.
void SimAtaDevice::abort(SimAtaCommand& command, uint8_t extraError)
{
    command.outputs.status = SimAtaStatus::ERROR;
    command.outputs.error = static_cast<uint8_t>(SimAtaError::ABRT | extraError);
    command.dataIn.clear();
}

void SimAtaDevice::fail(SimAtaCommand& command, uint8_t error, uint64_t lba)
{
    command.outputs.status = SimAtaStatus::ERROR;
    command.outputs.error = error;
    command.outputs.lba = lba & 0xFFFFFFFFFFFFULL;
    const CommandEntry* entry = find_Command(command.taskFile.command);
    // A 28-bit command has room for 24 address bits in the LBA registers and puts the top four
    // into the low half of the device register. Address 0x1234567 becomes 0x234567 with 1 in the
    // device register, whose upper half is kept.
    if (entry && !entry->ext)
    {
        command.outputs.lba = lba & 0xFFFFFF;
        command.outputs.device = static_cast<uint8_t>((command.outputs.device & 0xF0) | ((lba >> 24) & 0x0F));
    }
}

// An answer longer than the host's transfer is cut to fit, while a shorter one is passed on
// without padding. Nothing is stored if the host is not reading.
void SimAtaDevice::reply(SimAtaCommand& command, std::vector<uint8_t> data)
{
    if (command.transfer != SimAtaTransfer::in)
        return;
    if (data.size() > command.transferBytes)
        data.resize(command.transferBytes);
    command.dataIn = std::move(data);
}

// Copies exactly the requested number of bytes and ignores any surplus. On false the command is
// already aborted and the output vector is unchanged, so the handler has only to return.
bool SimAtaDevice::take_Data(SimAtaCommand& command, size_t bytes, std::vector<uint8_t>& out)
{
    if (command.transfer != SimAtaTransfer::out || command.dataOut.size() < bytes)
    {
        abort(command); // the host stopped short of what the command moves
        return false;
    }
    out.assign(command.dataOut.begin(), command.dataOut.begin() + static_cast<long>(bytes));
    command.dataOutUsed = static_cast<uint32_t>(bytes);
    return true;
}

uint64_t SimAtaDevice::command_Lba(const SimAtaCommand& command, bool ext) const
{
    return ext ? command.taskFile.lba & 0xFFFFFFFFFFFFULL : command.taskFile.lba28();
}

// A count of 0 stands for the largest transfer, 65536 sectors for a 48-bit command and 256 for a
// 28-bit one. The 28-bit form looks at the low byte only, so 0x0100 also means 256.
uint32_t SimAtaDevice::sector_Count(const SimAtaCommand& command, bool ext) const
{
    if (ext)
        return command.taskFile.count ? command.taskFile.count : 65536u;
    const uint32_t count = command.taskFile.count & 0xFF;
    return count ? count : 256u;
}

bool SimAtaDevice::media_Access_Refused() const
{
    return security_ == SimAtaSecurityState::locked || sanitize_In_Progress();
}

// Only standby costs the spin-up time; from the other modes the drive becomes active at once.
void SimAtaDevice::spin_Up(SimAtaCommand& command)
{
    if (power_ == SimAtaPowerMode::standby)
        command.busyMs += config_.spinUpMs;
    power_ = SimAtaPowerMode::active;
}

// For handlers that touch the medium. On false the command is already aborted and the power mode
// unchanged, so the handler must stop there; on true the drive is active.
bool SimAtaDevice::media_Gate(SimAtaCommand& command)
{
    if (media_Access_Refused())
    {
        abort(command);
        return false;
    }
    spin_Up(command);
    return true;
}

// Ends a self-test and wakes the drive, but leaves security, address limits, caches and sense
// codes alone; power_Cycle() builds on it and sets those too.
void SimAtaDevice::reset()
{
    interrupt_Self_Test();
    power_ = SimAtaPowerMode::active;
    previousOpcode_ = 0;
    previousOk_ = false;
}

void SimAtaDevice::power_Cycle()
{
    // The write same is brought up to date before it is ended, so that what it did before the
    // power went still counts.
    advance_Sct_Write_Same();
    if (!userPassword_.empty())
        end_Sct_Write_Same(SCT_SECURITY_LOCKED); // powered up locked, it cannot go on
    end_Sct_Write_Same(SCT_INTERRUPTED_BY_HOST);
    reset();
    // A drive with a password comes up locked even if it was unlocked, and one without comes up
    // disabled. Both frozen states end here, so a freeze lasts until the next power cycle at most.
    if (security_ == SimAtaSecurityState::unlocked || security_ == SimAtaSecurityState::unlockedFrozen ||
        security_ == SimAtaSecurityState::locked)
        security_ = SimAtaSecurityState::locked;
    else
        security_ = SimAtaSecurityState::disabled;
    unlockAttemptsLeft_ = 5;
    // An address limit that was not also stored in powerOnMax_ is lost here.
    accessibleMax_ = powerOnMax_;
    setMaxLocked_ = setMaxFrozen_ = amaFrozen_ = dcoFrozen_ = false;
    sanitizeFrozen_ = antifreeze_ = false;
    // These defaults repeat the constructor's expressions, so a change to one place belongs in the
    // other.
    writeCacheEnabled_ = config_.writeCache && config_.writeCacheEnabled;
    lookAheadEnabled_ = config_.readLookAhead;
    senseReportingEnabled_ = config_.senseDataReporting && config_.senseDataReportingEnabled;
    multiple_ = config_.maxMultiple;
    senseKey_ = senseAsc_ = senseAscq_ = 0;
    commandsSincePowerOn_ = 0;
    ercReadTimer_ = ercReadPowerOn_;
    ercWriteTimer_ = ercWritePowerOn_;
    // Deferred microcode takes effect at power-on. The waiting data is dropped in any case, but
    // the firmware revision changes only if the configuration names a new one.
    if (microcodeDeferred_)
    {
        microcodeDeferred_ = false;
        microcode_.clear();
        if (!config_.newFirmware.empty())
            firmware_ = config_.newFirmware;
    }
}

void SimAtaDevice::set_Accessible_Max_Lba(uint64_t lba)
{
    // A limit above the native maximum is cut down to it: with 1999 native, 5000 becomes 1999.
    // Storing it as the power-on limit as well lets it survive a power cycle.
    accessibleMax_ = std::min(lba, nativeMax_);
    powerOnMax_ = accessibleMax_;
}

void SimAtaDevice::set_User_Password(const std::vector<uint8_t>& password, bool locked, bool maximumLevel)
{
    userPassword_ = password;
    // Passwords are held as 32 bytes: a shorter one is filled with zeros and a longer one is cut.
    userPassword_.resize(32, 0);
    maximumLevel_ = maximumLevel;
    // The state is set directly, so a frozen drive is no longer frozen afterwards. Even an
    // unlocked drive now has a password, and the next power cycle locks it.
    security_ = locked ? SimAtaSecurityState::locked : SimAtaSecurityState::unlocked;
    unlockAttemptsLeft_ = 5;
}

void SimAtaDevice::set_Master_Password(const std::vector<uint8_t>& password, uint16_t identifier)
{
    masterPassword_ = password;
    masterPassword_.resize(32, 0);
    masterIdentifier_ = identifier;
}

void SimAtaDevice::freeze_Security()
{
    // A locked drive has no frozen form, so it stays as it is, as does one that is already frozen.
    if (security_ == SimAtaSecurityState::disabled)
        security_ = SimAtaSecurityState::disabledFrozen;
    else if (security_ == SimAtaSecurityState::unlocked)
        security_ = SimAtaSecurityState::unlockedFrozen;
}

void SimAtaDevice::set_Log_Page(uint8_t log, uint16_t page, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> copy = data;
    copy.resize(512, 0);
    // The log address and page share one key: log 0x30, page 2 is stored under 0x300002. Setting
    // the same page again replaces it.
    customLogs_[static_cast<uint32_t>(log) << 16 | page] = copy;
}

uint64_t sim_Ata_Now_Ns()
{
    struct timespec now = {0, 0};
    // A clock that cannot be read gives 0, which a caller cannot tell from a true time of 0.
    if (!get_Drev_Clock()->monotonic(&now))
        return 0;
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
}

void sim_Ata_Put_Word(std::vector<uint8_t>& data, size_t word, uint16_t value)
{
    // The block grows with zeros until the word fits; word 10 takes bytes 20 and 21, low byte
    // first.
    if (data.size() < 2 * word + 2)
        data.resize(2 * word + 2, 0);
    data[2 * word] = static_cast<uint8_t>(value);
    data[2 * word + 1] = static_cast<uint8_t>(value >> 8);
}

// Value 0x0102 in 4 bytes is written as 02 01 00 00, and bits beyond the given width are dropped.
// The width may be 8 at most, because a 64-bit value cannot be shifted by 64.
void sim_Ata_Put_Le(std::vector<uint8_t>& data, size_t offset, uint64_t value, size_t bytes)
{
    if (data.size() < offset + bytes)
        data.resize(offset + bytes, 0);
    for (size_t i = 0; i < bytes; ++i)
        data[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t sim_Ata_Get_Le(const uint8_t* data, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(data[i]) << (8 * i);
    return value;
}

void sim_Ata_Put_String(std::vector<uint8_t>& data, size_t firstWord, size_t words, const std::string& text)
{
    // ATA strings hold the first character of each pair in the high byte of its word, hence the
    // swap by i ^ 1: "AB" is stored as B, A. Short text is padded with spaces and long text cut.
    // The block is not enlarged, so it must already reach the last word.
    for (size_t i = 0; i < words * 2; ++i)
        data[2 * firstWord + (i ^ 1)] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

void sim_Ata_Checksum(std::vector<uint8_t>& block)
{
    block.resize(512, 0);
    uint8_t sum = 0;
    for (size_t i = 0; i < 511; ++i)
        sum = static_cast<uint8_t>(sum + block[i]);
    // The last byte makes all 512 add up to 0 modulo 256. If the first 511 sum to 0xF0, it becomes
    // 0x10.
    block[511] = static_cast<uint8_t>(-sum);
}

// Faults.
SimAtaFault SimAtaFault::on_Command(uint8_t command)
{
    return when([command](const SimAtaTaskFile& tf) { return tf.command == command; });
}

SimAtaFault SimAtaFault::on_Command(uint8_t command, uint8_t feature)
{
    return when([command, feature](const SimAtaTaskFile& tf) {
        // Only the low feature byte is compared, so a feature register of 0x01D0 matches 0xD0.
        return tf.command == command && static_cast<uint8_t>(tf.feature) == feature;
    });
}

SimAtaFault SimAtaFault::on_Any_Command()
{
    return when([](const SimAtaTaskFile&) { return true; });
}

SimAtaFault& SimAtaFault::abort()
{
    return error(SimAtaStatus::ERROR, SimAtaError::ABRT);
}

SimAtaFault& SimAtaFault::error(uint8_t status, uint8_t errorRegister)
{
    answers_ = true;
    // Tells execute() to copy the status and error alone. If outputs() is called on the same rule
    // as well, the later call wins.
    wholeOutputs_ = false;
    outputs_.status = status;
    outputs_.error = errorRegister;
    return *this;
}

SimAtaFault& SimAtaFault::outputs(const SimAtaOutputs& registers)
{
    answers_ = true;
    wholeOutputs_ = true;
    outputs_ = registers;
    return *this;
}

SimAtaFault& SimAtaFault::reset_During()
{
    // This does not make the rule answer by itself, so the handler runs first and execute() then
    // replaces its result with the state after a reset.
    resets_ = true;
    return *this;
}

