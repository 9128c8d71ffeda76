#pragma once
// What the LOG SENSE and LOG SELECT files of the translator share.
#include "satl/satl_internal.h"

// The drive keeps the Application Client parameters in the host-vendor-specific logs 90h-9Fh.
constexpr uint8_t SATL_APP_CLIENT_FIRST_LOG = 0x90;
constexpr uint16_t SATL_APP_CLIENT_LAST_PARAMETER = 0x01FF;
constexpr uint32_t SATL_APP_CLIENT_PARAMETER_SIZE = 256;
constexpr uint32_t SATL_APP_CLIENT_PARAMETERS_PER_LOG = 32;
constexpr uint32_t SATL_APP_CLIENT_LOG_SIZE = 8192;

// The host logs can be read and written (GPL or SMART enabled).
bool satl_Host_Logs_Reachable(const tDevice* device);
// The log holding parameters (code / 32), read or written whole.
eReturnValues satl_Read_Host_Log(tDevice* device, uint8_t log, uint8_t* buffer);
eReturnValues satl_Write_Host_Log(tDevice* device, uint8_t log, uint8_t* buffer);

eReturnValues translate_Application_Client_Log_Sense_0x0F(tDevice* device, scsiIoContext* ctx);
eReturnValues translate_Application_Client_Log_Select_0x0F(tDevice* device, scsiIoContext* ctx, uint8_t* data, bool pcr,
                                                           bool sp, uint16_t listLength);
