// The maker's KILN logs of the simulated ATA drive: A6h (the lifetime counters) and C6h (their
// time series), read only by READ LOG EXT. The FEATURE field picks one of four data sets of the
// log (0-3); any other value is refused. Every byte tells the log, the data set and the page, so
// a reader sees which it got.
#include "sim_ata_device.h"

namespace
{
constexpr uint8_t KILN_LOG = 0xA6;
constexpr uint8_t KILN_TIME_SERIES_LOG = 0xC6;
constexpr uint16_t KILN_DATA_SETS = 4;
constexpr size_t PAGE_BYTES = 512;

void fill_Page(uint8_t* page, uint8_t log, uint16_t dataSet, uint16_t number)
{
    page[0] = log;
    page[1] = static_cast<uint8_t>(dataSet);
    page[2] = static_cast<uint8_t>(number);
    page[3] = static_cast<uint8_t>(number >> 8);
    for (size_t at = 4; at < PAGE_BYTES; ++at)
        page[at] = static_cast<uint8_t>(at + 0x40 * dataSet + 3 * number);
}
} // namespace

bool SimAtaDevice::kiln_Log(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t log = tf.lba_Low();
    if ((log != KILN_LOG && log != KILN_TIME_SERIES_LOG) || config_.kilnLogPages == 0)
        return false;
    const uint32_t first = static_cast<uint32_t>(tf.lba_Mid() | tf.lba_Mid_Ext() << 8);
    const uint32_t pages = tf.count;
    const uint16_t dataSet = tf.feature;
    if (pages == 0 || dataSet >= KILN_DATA_SETS || first + pages > config_.kilnLogPages)
    {
        abort(command);
        return true;
    }
    std::vector<uint8_t> data(pages * PAGE_BYTES);
    for (uint32_t i = 0; i < pages; ++i)
        fill_Page(&data[i * PAGE_BYTES], log, dataSet, static_cast<uint16_t>(first + i));
    reply(command, std::move(data));
    return true;
}
