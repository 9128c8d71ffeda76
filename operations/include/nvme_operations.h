#pragma once
// Console printers of NVMe drives: the known feature identifiers and the values of the common
// features, the firmware-slot, commands-supported-and-effects, device self-test and
// error-information logs and the controller registers; and the size of any log page. Everything
// prints to standard output at every verbosity. Drives other than NVMe get NOT_SUPPORTED, a null
// record BAD_PARAMETER, before any command is sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// Get Features select values (SEL).
constexpr uint8_t NVME_CURRENT_FEAT_SEL = 0;
constexpr uint8_t NVME_DEFAULT_FEAT_SEL = 1;
constexpr uint8_t NVME_SAVED_FEAT_SEL = 2;
constexpr uint8_t NVME_SUPPORTED_CAPABILITIES_FEAT_SEL = 3;

// ---- Features ----

// The table of known feature identifiers (NVMe 1.4); SUCCESS.
eReturnValues nvme_Print_Feature_Identifiers_Help(void);
// The raw dword 0 of every feature 01h-FFh that answers; UNKNOWN whatever answered.
eReturnValues nvme_Print_All_Feature_Identifiers(tDevice* device, uint8_t select);

// One Get Features each; a failure prints nothing and is returned (the temperature printer has
// printed its title by then, and answers the result of its last command).
eReturnValues nvme_Print_Arbitration_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_PM_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_Temperature_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_Error_Recovery_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_WCE_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_NumberOfQueues_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_Intr_Coalescing_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_Intr_Config_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_Write_Atomicity_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_Async_Config_Feature_Details(tDevice* device, uint8_t select);
eReturnValues nvme_Print_HMB_Feature_Info(tDevice* device, uint8_t select);
// The printer of the identifier above; NOT_SUPPORTED, printing nothing, for any other.
eReturnValues nvme_Print_Feature_Details(tDevice* device, uint8_t featureIdentifier, uint8_t select);

// ---- Logs ----

// Bytes of log page `logIdentifier` (0 for logs of no known size, and for logs whose header
// could not be read); BAD_PARAMETER for a null size, else SUCCESS.
eReturnValues nvme_Get_Log_Size(tDevice* device, uint8_t logIdentifier, uint64_t* logSize);

// Each returns the log read's failure without printing.
eReturnValues nvme_Print_FWSLOTS_Log_Page(tDevice* device);
eReturnValues nvme_Print_CmdSptEfft_Log_Page(tDevice* device);
eReturnValues nvme_Print_DevSelfTest_Log_Page(tDevice* device);
// 0 entries reads 32. BAD_PARAMETER for more entries than one command can carry.
eReturnValues nvme_Print_ERROR_Log_Page(tDevice* device, uint32_t numberOfEntries);
// The effects of one commands-supported-and-effects entry, ending the line.
void show_effects_log_human(uint32_t effect);

// ---- Registers ----

// Registers 00h-37h; the result of the register read.
eReturnValues print_Nvme_Ctrl_Regs(tDevice* device);
