// drive_report's ATA security lines: the state the operations layer reads from the record's
// IDENTIFY data (refreshed just before), for the comparison with hdparm -I.
#include <cstdio>

#include "ata_Security.h"
#include "drive_report_ops.h"

void print_Ata_Security(tDevice& device)
{
    ataSecurityStatus status = {};
    get_ATA_Security_Info(&device, &status, false);
    printf("atasec.sat_protocol=%d\n", sat_ATA_Security_Protocol_Supported(&device) ? 1 : 0);
    printf("atasec.supported=%d\n", status.securitySupported ? 1 : 0);
    printf("atasec.enabled=%d\n", status.securityEnabled ? 1 : 0);
    printf("atasec.locked=%d\n", status.securityLocked ? 1 : 0);
    printf("atasec.frozen=%d\n", status.securityFrozen ? 1 : 0);
    printf("atasec.count_expired=%d\n", status.securityCountExpired ? 1 : 0);
    printf("atasec.enhanced_erase=%d\n", status.enhancedEraseSupported ? 1 : 0);
    printf("atasec.state=%u\n", status.ataSecurityState);
    printf("atasec.normal_minutes=%u\n", static_cast<unsigned>(status.securityEraseTimeMinutes));
    printf("atasec.enhanced_minutes=%u\n", static_cast<unsigned>(status.enhancedEraseTimeMinutes));
    // Asked over protocol EFh all the same: what the kernel answers for the drive.
    ataSecurityStatus overEfh = {};
    get_ATA_Security_Info(&device, &overEfh, true);
    printf("atasec.efh_supported=%d\n", overEfh.securitySupported ? 1 : 0);
}
