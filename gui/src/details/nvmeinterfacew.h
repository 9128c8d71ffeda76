#pragma once
// An NVMe drive's interface type and PCI vendor identifiers.
#include "detailwidgetbase.h"

#include "ui_nvmeinterfacew.h"

class NvmeInterfaceW : public DetailWidgetBase, private Ui::NvmeInterfaceW
{
  public:
    NvmeInterfaceW(DeviceInformation deviceInfo, QWidget* parent);

    void refreshInformation() override;
};
