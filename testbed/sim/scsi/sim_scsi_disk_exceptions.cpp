// Informational exceptions of the simulated SCSI disk (SPC-5): the Informational Exceptions
// Control mode page (1Ch) decides how a condition is reported. Under MRIE 6 (only on request)
// REQUEST SENSE answers NO SENSE with the condition's ASC/ASCQ; with TEST set it answers the test
// failure 5Dh/FFh. DEXCPT switches reporting off, and EWASC clear keeps warnings (0Bh) quiet.
// Parameter 0000h of log page 2Fh always carries the condition.
#include "sim_scsi_disk.h"
#include "sim_sense.h"

namespace
{
constexpr uint8_t IE_PAGE = 0x1C;
constexpr uint8_t EWASC = 0x10;
constexpr uint8_t DEXCPT = 0x08;
constexpr uint8_t TEST = 0x04;
constexpr uint8_t MRIE_ON_REQUEST = 6;
constexpr uint8_t MRIE_MASK = 0x0F;
constexpr uint8_t ASC_WARNING = 0x0B;
constexpr uint8_t ASC_FAILURE_PREDICTION = 0x5D;
constexpr uint8_t ASCQ_TEST_FAILURE = 0xFF;
} // namespace

void SimScsiDisk::set_Informational_Exception(uint8_t asc, uint8_t ascq)
{
    exceptionAsc_ = asc;
    exceptionAscq_ = ascq;
    const uint16_t key = static_cast<uint16_t>(0x2F << 8);
    if (logPages_.count(key))
        logPages_[key] = {{0x0000, 0x03, {asc, ascq, config_.temperature, 0x00}}};
}

std::vector<uint8_t> SimScsiDisk::saved_Mode_Page(uint8_t page, uint8_t subpage) const
{
    for (const ModePage& candidate : modePages_)
        if (candidate.page == page && candidate.subpage == subpage)
            return candidate.saved;
    return {};
}

void SimScsiDisk::set_Mode_Page(uint8_t page, uint8_t subpage, const std::vector<uint8_t>& bytes, bool alsoSaved)
{
    ModePage* found = find_Mode_Page(page, subpage);
    if (!found || bytes.size() != found->current.size())
        return;
    found->current = bytes;
    if (alsoSaved)
        found->saved = bytes;
}

bool SimScsiDisk::informational_Exception_Sense(SimScsiCommand& command)
{
    const std::vector<uint8_t> page = mode_Page(IE_PAGE, 0);
    if (page.size() < 4 || (page[2] & DEXCPT) || (page[3] & MRIE_MASK) != MRIE_ON_REQUEST)
        return false;
    uint8_t asc = exceptionAsc_, ascq = exceptionAscq_;
    if (page[2] & TEST)
    {
        asc = ASC_FAILURE_PREDICTION;
        ascq = ASCQ_TEST_FAILURE;
    }
    if (asc == 0 || (asc == ASC_WARNING && !(page[2] & EWASC)))
        return false;
    const bool descriptor = (command.cdb[1] & 0x01) != 0;
    reply(command, build_Sense_Data(SimSenseSpec::plain(SimSenseKey::NO_SENSE, asc, ascq), descriptor), command.cdb[4]);
    return true;
}
