#pragma once
// The one way an operation request goes from the windows to the operations manager: the core's
// support check, then the refusal notice or the operation's confirmation or parameter dialog, then
// OpManager. The page buttons, the page menus and the tiles' Retest all come through here. Nothing
// here waits for a drive: every call made is a query of the GUI model or a start that returns.
#include "drevconfig.h"
#include "deviceinformation.h"
#include "operationparams.h"
#include "utils/constants.h"

#include <map>
#include <string>
#include <vector>

class QWidget;

// The records the parameter dialogs read and write while they run.
struct OperationRecords
{
    _tFirmwareDownloadParam firmwareDownloadParam;
    _tFormatSupportInfo formatSupportInfo;
    _tFormatParam formatParam;
    _tInstantSecureEraseParam instantSecureEraseParam;
    _tSetMaxLBAParam setMaxLBAParam;
    _tTunableSupportInfo tunableSupportInfo;
    _tTunableParam tunableParam;
    _tWriteSameEraseParam writeSameEraseParam;
};

namespace OperationRequest
{
// The selected drives: the support check, the notice or the dialog, and the operations manager
// for a confirmed request; the selection is cleared afterwards, whatever the user answered.
void forSelection(OperationCode code, ThemeType theme, QWidget* parent, OperationRecords& records);

// A tile's Retest of `code` on `driveName`: the support check for that drive alone (the selection
// of the other tiles is as it was afterwards), the refusal notice, or the operation's
// confirmation/parameter dialog in `theme` with `parent`, then the operations manager; never
// waits for a drive.
void retest(const std::string& driveName, OperationCode code, ThemeType theme, QWidget* parent);

// The notice listing refused drives (OS drive name to refusal code) with their texts and reasons.
void showRefusals(std::map<std::string, int>& refused, ThemeType theme, QWidget* parent);

// The confirmation or parameter dialog of `code` for the accepted drives, its records prepared
// first; true when the user accepted it. A code without a dialog is traced and refused.
bool runDialog(OperationCode code, std::vector<std::string>& accepted, ThemeType theme, QWidget* parent,
               OperationRecords& records);

// Hands an accepted request to the operations manager for the selected drives, the records by
// value as the dialog left them; the PSID is wiped from the records right after.
void startOnSelected(OperationCode code, OperationRecords& records);
} // namespace OperationRequest
