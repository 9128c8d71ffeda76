// Hands an ATA command record to the transport that fits the device's passthrough type.
#include "ata_helper.h"

#include "device/command_trace.h"
#include "sat/sat_helper.h"

eReturnValues ata_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The bridges' vendor CDBs carry the record's data: they are as sensitive as the record.
    const sensitiveCommandScope carried(ataCommandOptions->sensitive);
    switch (device->driveInfo.passthroughHacks.passthroughType)
    {
    case ATA_PASSTHROUGH_SAT:
        return send_SAT_Passthrough_Command(device, ataCommandOptions);
    case ATA_PASSTHROUGH_CYPRESS:
        return send_Cypress_Legacy_Passthrough_Command(device, ataCommandOptions);
    case ATA_PASSTHROUGH_PROLIFIC:
        return send_Prolific_Legacy_Passthrough_Command(device, ataCommandOptions);
    case ATA_PASSTHROUGH_TI:
        return send_TI_Legacy_Passthrough_Command(device, ataCommandOptions);
    case ATA_PASSTHROUGH_NEC:
        return send_NEC_Legacy_Passthrough_Command(device, ataCommandOptions);
    case ATA_PASSTHROUGH_QMB:
        return send_QMB_Legacy_Passthrough_Command(device, ataCommandOptions);
    case ATA_PASSTHROUGH_CSMI:
        return send_CSMI_Legacy_ATA_Passthrough(device, ataCommandOptions);
    default:
        // Non-USB ATA, unknown and NVMe paths have no ATA wrapping of their own.
        return BAD_PARAMETER;
    }
}
