#pragma once
// The 29 values of an NVMe drive's SMART / health log as a two-column table.
#include "detailwidgetbase.h"

#include "ui_nvmesmartw.h"

class NvmeSmartW : public DetailWidgetBase, private Ui::NvmeSmartW
{
  public:
    NvmeSmartW(DeviceInformation deviceInfo, QWidget* parent);

    void refreshInformation() override;
};
