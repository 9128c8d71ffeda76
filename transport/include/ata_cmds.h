#pragma once
// Every ATA command builder of the transport.
#include "ata_cmds_data.h"
#include "ata_cmds_log.h"
#include "ata_cmds_ncq.h"
#include "ata_cmds_power.h"
#include "ata_cmds_security.h"
#include "ata_cmds_zone.h"
