// In Drive Diagnostics of the maker's SAS hard disks: diagnostic page 98h. SEND DIAGNOSTIC (PF,
// self-test code 0) with the 12-byte page starts a run: byte 1 80h short or 40h long, plus 20h
// background or 10h foreground; page length 0008h. RECEIVE DIAGNOSTIC RESULTS (PCV, page 98h)
// answers the page with the status in byte 4 bits 3:0; while a background run goes on the drive
// answers the power-on unit attention (29h/01h) with FRU 0Ah instead. A foreground run ends with
// its command, which fails with HARDWARE ERROR, 3Eh/03h when the run does.
#include "sim_ata_device_util.h"
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr size_t IDD_PAGE_BYTES = 12;
constexpr uint16_t IDD_PAGE_LENGTH = 0x0008;
constexpr uint8_t SHORT_RUN = 0x80;
constexpr uint8_t LONG_RUN = 0x40;
constexpr uint8_t BACKGROUND = 0x20;
constexpr uint8_t FOREGROUND = 0x10;
constexpr uint8_t STATUS_READ_ELEMENT = 0x7;
constexpr uint8_t FIRST_FAILURE_STATUS = 0x3;
constexpr uint8_t LAST_FAILURE_STATUS = 0x8;
constexpr uint8_t IDD_FRU = 0x0A;
constexpr uint64_t NS_PER_MS = 1000000ULL;
} // namespace

bool SimScsiDisk::vendor_Diagnostic_Page(SimScsiCommand& command, size_t parameterLength)
{
    if (!take_Data_Out(command, parameterLength))
        return true;
    const uint8_t page = command.dataOut.empty() ? 0 : command.dataOut[0];
    if (page == SIM_IDD_PAGE && config_.idd.supported)
        return idd_Page(command);
    if (page == SIM_POWER_REQUEST_PAGE && config_.powerTelemetry)
        return power_Request_Page(command);
    return false;
}

bool SimScsiDisk::idd_Page(SimScsiCommand& command)
{
    const std::vector<uint8_t>& data = command.dataOut;
    if (command.dataOutUsed != IDD_PAGE_BYTES || sim_Get_Be(data, 2, 2) != IDD_PAGE_LENGTH)
    {
        invalid_Parameter(command, 2);
        return true;
    }
    const uint8_t kind = data[1] & (SHORT_RUN | LONG_RUN);
    const uint8_t mode = data[1] & (BACKGROUND | FOREGROUND);
    if ((kind != SHORT_RUN && kind != LONG_RUN) || (mode != BACKGROUND && mode != FOREGROUND))
    {
        invalid_Parameter(command, 1);
        return true;
    }
    advance_Idd();
    if (idd_.running)
    {
        fail(command, SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x09));
        return true;
    }
    const uint32_t ms = kind == LONG_RUN ? config_.idd.longMs : config_.idd.shortMs;
    command.busyMs += config_.idd.startMs;
    idd_.startNs = sim_Ata_Now_Ns() + config_.idd.startMs * NS_PER_MS;
    idd_.durationNs = ms * NS_PER_MS;
    idd_.running = true;
    if (mode == FOREGROUND || ms == 0)
    {
        command.busyMs += ms;
        idd_.durationNs = 0;
        advance_Idd();
        if (mode == FOREGROUND && idd_.status >= FIRST_FAILURE_STATUS && idd_.status <= LAST_FAILURE_STATUS)
            fail(command, SimSenseSpec::plain(SimSenseKey::HARDWARE_ERROR, 0x3E, 0x03));
    }
    return true;
}

void SimScsiDisk::advance_Idd()
{
    if (!idd_.running || sim_Ata_Now_Ns() < idd_.startNs + idd_.durationNs)
        return;
    idd_.running = false;
    uint64_t bad = 0;
    idd_.status =
        medium_.first_Unreadable(0, medium_.block_Count(), bad) ? STATUS_READ_ELEMENT : (config_.idd.failStatus & 0x0F);
}

bool SimScsiDisk::vendor_Diagnostic_Results(SimScsiCommand& command, uint8_t page)
{
    if (page != SIM_IDD_PAGE || !config_.idd.supported)
        return false;
    advance_Idd();
    if (idd_.running)
    {
        SimSenseSpec sense = SimSenseSpec::plain(SimSenseKey::UNIT_ATTENTION, 0x29, 0x01);
        sense.fru = IDD_FRU;
        fail(command, sense);
        return true;
    }
    std::vector<uint8_t> data(IDD_PAGE_BYTES, 0);
    data[0] = SIM_IDD_PAGE;
    sim_Put_Be(data, 2, IDD_PAGE_LENGTH, 2);
    data[4] = idd_.status;
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 3, 2)));
    return true;
}
