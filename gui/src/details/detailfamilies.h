#pragma once
// The SAS and SATA label page families. A family base holds the labels its HDD and SSD forms
// hand over (in the family's order, null where an HDD form has no such row) and fills them on
// every show; SAS and SATA show the same fields by the same rules, so they differ only by name.
#include "detailfill.h"
#include "detailwidgetbase.h"

template <typename Labels, void (*Fill)(const DeviceInformation&, const Labels&), typename Interface>
class DetailFamilyBase : public DetailWidgetBase
{
  public:
    using DetailWidgetBase::DetailWidgetBase;

    void refreshInformation() override { Fill(deviceInfo_, labels_); }
    virtual void setUIElements(const Labels& labels) { labels_ = labels; }

  private:
    Labels labels_{};
};

struct SasPages;
struct SataPages;

using SasDetailWidgetBase = DetailFamilyBase<IdentityLabels, fill_Identity_Labels, SasPages>;
using SasInterfaceWidgetBase = DetailFamilyBase<InterfaceLabels, fill_Interface_Labels, SasPages>;
using SasPowerWidgetBase = DetailFamilyBase<PowerLabels, fill_Power_Labels, SasPages>;
using SasSecurityWidgetBase = DetailFamilyBase<SecurityLabels, fill_Security_Labels, SasPages>;
using SataDetailWidgetBase = DetailFamilyBase<IdentityLabels, fill_Identity_Labels, SataPages>;
using SataInterfaceWidgetBase = DetailFamilyBase<InterfaceLabels, fill_Interface_Labels, SataPages>;
using SataPowerWidgetBase = DetailFamilyBase<PowerLabels, fill_Power_Labels, SataPages>;
using SataSecurityWidgetBase = DetailFamilyBase<SecurityLabels, fill_Security_Labels, SataPages>;
