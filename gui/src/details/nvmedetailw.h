#pragma once
// An NVMe drive's identity, space and kernel driver.
#include "detailwidgetbase.h"

#include "ui_nvmedetailw.h"

class NvmeDetailW : public DetailWidgetBase, private Ui::NvmeDetailW
{
  public:
    NvmeDetailW(DeviceInformation deviceInfo, QWidget* parent);

    void refreshInformation() override;
};
