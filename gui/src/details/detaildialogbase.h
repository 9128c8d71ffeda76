#pragma once
// The drive-details dialog: a header with the drive's picture, number, model, health and free
// space over tab pages of its interface and medium. It shows the record copy it was opened with.
#include "deviceinformation.h"

#include <QDialog>
#include <QSharedPointer>

class DetailWidgetBase;
class QLabel;
class QPushButton;
class QTabWidget;

class DetailDialogBase : public QDialog
{
    Q_OBJECT

  public:
    DetailDialogBase(DeviceInformation deviceInfo, QWidget* parent);

  protected:
    void setUIElements(QLabel* diskNumber, QLabel* model, QLabel* healthIcon, QLabel* drivePicture, QTabWidget* tabs,
                       QPushButton* close, QLabel* freeSpace);

  private:
    void addPage(QSharedPointer<DetailWidgetBase>& slot, DetailWidgetBase* page, const QString& title);

    const DeviceInformation deviceInfo_;
    QSharedPointer<DetailWidgetBase> sataDetail_;
    QSharedPointer<DetailWidgetBase> sataInterface_;
    QSharedPointer<DetailWidgetBase> sataSmart_;
    QSharedPointer<DetailWidgetBase> sataPower_;
    QSharedPointer<DetailWidgetBase> sataSecurity_;
    QSharedPointer<DetailWidgetBase> sasDetail_;
    QSharedPointer<DetailWidgetBase> sasInterface_;
    QSharedPointer<DetailWidgetBase> sasPower_;
    QSharedPointer<DetailWidgetBase> sasSecurity_;
    QSharedPointer<DetailWidgetBase> nvmeDetail_;
    QSharedPointer<DetailWidgetBase> nvmeInterface_;
    QSharedPointer<DetailWidgetBase> nvmeSmart_;
    QLabel* diskNumber_ = nullptr;
    QLabel* model_ = nullptr;
    QLabel* freeSpace_ = nullptr;
    QLabel* healthIcon_ = nullptr;
    QLabel* drivePicture_ = nullptr;
    QTabWidget* tabs_ = nullptr;
};
