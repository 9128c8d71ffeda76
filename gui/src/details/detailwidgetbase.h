#pragma once
// A tab page of the drive-details dialog: it keeps its own copy of the drive record and fills
// itself from it each time it is shown. The texts every page builds in code live here, in this
// class's translation context.
#include "deviceinformation.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QShowEvent;

class DetailWidgetBase : public QWidget
{
    Q_OBJECT

  public:
    DetailWidgetBase(DeviceInformation deviceInfo, QWidget* parent);

    // Fills the page from its record copy; may run any number of times with the same result.
    virtual void refreshInformation();

    const DeviceInformation& deviceInformation() const { return deviceInfo_; }

    static QString interfaceTypeText(uint8_t interfaceType);
    static QString powerStateText(int32_t powerState);
    static QString apmLevelText(uint16_t level);
    static QString yesNoText(bool set);
    static QString enabledText(bool set);
    // Upper-case hex without prefix or leading zeros.
    static QString wwnText(uint64_t worldWideName);
    // 0 and all ones mean the drive did not report it.
    static QString nativeMaxLBAText(uint64_t nativeMaxLBA);

  protected:
    void showEvent(QShowEvent* event) override;

    const DeviceInformation deviceInfo_;
};
