/*
 * Takes an operation from the user's click to its start: ask which drives support it, show the
 * refusals or the confirming dialog, then hand the filled record to OpManager. forSelection() does
 * this for the drives selected on the page, retest() for one named drive. Both depend on the
 * selection held by UIModel, which the support query, the dialog's initial values and the
 * record-based starts work from, so it must be right at each of those steps. The dialogs write
 * into an OperationRecords that the caller owns and that must outlive them. The PSID in it is
 * wiped on every way out of a selection request.
 */
#include "operationrequest.h"

#include "nestedflow.h"

#include "dialogs/gfirmwaredownloadd.h"
#include "dialogs/gfixd.h"
#include "dialogs/gformatd.h"
#include "dialogs/ggenericd.h"
#include "dialogs/ginstantsecureerased.h"
#include "dialogs/glongfixd.h"
#include "dialogs/glonggenericd.h"
#include "dialogs/glongselftestd.h"
#include "dialogs/gnotificationd.h"
#include "dialogs/goverwriteerasefulld.h"
#include "dialogs/gsanitizeblockerased.h"
#include "dialogs/gsanitizecryptod.h"
#include "dialogs/gsanitizeoverwrited.h"
#include "dialogs/gselftestd.h"
#include "dialogs/gsetmaxlbad.h"
#include "dialogs/gspindownd.h"
#include "dialogs/gtunabled.h"
#include "dialogs/gtwominuted.h"
#include "dialogs/gwritesameerased.h"
#include "dialogs/ofirmwaredownloadd.h"
#include "dialogs/ofixd.h"
#include "dialogs/oformatd.h"
#include "dialogs/ogenericd.h"
#include "dialogs/oinstantsecureerased.h"
#include "dialogs/olongfixd.h"
#include "dialogs/olonggenericd.h"
#include "dialogs/olongselftestd.h"
#include "dialogs/onotificationd.h"
#include "dialogs/ooverwriteerasefulld.h"
#include "dialogs/osanitizeblockerased.h"
#include "dialogs/osanitizecryptod.h"
#include "dialogs/osanitizeoverwrited.h"
#include "dialogs/oselftestd.h"
#include "dialogs/osetmaxlbad.h"
#include "dialogs/ospindownd.h"
#include "dialogs/otunabled.h"
#include "dialogs/otwominuted.h"
#include "dialogs/owritesameerased.h"

#include "drevtracer.h"
#include "opmanager.h"
#include "uimodel.h"

#include "memory_safety.h"

#include <cstring>

namespace
{
// Picks the orange class for any theme but green. The arguments are taken by value, but the
// records come as pointers, so the dialog fills the caller's record and not a copy.
template <typename Green, typename Orange, typename... Args>
OperationDialogBase* themed_Dialog(ThemeType theme, QWidget* parent, Args... args)
{
    if (theme != THEME_GREEN)
        return new Orange(args..., parent);
    return new Green(args..., parent);
}

// Uses explicit_zeroes instead of memset, because a compiler may drop a memset whose result is not
// read afterwards.
void wipe_Psid(OperationRecords& records)
{
    explicit_zeroes(records.instantSecureEraseParam.psid, sizeof(records.instantSecureEraseParam.psid));
}

// Stays 0 if the query stores nothing.
uint64_t selected_Max_LBA()
{
    uint64_t maxLBA = 0;
    UIModel::getMaxLBAInfo(&maxLBA);
    return maxLBA;
}

// Prepares the records the dialog of `code` reads (from the first selected drive) and creates it.
OperationDialogBase* create_Dialog(OperationCode code, ThemeType theme, QWidget* parent, OperationRecords& records)
{
    switch (code)
    {
    case OP_FIRMWARE_UPDATE:
        // The caller's records may still hold an earlier request's values; an empty path keeps the
        // last chosen file from carrying over.
        records.firmwareDownloadParam.filePath = QString("");
        return themed_Dialog<GFirmwareDownloadD, OFirmwareDownloadD>(theme, parent, &records.firmwareDownloadParam);
    case OP_FIX_ALL_SHORT:
        return themed_Dialog<GFixD, OFixD>(theme, parent);
    case OP_FIX_ALL_LONG:
        return themed_Dialog<GLongFixD, OLongFixD>(theme, parent);
    case OP_FORMAT:
        // Both records are cleared before the query fills the support information, so a field the
        // query leaves alone reads as zero and not as the previous drive's value.
        memset(&records.formatSupportInfo, 0, sizeof(records.formatSupportInfo));
        memset(&records.formatParam, 0, sizeof(records.formatParam));
        UIModel::getFormatSupportInfoForSelected(&records.formatSupportInfo);
        return themed_Dialog<GFormatD, OFormatD>(theme, parent, &records.formatSupportInfo, &records.formatParam);
    case OP_INSTANT_SECURE_ERASE:
        // The dialog starts with an empty PSID even if the records were used before.
        wipe_Psid(records);
        return themed_Dialog<GInstantSecureEraseD, OInstantSecureEraseD>(theme, parent,
                                                                         &records.instantSecureEraseParam);
    case OP_LONG_GENERIC_TEST:
        return themed_Dialog<GLongGenericD, OLongGenericD>(theme, parent);
    case OP_LONG_SELF_TEST:
        return themed_Dialog<GLongSelfTestD, OLongSelfTestD>(theme, parent);
    case OP_SANITIZE_CRYPTO_ERASE:
        return themed_Dialog<GSanitizeCryptoD, OSanitizeCryptoD>(theme, parent);
    case OP_SANITIZE_OVERWRITE:
        return themed_Dialog<GSanitizeOverwriteD, OSanitizeOverwriteD>(theme, parent);
    case OP_SET_MAX_LBA:
        memset(&records.setMaxLBAParam, 0, sizeof(records.setMaxLBAParam));
        return themed_Dialog<GSetMaxLBAD, OSetMaxLBAD>(theme, parent, selected_Max_LBA(), &records.setMaxLBAParam);
    case OP_SHORT_GENERIC_TEST:
        return themed_Dialog<GGenericD, OGenericD>(theme, parent);
    case OP_SHORT_SELF_TEST:
        return themed_Dialog<GSelfTestD, OSelfTestD>(theme, parent);
    case OP_SIMPLE_OVERWRITE:
        return themed_Dialog<GOverwriteEraseFullD, OOverwriteEraseFullD>(theme, parent);
    case OP_SPIN_DOWN:
        return themed_Dialog<GSpinDownD, OSpinDownD>(theme, parent);
    case OP_TUNABLE_CAPACITY:
        memset(&records.tunableSupportInfo, 0, sizeof(records.tunableSupportInfo));
        memset(&records.tunableParam, 0, sizeof(records.tunableParam));
        UIModel::getTunableSupportInfoForSelected(&records.tunableSupportInfo);
        return themed_Dialog<GTunableD, OTunableD>(theme, parent, &records.tunableSupportInfo, &records.tunableParam);
    case OP_TWO_MINUTE_TEST:
        return themed_Dialog<GTwoMinuteD, OTwoMinuteD>(theme, parent);
    case OP_WRITE_SAME_ERASE:
        memset(&records.writeSameEraseParam, 0, sizeof(records.writeSameEraseParam));
        return themed_Dialog<GWriteSameEraseD, OWriteSameEraseD>(
            theme, parent, static_cast<unsigned long>(selected_Max_LBA()), &records.writeSameEraseParam);
    case OP_SANITIZE_BLOCK_ERASE:
        return themed_Dialog<GSanitizeBlockEraseD, OSanitizeBlockEraseD>(theme, parent);
    // A code without a dialog yields null, which runDialog() and retest() treat as not confirmed:
    // nothing is started.
    default:
        TRACE_OBJECT::PRINT(ERRO, "Invalid Operation to create Operation Dialog");
        return nullptr;
    }
}

// The guard lives until exec() has returned, so a rebuild of the drive list meanwhile retires the
// old tiles instead of deleting widgets this call returns into. The dialog must not be touched
// after exec().
bool exec_Accepted(OperationDialogBase* dialog, std::vector<std::string>& accepted)
{
    dialog->setDriveList(accepted);
    NestedFlow::Guard nested;
    // The dialog deletes itself when it closes.
    return dialog->exec() == QDialog::Accepted;
}

// Codes that change nothing on the medium: a Retest starts them after the support check alone.
bool retest_Needs_Dialog(OperationCode code)
{
    switch (code)
    {
    case OP_LONG_GENERIC_TEST:
    case OP_LONG_SELF_TEST:
    case OP_SHORT_GENERIC_TEST:
    case OP_SHORT_SELF_TEST:
    case OP_SPIN_DOWN:
    case OP_TWO_MINUTE_TEST:
        return false;
    // A code not listed above gets its dialog, so a newly added operation asks for confirmation by
    // default.
    default:
        return true;
    }
}

// Must name the same codes that have their own case in startOnSelected(). A code missing here
// would be retested by name alone, without the values entered in its dialog.
bool takes_Record(OperationCode code)
{
    return code == OP_FIRMWARE_UPDATE || code == OP_FORMAT || code == OP_INSTANT_SECURE_ERASE ||
           code == OP_SET_MAX_LBA || code == OP_TUNABLE_CAPACITY || code == OP_WRITE_SAME_ERASE;
}

// Runs `use` with only `driveName` selected; the selection is as it was afterwards.
template <typename Use>
void with_Only_Selected(const std::string& driveName, Use use)
{
    // With A and B selected and a retest on C, `use` sees C alone, and afterwards A and B are
    // selected again. An empty selection before the call is empty again after it.
    std::vector<std::string> before;
    UIModel::getSelectedDriveList(before);
    UIModel::setClearSelection();
    UIModel::setSelectedDrive(driveName, true);
    use();
    UIModel::setClearSelection();
    for (const std::string& drive : before)
        UIModel::setSelectedDrive(drive, true);
}
} // namespace

// Also runs under a guard, as the notice has a nested event loop of its own.
void OperationRequest::showRefusals(std::map<std::string, int>& refused, ThemeType theme, QWidget* parent)
{
    NotificationDialogBase* notice = nullptr;
    if (theme != THEME_GREEN)
        notice = new ONotificationD(parent);
    else
        notice = new GNotificationD(parent);
    notice->setDriveList(refused);
    NestedFlow::Guard nested;
    notice->exec();
}

// False means either that the code has no dialog or that the user declined; the caller starts
// nothing in both cases. After an accepted dialog the PSID is kept, because startOnSelected()
// still needs it.
bool OperationRequest::runDialog(OperationCode code, std::vector<std::string>& accepted, ThemeType theme,
                                 QWidget* parent, OperationRecords& records)
{
    OperationDialogBase* dialog = create_Dialog(code, theme, parent, records);
    if (dialog == nullptr)
        return false;
    const bool ok = exec_Accepted(dialog, accepted);
    if (!ok)
        wipe_Psid(records);
    return ok;
}

// The drives are not passed in: the caller must have them selected at this moment. The codes with
// a case of their own hand over the values from the dialog; the default needs the code alone.
void OperationRequest::startOnSelected(OperationCode code, OperationRecords& records)
{
    switch (code)
    {
    case OP_FIRMWARE_UPDATE:
        OpManager::processFirmware(records.firmwareDownloadParam);
        break;
    case OP_FORMAT:
        OpManager::processFormatTest(records.formatParam);
        break;
    case OP_INSTANT_SECURE_ERASE:
        OpManager::processInstantSecureErase(records.instantSecureEraseParam);
        break;
    case OP_SET_MAX_LBA:
        OpManager::processSetMaxLBA(records.setMaxLBAParam);
        break;
    case OP_TUNABLE_CAPACITY:
        OpManager::processTunable(records.tunableParam);
        break;
    case OP_WRITE_SAME_ERASE:
        OpManager::processWriteSameErase(records.writeSameEraseParam);
        break;
    default:
        OpManager::processOpertion(code);
        break;
    }
    // Handed over by value: the page keeps no PSID.
    wipe_Psid(records);
}

// The selection has to stay untouched until startOnSelected() has run, which is why it is cleared
// at the very end.
void OperationRequest::forSelection(OperationCode code, ThemeType theme, QWidget* parent, OperationRecords& records)
{
    std::vector<std::string> accepted;
    std::map<std::string, int> refused;
    // A non-zero result ends the request with the notice: nothing is started, not even on drives
    // that were put in the accepted list.
    if (UIModel::getOperationSupport(code, accepted, refused) != 0)
        showRefusals(refused, theme, parent);
    else if (runDialog(code, accepted, theme, parent, records))
        startOnSelected(code, records);
    // Covers the refusal path too, where neither runDialog() nor startOnSelected() gets to wipe
    // the PSID.
    wipe_Psid(records);
    // Whatever the user answered.
    UIModel::setClearSelection();
}

// Works in two short periods with the drive selected alone, one to query and build the dialog, one
// to start. The dialog runs between them, so the user's own selection is back in place while it is
// open.
void OperationRequest::retest(const std::string& driveName, OperationCode code, ThemeType theme, QWidget* parent)
{
    // Valid codes run from OP_FIRMWARE_UPDATE up to, but not including, OP_NONE.
    if (!(code >= OP_FIRMWARE_UPDATE && code < OP_NONE))
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Operation to retest on drive %s", driveName.c_str());
        return;
    }
    if (code == OP_INSTANT_SECURE_ERASE)
    {
        // Its PSID is gone once handed over: nothing to start again with.
        TRACE_OBJECT::PRINT(INFO, "Retest is not supported for this operation, on drive %s", driveName.c_str());
        return;
    }
    std::vector<std::string> accepted;
    std::map<std::string, int> refused;
    // Zeroed and local, so a retest neither reads nor changes the page's records. It lives until
    // the function returns and so outlasts the dialog that points into it.
    OperationRecords records{};
    OperationDialogBase* dialog = nullptr;
    // Starts as not supported; only the query's answer can turn it into 0.
    int support = 1;
    with_Only_Selected(driveName, [&] {
        support = UIModel::getOperationSupport(code, accepted, refused);
        // Created while the drive is still the only one selected, because create_Dialog() reads
        // its limits and support information from the selection.
        if (support == 0 && retest_Needs_Dialog(code))
            dialog = create_Dialog(code, theme, parent, records);
    });
    // A result of 0 with an empty accepted list means that nothing was refused and nothing matched
    // either: the named drive is no longer there.
    if (support == 0 && accepted.empty())
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, not found for the retest", driveName.c_str());
        // This dialog was never run, so it doesn't get to delete itself by closing. Deleting null
        // is harmless for the codes that have none.
        delete dialog;
        return;
    }
    if (support != 0)
    {
        showRefusals(refused, theme, parent);
        return;
    }
    // A short self test, for example, starts here by drive name, without a dialog and without
    // touching the selection.
    if (!retest_Needs_Dialog(code))
    {
        OpManager::processRetestOpertion(driveName, code);
        return;
    }
    if (dialog == nullptr || !exec_Accepted(dialog, accepted))
        return;
    // A record-based start acts on the selection, so the drive is selected alone once more. A
    // format retest goes this way with the values just entered, while a sanitize needs no record
    // and starts by drive name.
    if (takes_Record(code))
        with_Only_Selected(driveName, [&] { startOnSelected(code, records); });
    else
        OpManager::processRetestOpertion(driveName, code);
}
