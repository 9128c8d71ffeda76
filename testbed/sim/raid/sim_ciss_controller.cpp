/*
 * Plays a CISS RAID controller for code that drives it through the CCISS ioctls. ioctl() decodes
 * either passthrough form into one record, run() picks a forced status, the controller's own drive
 * list or a drive's SCSI execution, and the outcome goes from the record into the caller's error
 * block. ioctl() holds mutex_ for the whole request, so run() and answer_Controller() rely on that
 * and take no lock themselves. A decoded passthrough is logged in the controller and in the
 * machine, whether it was refused or run. add_Sim_Ciss_Controller() builds the sysfs tree first
 * and then attaches the controller to its node.
 */
#include "sim_ciss_controller.h"

#include "sim_machine.h"

#include <linux/cciss_ioctl.h>
#undef BYTE
#undef WORD
#undef HWORD
#undef DWORD

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
void put_Be32(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 24);
    bytes[1] = static_cast<uint8_t>(value >> 16);
    bytes[2] = static_cast<uint8_t>(value >> 8);
    bytes[3] = static_cast<uint8_t>(value);
}

uint32_t get_Be32(const uint8_t* bytes)
{
    // The casts matter: without them a top byte of 80h or more would be shifted into the sign bit
    // of an int.
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

bool is_Zero(const SimCissLunAddress& lun)
{
    return std::all_of(lun.begin(), lun.end(), [](uint8_t b) { return b == 0; });
}

// Both passthrough structures use the same names for these fields, so one template serves both.
// The sizes are left to ioctl(), because malloc_size exists in the big form alone.
template <typename Block>
void decode_Request(const Block& block, SimCissRecord& record)
{
    std::copy(std::begin(block.LUN_info.LunAddrBytes), std::end(block.LUN_info.LunAddrBytes), record.lun.begin());
    record.cdbLength = block.Request.CDBLen;
    // CDBLen is the caller's number and may exceed the array. A length of 20 copies 16 bytes,
    // while record.cdbLength stays 20 so that ioctl() can refuse the block.
    const size_t cdbBytes = std::min<size_t>(record.cdbLength, sizeof(block.Request.CDB));
    record.cdb.assign(block.Request.CDB, block.Request.CDB + cdbBytes);
    record.type = block.Request.Type.Type;
    record.attribute = block.Request.Type.Attribute;
    record.direction = block.Request.Type.Direction;
    record.timeoutSeconds = block.Request.Timeout;
    record.bufPresent = block.buf != nullptr;
}

void fill_Error_Info(ErrorInfo_struct& info, const SimCissRecord& record, uint32_t residual)
{
    info.CommandStatus = record.commandStatus;
    info.ScsiStatus = record.scsiStatus;
    info.ResidualCnt = residual;
    // Sense data longer than the field is cut, and SenseLen gives the number of bytes really
    // copied.
    const size_t senseLength = std::min(record.sense.size(), sizeof(info.SenseInfo));
    info.SenseLen = static_cast<uint8_t>(senseLength);
    std::copy(record.sense.begin(), record.sense.begin() + static_cast<long>(senseLength), info.SenseInfo);
    if (record.commandStatus == CMD_INVALID)
    {
        info.MoreErrInfo.Invalid_Cmd.offense_size = 1;
        info.MoreErrInfo.Invalid_Cmd.offense_num = 0;
        info.MoreErrInfo.Invalid_Cmd.offense_value = record.cdb.empty() ? 0 : record.cdb[0];
    }
}

// Builds fixed format sense for a current error. Byte 7 counts the bytes that follow it, so 18
// bytes in all give 10.
std::vector<uint8_t> fixed_Sense(uint8_t key, uint8_t asc, uint8_t ascq)
{
    std::vector<uint8_t> sense(18, 0);
    sense[0] = 0x70;
    sense[2] = key;
    sense[7] = 10;
    sense[12] = asc;
    sense[13] = ascq;
    return sense;
}
} // namespace

SimCissLunAddress sim_Ciss_Lun_Address(uint8_t target)
{
    // Unique per target and never all zero (zero addresses the controller); the library treats
    // the 8 bytes as opaque and only copies them back.
    SimCissLunAddress lun = {};
    lun[0] = target;
    // This constant keeps target 0 from producing the controller's all-zero address. Target 5
    // becomes 05 00 00 00 00 40 05 00.
    lun[5] = 0x40;
    lun[6] = target;
    return lun;
}

SimCissController::SimCissController(const SimCissControllerConfig& config) : config_(config) {}

SimScsiDisk& SimCissController::add_Physical_Drive(const SimCissLunAddress& lun, const SimScsiDiskConfig& disk)
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.push_back(Drive{lun, std::make_unique<SimScsiDisk>(disk), {}});
    // The disk is held by a unique_ptr, so this reference stays valid when drives_ grows and moves
    // its entries.
    return *drives_.back().disk;
}

std::vector<SimCissRecord> SimCissController::records() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

std::vector<std::vector<uint8_t>> SimCissController::drive_Cdbs(size_t drive) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The caller gets a copy, and a position past the end of the list gives an empty one.
    return drive < drives_.size() ? drives_[drive].cdbs : std::vector<std::vector<uint8_t>>();
}

void SimCissController::answer_Controller(SimCissRecord& record, uint8_t* buffer, uint32_t* residual)
{
    // Requiring a length of 12 also guarantees that bytes 6 to 9, read below as the allocation
    // length, are present in the CDB.
    if (record.cdb.empty() || record.cdb[0] != 0xC3 || record.cdbLength != 12 || record.direction != XFER_READ)
    {
        record.commandStatus = CMD_INVALID;
        return;
    }
    // The list is an 8-byte header and 8 bytes per drive. The length field leaves the header out:
    // two drives make 24 bytes with 16 in the field.
    std::vector<uint8_t> list(8 + drives_.size() * 8, 0);
    put_Be32(list.data(), static_cast<uint32_t>(drives_.size() * 8));
    list[4] = config_.reportFormatFlag;
    for (size_t index = 0; index < drives_.size(); ++index)
        std::copy(drives_[index].lun.begin(), drives_[index].lun.end(),
                  list.begin() + 8 + static_cast<long>(index) * 8);
    // The CDB's allocation length, the caller's buffer and the list itself each limit the
    // transfer. With two drives and 1024 for both lengths, 24 bytes move, the residual is 1000 and
    // the status is an underrun, which callers must expect here as a normal outcome.
    const uint32_t allocation = std::min(get_Be32(&record.cdb[6]), record.bufSize);
    const uint32_t moved = std::min(allocation, static_cast<uint32_t>(list.size()));
    if (buffer != nullptr)
        std::copy(list.begin(), list.begin() + moved, buffer);
    *residual = record.bufSize - moved;
    record.commandStatus = *residual > 0 ? CMD_DATA_UNDERRUN : CMD_SUCCESS;
}

void SimCissController::run(SimCissRecord& record, uint8_t* buffer, uint32_t* residual)
{
    *residual = 0;
    // A forced status comes before the checks below, so neither the controller nor a drive sees
    // the command. The residual stays 0 and no data moves.
    if (forcedStatus_ >= 0)
    {
        record.commandStatus = static_cast<uint16_t>(forcedStatus_);
        record.scsiStatus = forcedScsiStatus_;
        // Sense is made up just for a check condition: 20h/00h is the SCSI code for an invalid
        // command operation code.
        if (forcedStatus_ == CMD_TARGET_STATUS && forcedScsiStatus_ == SimStatus::CHECK_CONDITION)
            record.sense = fixed_Sense(SimSenseKey::ILLEGAL_REQUEST, 0x20, 0x00);
        return;
    }
    if (record.type != TYPE_CMD || record.direction == XFER_RSVD || (record.bufSize > 0 && buffer == nullptr))
    {
        record.commandStatus = CMD_INVALID;
        return;
    }
    // The all-zero address must be tested before the drive search, since it names the controller
    // and not a drive.
    if (is_Zero(record.lun))
    {
        answer_Controller(record, buffer, residual);
        return;
    }
    // All eight bytes must match, and the first drive in the list wins if two share an address.
    auto drive = std::find_if(drives_.begin(), drives_.end(), [&](const Drive& d) { return d.lun == record.lun; });
    if (drive == drives_.end())
    {
        record.commandStatus = CMD_CONNECTION_LOST;
        return;
    }
    SimScsiCommand command;
    command.cdb = record.cdb;
    command.timeoutMs = record.timeoutSeconds * 1000u;
    if (record.direction == XFER_READ)
    {
        command.direction = SimDataDirection::fromDevice;
        command.dataInCapacity = record.bufSize;
    }
    else if (record.direction == XFER_WRITE)
    {
        command.direction = SimDataDirection::toDevice;
        command.dataOut.assign(buffer, buffer + record.bufSize);
    }
    // Noted before execution, so drive_Cdbs() also lists commands that the disk goes on to fail.
    drive->cdbs.push_back(command.cdb);
    drive->disk->execute(command);
    uint32_t moved = 0;
    if (record.direction == XFER_READ)
    {
        // The disk may return more or less than the buffer holds. Limiting the count keeps the
        // copy inside both, and a shortfall becomes the residual: 36 bytes into a buffer of 512
        // leave 476.
        moved = std::min(record.bufSize, static_cast<uint32_t>(command.dataIn.size()));
        std::copy(command.dataIn.begin(), command.dataIn.begin() + moved, buffer);
    }
    else if (record.direction == XFER_WRITE)
    {
        moved = std::min(record.bufSize, command.dataOutUsed);
    }
    *residual = record.bufSize - moved;
    // A SCSI error outranks an underrun: the status becomes CMD_TARGET_STATUS even with a residual
    // left, and the residual is still reported.
    if (command.status != SimStatus::GOOD)
    {
        record.commandStatus = CMD_TARGET_STATUS;
        record.scsiStatus = command.status;
        record.sense = command.sense;
    }
    else
    {
        record.commandStatus = *residual > 0 ? CMD_DATA_UNDERRUN : CMD_SUCCESS;
    }
}

int SimCissController::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (request == CCISS_GETPCIINFO)
    {
        // Counted before the argument check, so a request with a null argument counts too. These
        // requests leave no entry in records_.
        ++pciInfoRequests_;
        if (argument == nullptr)
        {
            errno = EFAULT;
            return -1;
        }
        cciss_pci_info_struct info;
        memset(&info, 0, sizeof(info));
        info.bus = 3;
        info.board_id = 0x21BD103C; // vendor 103Ch in the low half, as the driver reports it
        memcpy(argument, &info, sizeof(info));
        return 0;
    }
    if (request != CCISS_PASSTHRU && request != CCISS_BIG_PASSTHRU)
    {
        errno = ENOTTY;
        return -1;
    }
    if (argument == nullptr)
    {
        errno = EFAULT;
        return -1;
    }
    SimCissRecord record;
    record.request = request;
    uint8_t* buffer = nullptr;
    ErrorInfo_struct* errorInfo = nullptr;
    if (request == CCISS_PASSTHRU)
    {
        auto* block = static_cast<IOCTL_Command_struct*>(argument);
        decode_Request(*block, record);
        record.bufSize = block->buf_size;
        buffer = block->buf;
        errorInfo = &block->error_info;
    }
    else
    {
        auto* block = static_cast<BIG_IOCTL_Command_struct*>(argument);
        decode_Request(*block, record);
        record.bufSize = block->buf_size;
        record.mallocSize = block->malloc_size;
        buffer = block->buf;
        errorInfo = &block->error_info;
    }
    SimCommandRecord logged;
    logged.node = node;
    logged.request = request;
    logged.cdb = record.cdb;
    logged.dxferLen = record.bufSize;
    logged.timeoutMs = record.timeoutSeconds * 1000u;
    // The driver checks the block before the controller sees it.
    const bool badBlock = record.cdbLength > 16 ||
                          (request == CCISS_BIG_PASSTHRU && (record.bufSize > 128000 || record.mallocSize < 1)) ||
                          (record.bufSize > 0 && buffer == nullptr);
    // A scripted errno wins over the EINVAL of a bad block. Either way nothing runs and the
    // caller's error_info is left untouched, but both logs get the request with result -1.
    if (passthroughErrno_ != 0 || badBlock)
    {
        record.result = -1;
        record.error = passthroughErrno_ != 0 ? passthroughErrno_ : EINVAL;
        records_.push_back(record);
        logged.result = -1;
        logged.error = record.error;
        machine.log().add(logged);
        // Set last, because the logging calls above could change errno.
        errno = record.error;
        return -1;
    }
    uint32_t residual = 0;
    run(record, buffer, &residual);
    // Cleared first so that no bytes of an earlier command remain in the fields that
    // fill_Error_Info() skips. The ioctl returns 0 even when the command failed, so callers must
    // look at CommandStatus.
    memset(errorInfo, 0, sizeof(*errorInfo));
    fill_Error_Info(*errorInfo, record, residual);
    logged.status = record.scsiStatus;
    logged.sense = record.sense;
    records_.push_back(record);
    machine.log().add(logged);
    return 0;
}

SimCissController& add_Sim_Ciss_Controller(SimMachine& machine, const SimCissControllerConfig& config)
{
    SimPciFunction function;
    function.path = config.pciPath;
    function.vendor = 0x103C;
    function.device = 0x323B;
    function.subsystemVendor = 0x103C;
    function.subsystemDevice = 0x21BD;
    function.classCode = 0x010400; // RAID bus controller
    function.driver = config.driver;
    function.moduleVersion = config.driver == "hpsa" ? "3.4.20-200" : "2.1.22-040";
    // The returned path is the root for the device and host entries below, so the PCI function has
    // to be added first.
    const std::string adapter = machine.add_Pci_Function(function);

    // The controller's own logical unit (the RAID controller's node), on channel 3 as hpsa puts it.
    const std::string host = "host" + std::to_string(config.host);
    const std::string hctl = std::to_string(config.host) + ":3:0:0";
    // For host 0 this ends in /host0/target0:3:0/0:3:0:0.
    const std::string deviceDir = adapter + "/" + host + "/target" + std::to_string(config.host) + ":3:0/" + hctl;
    SimFakeRoot& root = machine.root();
    // The type is written in decimal, 12 for 0Ch. Vendor and model are padded with spaces to 8 and
    // 16 characters, the widths of the INQUIRY fields.
    root.write_File(deviceDir + "/type", "12\n");
    root.write_File(deviceDir + "/vendor", "HP      \n");
    root.write_File(deviceDir + "/model", "P440ar          \n");
    root.write_File(deviceDir + "/rev", "7.00\n");
    root.make_Dir(deviceDir + "/scsi_generic/" + config.node);
    // The class link lets a lookup by node name reach the device directory, and from there the
    // host and PCI function above it.
    root.make_Link("/sys/class/scsi_generic/" + config.node, deviceDir + "/scsi_generic/" + config.node);
    root.write_File(adapter + "/" + host + "/scsi_host/" + host + "/proc_name", config.driver + "\n");
    root.make_Link("/sys/class/scsi_host/" + host, adapter + "/" + host + "/scsi_host/" + host);

    auto controller = std::make_shared<SimCissController>(config);
    machine.add_Device_Node("/dev/" + config.node, controller);
    // The reference relies on the node keeping the shared pointer it was given.
    return *controller;
}
