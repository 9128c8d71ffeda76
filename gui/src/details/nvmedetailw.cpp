/*
 * Copies an NVMe record's identity, space and driver fields into the form's labels; the base calls
 * the refresh on each show.
 */
#include "nvmedetailw.h"

#include "shared/recordtext.h"
#include "sizetext.h"

NvmeDetailW::NvmeDetailW(DeviceInformation deviceInfo, QWidget* parent) : DetailWidgetBase(deviceInfo, parent)
{
    setupUi(this);
}

void NvmeDetailW::refreshInformation()
{
    // The model number serves as the description too, so these two rows show the same text.
    driveDescriptionVAL->setText(record_Text(deviceInfo_.modelNumber));
    modelNumberVAL->setText(record_Text(deviceInfo_.modelNumber));
    serialNumberVAL->setText(record_Text(deviceInfo_.serialNumber));
    firmwareVersionVAL->setText(record_Text(deviceInfo_.firmwareRevision));
    // The record carries no form factor for NVMe drives; the WWN row keeps its "n/a".
    formFactorVAL->setText(DetailWidgetBase::tr("Unknown"));
    usedSpaceVAL->setText(size_Text(static_cast<double>(deviceInfo_.usedBytes)));
    // Free space is derived from capacity and used bytes, not read from a field of its own.
    freeSpaceVAL->setText(size_Text(free_Space_Bytes(deviceInfo_.capacityBytes, deviceInfo_.usedBytes)));
    driverNameVAL->setText(record_Text(deviceInfo_.driverDescription));
    driverVersionVAL->setText(record_Text(deviceInfo_.driverVersion));
    releaseDateVAL->setText(record_Text(deviceInfo_.driverDate));
}
