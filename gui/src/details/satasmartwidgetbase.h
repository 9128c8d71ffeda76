#pragma once
// The SATA SMART page family: one row per ATA SMART attribute the drive reported.
#include "detailwidgetbase.h"

class QTableWidget;

class SataSmartWidgetBase : public DetailWidgetBase
{
  public:
    using DetailWidgetBase::DetailWidgetBase;

    void refreshInformation() override;
    virtual void setUIElements(QTableWidget* table);

  private:
    QTableWidget* table_ = nullptr;
};
