/*
 * Shows the interface name and two PCI identifiers from the record.
 */
#include "nvmeinterfacew.h"

NvmeInterfaceW::NvmeInterfaceW(DeviceInformation deviceInfo, QWidget* parent) : DetailWidgetBase(deviceInfo, parent)
{
    setupUi(this);
}

void NvmeInterfaceW::refreshInformation()
{
    interfaceTypeVAL->setText(interfaceTypeText(deviceInfo_.interfaceType));
    // Identifiers are printed in decimal: 0x1000 shows as 4096.
    PCIeVendorIdVAL->setText(QString::number(deviceInfo_.pciVendorID));
    PCIeSubSystemIdVAL->setText(QString::number(deviceInfo_.pciSubsystemVendorID));
}
