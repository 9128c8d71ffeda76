// The CSMI queries and setters of a controller: driver, configuration, status, RAID sets, phys,
// link errors, SATA signatures, address mapping, connectors and the firmware download.
#include <cstring>

#include "bit_manip.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "env_detect.h"
#include "error_translation.h"
#include "output_sink.h"
#include "memory_safety.h"

namespace
{
// A query that returns data only, cleared over its whole length first.
eReturnValues read_Query(int fd, uint32_t controllerNumber, uint8_t* buffer, uint32_t length, uint32_t code,
                         const char* signature, eVerbosity verbosity, const char* sending, const char* label,
                         void (*printer)(const uint8_t*, uint32_t), const uint8_t* input = nullptr,
                         uint32_t inputOffset = 0, uint32_t inputLength = 0)
{
    if (buffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Clearing comes before the input is copied in, so stale caller data never reaches the driver.
    // It also means that input must not point into the same buffer.
    std::memset(buffer, 0, length);
    if (input != nullptr)
    {
        // The offset counts from the end of the ioctl header, as the body offsets of the printers
        // do. The length is not compared with the buffer here, so each caller must choose values
        // that fit.
        std::memcpy(buffer + csmi::IOCTL_HEADER_LENGTH + inputOffset, input, inputLength);
    }
    // The remaining fields are zeroed by the initializer. The query is a local that points to the
    // caller's buffer, so the answer lands there directly.
    csmiQuery query = {};
    query.fd = fd;
    query.controllerNumber = controllerNumber;
    query.buffer = buffer;
    query.totalLength = length;
    query.ioctlCode = code;
    query.signature = signature;
    query.direction = csmi::DIRECTION_READ;
    query.timeoutSeconds = csmi::DEFAULT_TIMEOUT_SECONDS;
    query.verbosity = verbosity;
    query.sendingText = sending;
    query.resultLabel = label;
    query.printer = printer;
    return run_CSMI_Query(query);
}
} // namespace

// The array size in the signature is not enforced by the language: the parameter is a plain
// pointer. The buffer must really hold DRIVER_INFO_LENGTH bytes, because read_Query clears that
// many before sending. The same goes for the other fixed-size buffers here.
eReturnValues csmi_Get_Driver_Info(int fd, uint32_t controllerNumber, uint8_t buffer[196], eVerbosity verbosity)
{
    return read_Query(fd, controllerNumber, buffer, csmi::DRIVER_INFO_LENGTH, csmi::CC_GET_DRIVER_INFO,
                      csmi::SIGNATURE_ALL, verbosity, "Sending CSMI Get Driver Info", "CSMI Get Driver Info\n",
                      print_CSMI_Driver_Info);
}

eReturnValues csmi_Get_Controller_Configuration(int fd, uint32_t controllerNumber, uint8_t buffer[200],
                                                eVerbosity verbosity)
{
    return read_Query(fd, controllerNumber, buffer, csmi::CNTLR_CONFIG_LENGTH, csmi::CC_GET_CNTLR_CONFIG,
                      csmi::SIGNATURE_ALL, verbosity, "Sending CSMI Get Controller Configuration",
                      "CSMI Get Controller Configuration\n", print_CSMI_Controller_Configuration);
}

// The status and the offline reason come back in the body, apart from the return value. SUCCESS
// says that the query worked, not that the controller is in a good state.
eReturnValues csmi_Get_Controller_Status(int fd, uint32_t controllerNumber, uint8_t buffer[56], eVerbosity verbosity)
{
    return read_Query(fd, controllerNumber, buffer, csmi::CNTLR_STATUS_LENGTH, csmi::CC_GET_CNTLR_STATUS,
                      csmi::SIGNATURE_ALL, verbosity, "Sending CSMI Get Controller Status",
                      "CSMI Get Controller Status\n", print_CSMI_Controller_Status);
}

eReturnValues csmi_Controller_Firmware_Download(int fd, uint32_t controllerNumber, uint8_t* buffer,
                                                uint32_t totalLength, uint32_t downloadFlags, eVerbosity verbosity,
                                                uint32_t timeoutSeconds)
{
    // The subtraction below is unsigned, so a total shorter than the fixed part would wrap to a
    // huge image length. A total equal to the fixed part passes and gives a length of 0.
    if (buffer == nullptr || totalLength < csmi::FIRMWARE_EXTRA)
    {
        return BAD_PARAMETER;
    }
    // The image from byte 64 on is the caller's and stays as it is.
    std::memset(buffer, 0, csmi::FIRMWARE_RECORD_END);
    // The driver is told the size of the image alone, so the fixed part is taken off the total.
    // These two fields are written after the clearing, which would otherwise wipe them.
    put_Le32(buffer + csmi::IOCTL_HEADER_LENGTH, totalLength - csmi::FIRMWARE_EXTRA);
    put_Le32(buffer + csmi::IOCTL_HEADER_LENGTH + 4, downloadFlags);
    // This does not go through read_Query, since that clears the whole buffer and would erase the
    // image. It also differs in the write direction and in a timeout chosen by the caller.
    csmiQuery query = {};
    query.fd = fd;
    query.controllerNumber = controllerNumber;
    query.buffer = buffer;
    query.totalLength = totalLength;
    query.ioctlCode = csmi::CC_FIRMWARE_DOWNLOAD;
    query.signature = csmi::SIGNATURE_ALL;
    query.direction = csmi::DIRECTION_WRITE;
    query.timeoutSeconds = timeoutSeconds;
    query.verbosity = verbosity;
    query.sendingText = "Sending CSMI Controller Firmware Download";
    query.resultLabel = "CSMI Controller Firmware Download\n";
    return run_CSMI_Query(query);
}

eReturnValues csmi_Get_RAID_Info(int fd, uint32_t controllerNumber, uint8_t buffer[120], eVerbosity verbosity)
{
    return read_Query(fd, controllerNumber, buffer, csmi::RAID_INFO_LENGTH, csmi::CC_GET_RAID_INFO,
                      csmi::SIGNATURE_RAID, verbosity, "Sending CSMI Get RAID Info", "CSMI Get RAID Info\n",
                      print_CSMI_RAID_Info);
}

// Unlike the fixed-size queries, this one takes the buffer length from the caller, because the
// room needed depends on how many drives a set has.
eReturnValues csmi_Get_RAID_Config(int fd, uint32_t controllerNumber, uint8_t* buffer, uint32_t length,
                                   uint32_t raidSetIndex, uint8_t dataType, eVerbosity verbosity)
{
    // The buffer must at least reach the start of the drive list. That also keeps the clearing and
    // the input copy of read_Query from working on a buffer too short for the fixed fields.
    if (buffer == nullptr || length < csmi::IOCTL_HEADER_LENGTH + csmi::RC_DRIVES)
    {
        return BAD_PARAMETER;
    }
    // The index and data type are placed in a zeroed copy of the first 17 body bytes, so the bytes
    // between them reach the driver as zero.
    uint8_t input[17] = {};
    put_Le32(input + csmi::RC_INDEX, raidSetIndex);
    input[csmi::RC_DATA_TYPE] = dataType;
    return read_Query(fd, controllerNumber, buffer, length, csmi::CC_GET_RAID_CONFIG, csmi::SIGNATURE_RAID, verbosity,
                      "Sending CSMI Get RAID Config", "CSMI Get RAID Config\n", print_CSMI_RAID_Config, input, 0,
                      sizeof(input));
}

eReturnValues csmi_Get_RAID_Features(int fd, uint32_t controllerNumber, uint8_t buffer[1208], eVerbosity verbosity)
{
    return read_Query(fd, controllerNumber, buffer, csmi::RAID_FEATURES_LENGTH, csmi::CC_GET_RAID_FEATURES,
                      csmi::SIGNATURE_RAID, verbosity, "Sending CSMI Get RAID Features", "CSMI Get RAID Features\n",
                      print_CSMI_RAID_Features);
}

eReturnValues csmi_Get_Phy_Info(int fd, uint32_t controllerNumber, uint8_t buffer[2072], eVerbosity verbosity)
{
    // This check is done here because the query does not pass through read_Query. It runs before
    // the allocation, so returning at once leaks nothing.
    if (buffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The driver is given the longer request of the CSMI layout; the caller gets its first
    // 2072 bytes, and nothing at all when the ioctl fails.
    uint8_t* request = static_cast<uint8_t*>(safe_calloc(csmi::PHY_INFO_REQUEST_LENGTH, 1));
    if (request == nullptr)
    {
        return MEMORY_FAILURE;
    }
    csmiIoRequest io = {};
    csmiIoResult result = {};
    io.controllerNumber = controllerNumber;
    io.fd = fd;
    io.ioctlBuffer = request;
    io.ioctlBufferSize = csmi::PHY_INFO_REQUEST_LENGTH;
    // The data length counts what follows the ioctl header, while the buffer size above includes
    // it.
    io.dataLength = csmi::PHY_INFO_REQUEST_LENGTH - csmi::IOCTL_HEADER_LENGTH;
    io.ioctlCode = csmi::CC_GET_PHY_INFO;
    io.ioctlDirection = csmi::DIRECTION_READ;
    io.timeoutInSeconds = csmi::DEFAULT_TIMEOUT_SECONDS;
    std::memcpy(io.signature, csmi::SIGNATURE_SAS, 7);
    io.verbosity = verbosity;
    // Two levels of output are used: above the default the command name and result are printed,
    // and above the command names level the answer is dumped as well.
    if (verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("Sending CSMI Get Phy Info\n");
    }
    eReturnValues ret = issue_CSMI_IO(&io, &result);
    if (ret == SUCCESS)
    {
        // A successful call can still carry an error code from the ioctl itself. In that case the
        // caller's buffer is left untouched.
        if (result.ioctlResult != 0)
        {
            ret = OS_PASSTHROUGH_FAILURE;
        }
        else
        {
            std::memcpy(buffer, request, csmi::PHY_INFO_LENGTH);
            // The CSMI status sits in the header of the answer, so it can be read just after the
            // copy. A bad status becomes the return value, yet the copied data stays with the
            // caller and is still printed at high verbosity.
            ret = csmi_Return_To_Lumarix_Result(csmi_Header_Status(buffer));
            if (verbosity > VERBOSITY_COMMAND_NAMES)
            {
                print_CSMI_Phy_Info(buffer + csmi::IOCTL_HEADER_LENGTH,
                                    csmi::PHY_INFO_LENGTH - csmi::IOCTL_HEADER_LENGTH);
            }
        }
    }
    if (verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum("CSMI Get Phy Info\n", ret);
    }
    // Each path after the allocation leads here, so the temporary request is released on success
    // and on failure alike.
    safe_Free(&request);
    return ret;
}

eReturnValues csmi_Set_Phy_Info(int fd, uint32_t controllerNumber, uint8_t buffer[28], eVerbosity verbosity)
{
    if (buffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The 8-byte body holds the caller's settings; only the header is cleared.
    std::memset(buffer, 0, csmi::IOCTL_HEADER_LENGTH);
    // The query is built by hand because read_Query would clear the caller's settings along with
    // the header, and because this is a write.
    csmiQuery query = {};
    query.fd = fd;
    query.controllerNumber = controllerNumber;
    query.buffer = buffer;
    query.totalLength = csmi::SET_PHY_INFO_LENGTH;
    query.ioctlCode = csmi::CC_SET_PHY_INFO;
    query.signature = csmi::SIGNATURE_SAS;
    query.direction = csmi::DIRECTION_WRITE;
    query.timeoutSeconds = csmi::DEFAULT_TIMEOUT_SECONDS;
    query.verbosity = verbosity;
    query.sendingText = "Sending CSMI Set Phy Info";
    query.resultLabel = "CSMI Set Phy Info\n";
    return run_CSMI_Query(query);
}

eReturnValues csmi_Get_Link_Errors(int fd, uint32_t controllerNumber, uint8_t buffer[40], uint8_t phyIdentifier,
                                   bool resetCounts, eVerbosity verbosity)
{
    // The first two body bytes are the phy and the reset flag. With resetCounts true the second
    // byte is 1, so this read can change the counters on the controller.
    const uint8_t input[2] = {phyIdentifier, static_cast<uint8_t>(resetCounts ? 1 : 0)};
    // No printer is passed, so the counters are not dumped by a routine of their own; the caller
    // finds them in the buffer.
    return read_Query(fd, controllerNumber, buffer, csmi::LINK_ERRORS_LENGTH, csmi::CC_GET_LINK_ERRORS,
                      csmi::SIGNATURE_SAS, verbosity, "Sending CSMI Get Link Errors", "CSMI Get Link Errors\n", nullptr,
                      input, 0, sizeof(input));
}

eReturnValues csmi_Get_SATA_Signature(int fd, uint32_t controllerNumber, uint8_t buffer[44], uint8_t phyIdentifier,
                                      eVerbosity verbosity)
{
    // The input is the single phy byte. Taking the address of the parameter is fine because the
    // query is finished before this function returns.
    return read_Query(fd, controllerNumber, buffer, csmi::SATA_SIGNATURE_LENGTH, csmi::CC_GET_SATA_SIGNATURE,
                      csmi::SIGNATURE_SAS, verbosity, "Sending CSMI Get SATA Signature", "CSMI Get SATA Signature\n",
                      print_CSMI_SATA_Signature, &phyIdentifier, csmi::SIG_PHY, 1);
}

eReturnValues csmi_Get_SCSI_Address(int fd, uint32_t controllerNumber, uint8_t buffer[40], const uint8_t sasAddress[8],
                                    const uint8_t sasLun[8], eVerbosity verbosity)
{
    // Both inputs are read here before read_Query sees the buffer, so they need their own null
    // check. The buffer is checked there.
    if (sasAddress == nullptr || sasLun == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The address and the LUN are gathered into one 16-byte block, since read_Query accepts a
    // single input range.
    uint8_t input[16] = {};
    std::memcpy(input + csmi::SA_SAS_ADDRESS, sasAddress, 8);
    std::memcpy(input + csmi::SA_SAS_LUN, sasLun, 8);
    return read_Query(fd, controllerNumber, buffer, csmi::SCSI_ADDRESS_LENGTH, csmi::CC_GET_SCSI_ADDRESS,
                      csmi::SIGNATURE_SAS, verbosity, "Sending CSMI Get SCSI Address", "CSMI Get SCSI Address\n",
                      print_CSMI_Get_SCSI_Address, input, 0, sizeof(input));
}

eReturnValues csmi_Get_Device_Address(int fd, uint32_t controllerNumber, uint8_t buffer[40], uint8_t hostIndex,
                                      uint8_t pathId, uint8_t targetId, uint8_t lun, eVerbosity verbosity)
{
    // The order of these four bytes is the order in the body, starting at DA_HOST_INDEX.
    // print_CSMI_Device_Address reads them back in the same order.
    const uint8_t input[4] = {hostIndex, pathId, targetId, lun};
    return read_Query(fd, controllerNumber, buffer, csmi::DEVICE_ADDRESS_LENGTH, csmi::CC_GET_DEVICE_ADDRESS,
                      csmi::SIGNATURE_SAS, verbosity, "Sending CSMI Get Device Address", "CSMI Get Device Address\n",
                      print_CSMI_Device_Address, input, csmi::DA_HOST_INDEX, sizeof(input));
}

eReturnValues csmi_Get_Connector_Info(int fd, uint32_t controllerNumber, uint8_t buffer[1172], eVerbosity verbosity)
{
    return read_Query(fd, controllerNumber, buffer, csmi::CONNECTOR_INFO_LENGTH, csmi::CC_GET_CONNECTOR_INFO,
                      csmi::SIGNATURE_SAS, verbosity, "Sending CSMI Get Connector Info", "CSMI Get Connector Info\n",
                      print_CSMI_Connector_Info);
}

// Returns 0 when all three queries succeed and 1 when at least one fails, while bad arguments give
// BAD_PARAMETER. The result is an int, so callers should compare it with 0.
int csmi_Get_Basic_Info(int fd, uint32_t controllerNumber, uint8_t driverInfo[196], uint8_t controllerConfig[200],
                        uint8_t controllerStatus[56], eVerbosity verbosity)
{
    if (fd == -1 || driverInfo == nullptr || controllerConfig == nullptr || controllerStatus == nullptr)
    {
        return BAD_PARAMETER;
    }
    // All three run even after a failure, so each buffer holds what the driver answered.
    const bool driverOk = csmi_Get_Driver_Info(fd, controllerNumber, driverInfo, verbosity) == SUCCESS;
    const bool configOk =
        csmi_Get_Controller_Configuration(fd, controllerNumber, controllerConfig, verbosity) == SUCCESS;
    const bool statusOk = csmi_Get_Controller_Status(fd, controllerNumber, controllerStatus, verbosity) == SUCCESS;
    // The results were stored before being combined. Joining the calls themselves with && would
    // skip the later queries after a failure.
    return driverOk && configOk && statusOk ? 0 : 1;
}

// Asks whether the handle answers CSMI at all by running the three basic queries on controller 0.
// One failed query is enough for false.
bool handle_Supports_CSMI_IO(int fd, eVerbosity verbosity)
{
    if (fd == -1)
    {
        return false;
    }
    // The buffers need no initial values, because each query clears its own before use. Their
    // contents are dropped; just the outcome counts.
    uint8_t driverInfo[csmi::DRIVER_INFO_LENGTH];
    uint8_t config[csmi::CNTLR_CONFIG_LENGTH];
    uint8_t status[csmi::CNTLR_STATUS_LENGTH];
    return csmi_Get_Basic_Info(fd, 0, driverInfo, config, status, verbosity) == 0;
}

eKnownCSMIDriver get_Known_CSMI_Driver_Type(const char* driverName)
{
    if (driverName == nullptr)
    {
        return CSMI_DRIVER_UNKNOWN;
    }
    struct NameTest
    {
        const char* key;
        eKnownCSMIDriver driver;
    };
    // The longer Intel keys come before "iaStor", which each of them contains.
    static const NameTest TESTS[] = {
        {"iaStorAC", CSMI_DRIVER_INTEL_RAPID_STORAGE_TECHNOLOGY},
        {"iaStorE", CSMI_DRIVER_INTEL_VROC},
        {"iaStorVD", CSMI_DRIVER_INTEL_RST_VD},
        {"iaStor", CSMI_DRIVER_INTEL_GENERIC},
        {"rcraid", CSMI_DRIVER_AMD_RCRAID},
        {"HpCISSS3", CSMI_DRIVER_HPCISS},
        {"HpCISSs3", CSMI_DRIVER_HPCISS},
        {"arcsas", CSMI_DRIVER_ARCSAS},
        {"HpSAMD", CSMI_DRIVER_HP_SAMD},
    };
    // The first key found anywhere in the name wins, so the table order decides. "iaStorE.sys"
    // stops at the VROC entry, while "iaStorA" holds none of the longer keys and falls through to
    // the generic Intel one.
    for (const NameTest& test : TESTS)
    {
        // The search is case sensitive, which is why HpCISSS3 is listed in two spellings.
        if (std::strstr(driverName, test.key) != nullptr)
        {
            return test.driver;
        }
    }
    return CSMI_DRIVER_UNKNOWN;
}

// Covers each Intel value that the name table can return, the generic one included. A new Intel
// entry there has to be added here too.
bool is_Intel_Driver(eKnownCSMIDriver driver)
{
    return driver == CSMI_DRIVER_INTEL_RAPID_STORAGE_TECHNOLOGY || driver == CSMI_DRIVER_INTEL_VROC ||
           driver == CSMI_DRIVER_INTEL_RST_VD || driver == CSMI_DRIVER_INTEL_GENERIC;
}

eCSMISecurityAccess get_CSMI_Security_Access(const char* /*driverName*/)
{
    // The driver name plays no part: the answer depends just on whether the process runs elevated,
    // and it is either full access or none.
    return is_Running_Elevated() ? CSMI_SECURITY_ACCESS_FULL : CSMI_SECURITY_ACCESS_NONE;
}
