// The drive-details dialog's header and pages.
#include "detaildialogbase.h"

#include "nvmedetailw.h"
#include "nvmeinterfacew.h"
#include "nvmesmartw.h"
#include "sashdddetailw.h"
#include "sashddinterfacew.h"
#include "sashddpowerw.h"
#include "sashddsecurityw.h"
#include "sasssddetailw.h"
#include "sasssdinterfacew.h"
#include "sasssdpowerw.h"
#include "sasssdsecurityw.h"
#include "satahdddetailw.h"
#include "satahddinterfacew.h"
#include "satahddpowerw.h"
#include "satahddsecurityw.h"
#include "satahddsmartw.h"
#include "satassddetailw.h"
#include "satassdinterfacew.h"
#include "satassdpowerw.h"
#include "satassdsecurityw.h"
#include "satassdsmartw.h"
#include "shared/drivepictures.h"
#include "sizetext.h"

#include "drivenaming.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace
{
const char DETAIL_ICON_FOLDER[] = ":/images/images/detaildialogicon/";

// Joins a bare file name to the resource folder; the picture and the health icon both get their
// paths here.
QString detail_Icon(const QString& file)
{
    return QString::fromLatin1(DETAIL_ICON_FOLDER) + file;
}
} // namespace

// Only the record is stored here. The widget pointers stay null and there are no pages until
// setUIElements runs, so a derived dialog must build its form first and then hand over the
// widgets.
DetailDialogBase::DetailDialogBase(DeviceInformation deviceInfo, QWidget* parent)
    : QDialog(parent), deviceInfo_(deviceInfo)
{
}

// Fills the header from the record, then builds the tab pages. Every pointer is used without a
// null check, so the form must supply them all.
void DetailDialogBase::setUIElements(QLabel* diskNumber, QLabel* model, QLabel* healthIcon, QLabel* drivePicture,
                                     QTabWidget* tabs, QPushButton* close, QLabel* freeSpace)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    // Closing deletes the dialog, so it must live on the heap and callers must not use it after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    diskNumber_ = diskNumber;
    model_ = model;
    healthIcon_ = healthIcon;
    drivePicture_ = drivePicture;
    tabs_ = tabs;
    freeSpace_ = freeSpace;
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Drops the tabs the form came with, so that the pages added below are the only ones.
    // QTabWidget::clear removes pages without deleting them.
    tabs_->clear();

    drivePicture_->setPixmap(QPixmap(detail_Icon(drive_Picture_File(deviceInfo_))));
    // With 4000 bytes of capacity and 2500 used, 1500 remain and the label reads "1.50 KB".
    freeSpace_->setText(size_Text(free_Space_Bytes(deviceInfo_.capacityBytes, deviceInfo_.usedBytes)));
    const DriveName name = drive_Name(deviceInfo_);
    model_->setText(name.model);
    diskNumber_->setText(name.number);
    // The form has room for one digit: a longer number ("12", "0 (RAID)") widens its frame.
    if (name.number.size() > 1)
    {
        QWidget* frame = diskNumber_->parentWidget();
        // The text must be set before this, because the size hint depends on it. The larger value
        // wins: a minimum of 40 with a hint of 62 gives 62, while a hint of 30 keeps 40.
        frame->setFixedWidth(std::max(frame->minimumWidth(), frame->sizeHint().width()));
    }
    healthIcon_->setPixmap(QPixmap(detail_Icon(health_Icon_File(deviceInfo_.smartData.overallStatus))));

    // Each page class is made only for its own drive type and medium: an HDD form has no labels
    // for what only SSDs show.
    const DeviceInformation& info = deviceInfo_;
    // The medium is tested only in the first branch of each interface pair; the branch after it
    // therefore gets the SSDs.
    if (info.driveType == ATA_DRIVE && !info.isSSD)
    {
        addPage(sataDetail_, new SataHddDetailW(info, this), tr("Detail"));
        addPage(sataInterface_, new SataHddInterfaceW(info, this), tr("Interface"));
        addPage(sataSmart_, new SataHddSmartW(info, this), tr("SMART"));
        addPage(sataPower_, new SataHddPowerW(info, this), tr("Power"));
        addPage(sataSecurity_, new SataHddSecurityW(info, this), tr("Security"));
    }
    else if (info.driveType == ATA_DRIVE)
    {
        addPage(sataDetail_, new SataSsdDetailW(info, this), tr("Detail"));
        addPage(sataInterface_, new SataSsdInterfaceW(info, this), tr("Interface"));
        addPage(sataSmart_, new SataSsdSmartW(info, this), tr("SMART"));
        addPage(sataPower_, new SataSsdPowerW(info, this), tr("Power"));
        addPage(sataSecurity_, new SataSsdSecurityW(info, this), tr("Security"));
    }
    else if (info.driveType == SCSI_DRIVE && !info.isSSD)
    {
        // SAS drives get no SMART tab, unlike the SATA and NVMe ones.
        addPage(sasDetail_, new SasHddDetailW(info, this), tr("Detail"));
        addPage(sasInterface_, new SasHddInterfaceW(info, this), tr("Interface"));
        addPage(sasPower_, new SasHddPowerW(info, this), tr("Power"));
        addPage(sasSecurity_, new SasHddSecurityW(info, this), tr("Security"));
    }
    else if (info.driveType == SCSI_DRIVE)
    {
        addPage(sasDetail_, new SasSsdDetailW(info, this), tr("Detail"));
        addPage(sasInterface_, new SasSsdInterfaceW(info, this), tr("Interface"));
        addPage(sasPower_, new SasSsdPowerW(info, this), tr("Power"));
        addPage(sasSecurity_, new SasSsdSecurityW(info, this), tr("Security"));
    }
    else if (info.driveType == NVME_DRIVE)
    {
        // NVMe has one set of pages, so isSSD is not consulted.
        addPage(nvmeDetail_, new NvmeDetailW(info, this), tr("Detail"));
        addPage(nvmeInterface_, new NvmeInterfaceW(info, this), tr("Interface"));
        addPage(nvmeSmart_, new NvmeSmartW(info, this), tr("SMART"));
    }
    // A drive type that matches no branch leaves the tab widget empty, with no page to select.
    if (tabs_->count() > 0)
        tabs_->setCurrentIndex(0);
}

// Page and slot share a lifetime: the slot owns the page, while addTab also makes it a child of
// the tab widget's internals. The slots are members, so they are destroyed before the QDialog base
// deletes its child widgets; a page's destructor detaches it from its parent, which keeps it from
// being deleted twice.
void DetailDialogBase::addPage(QSharedPointer<DetailWidgetBase>& slot, DetailWidgetBase* page, const QString& title)
{
    // The page must be newly allocated and have no other owning pointer. Any page the slot held
    // before is deleted here.
    slot.reset(page);
    tabs_->addTab(page, title);
}
