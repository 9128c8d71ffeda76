#pragma once
// Every SCSI command builder of the transport.
#include "scsi_cmds_block.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_maint.h"
#include "scsi_cmds_pages.h"
#include "scsi_cmds_rw.h"
#include "scsi_cmds_zone.h"
