/*
 * Drives the format dialog for both NVMe and SCSI drives. Setup stores the form's widgets, fills
 * the two lists from what the drive supports and hides the options of the other drive kind. On OK
 * the widgets are read back into the matching part of the caller's request, and the dialog is
 * accepted. The drive type in the support record steers both steps, so it must not change in
 * between.
 */
#include "formatdialogbase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <cstring>

namespace
{

// Ids count up from 0 in list order. A QButtonGroup is exclusive by default, so at most one button
// in each group is checked.
QSharedPointer<QButtonGroup> make_Group(QObject* parent, std::initializer_list<QRadioButton*> buttons)
{
    // Owned by the shared pointer; the parent only ties its lifetime to the dialog's children.
    QSharedPointer<QButtonGroup> group(new QButtonGroup(parent));
    int id = 0;
    for (QRadioButton* button : buttons)
        group->addButton(button, id++);
    return group;
}
} // namespace

// Both pointers are kept, not copied: the records must stay valid until acceptSlot() has run.
FormatDialogBase::FormatDialogBase(_tFormatSupportInfo* support, _tFormatParam* request, QWidget* parent)
    : OperationDialogBase(parent), support_(support), request_(request)
{
}

FormatDialogBase::~FormatDialogBase()
{
    // Last group first, each deleted before the dialog's children go.
    metadataGroup_.reset();
    piLocationGroup_.reset();
    secureEraseGroup_.reset();
}

bool FormatDialogBase::isNvme() const
{
    return support_->formatDriveType == NVME_DRIVE;
}

void FormatDialogBase::setupUIElements(QListWidget* driveList, QPushButton* okButton, QPushButton* cancelButton,
                                       QComboBox* sectorSizeCB, QComboBox* protectionInfoCB, QWidget* scsiOptions,
                                       QCheckBox* disablePrimaryCB, QCheckBox* disableCertificationCB,
                                       QCheckBox* stopOnListErrorCB, QCheckBox* discardGListCB, QWidget* nvmeOptions,
                                       QRadioButton* noneRB, QRadioButton* userDataEraseRB, QRadioButton* cryptoEraseRB,
                                       QRadioButton* beginningRB, QRadioButton* endRB, QRadioButton* extendedLBARB,
                                       QRadioButton* separateBufferRB)
{
    // The base gets its own three widgets first; the rest are kept here for reading on OK.
    OperationDialogBase::setupUIElements(driveList, okButton, cancelButton);
    sectorSizeCB_ = sectorSizeCB;
    protectionInfoCB_ = protectionInfoCB;
    scsiOptions_ = scsiOptions;
    disablePrimaryCB_ = disablePrimaryCB;
    disableCertificationCB_ = disableCertificationCB;
    stopOnListErrorCB_ = stopOnListErrorCB;
    discardGListCB_ = discardGListCB;
    nvmeOptions_ = nvmeOptions;
    noneRB_ = noneRB;
    userDataEraseRB_ = userDataEraseRB;
    cryptoEraseRB_ = cryptoEraseRB;
    beginningRB_ = beginningRB;
    endRB_ = endRB;
    extendedLBARB_ = extendedLBARB;
    separateBufferRB_ = separateBufferRB;

    secureEraseGroup_ = make_Group(this, {noneRB, userDataEraseRB, cryptoEraseRB});
    secureEraseGroup_->setExclusive(true);
    // Erasing is opt-in: unless the user picks another button, the request asks for no secure
    // erase.
    noneRB->setChecked(true);
    piLocationGroup_ = make_Group(this, {beginningRB, endRB});
    metadataGroup_ = make_Group(this, {extendedLBARB, separateBufferRB});

    // "Current" is always entry 0. The fill methods recognise it by this same translated text, so
    // the wording must stay equal in all places.
    sectorSizeCB->addItem(tr("Current"));
    // The drive library may count more sizes than the record holds texts for.
    const uint32_t sizes = std::min<uint32_t>(support_->sectorSizeCount, DEVINFO_SECTOR_SIZE_TEXTS);
    for (uint32_t index = 0; index < sizes; ++index)
    {
        // The length is capped at the slot size, so a text that fills its slot without a
        // terminator is not read past the end.
        const char* text = support_->sectorSizes[index];
        sectorSizeCB->addItem(
            QString::fromLatin1(text, static_cast<int>(strnlen(text, DEVINFO_SECTOR_SIZE_TEXT_SIZE))));
    }
    protectionInfoCB->addItem(tr("Current"));
    // Only supported types are listed, so position and type can differ: with types 1 and 3, "3"
    // sits at index 2. The fill methods therefore read the text, not the index.
    if (support_->piSupported)
    {
        if (support_->piType1Supported)
            protectionInfoCB->addItem(QStringLiteral("1"));
        if (support_->piType2Supported)
            protectionInfoCB->addItem(QStringLiteral("2"));
        if (support_->piType3Supported)
            protectionInfoCB->addItem(QStringLiteral("3"));
    }

    if (isNvme())
    {
        scsiOptions->hide();
        nvmeOptions->setEnabled(true);
        noneRB->setChecked(true);
        userDataEraseRB->setChecked(false);
        cryptoEraseRB->setChecked(false);
        // A button that is not checkable never reports checked, so the request cannot ask for a
        // crypto erase the drive lacks.
        if (!support_->cryptoEraseSupported)
            cryptoEraseRB->setCheckable(false);
        // These two pairs start with nothing chosen, which later means that the request's location
        // and metadata settings are not touched.
        beginningRB->setChecked(false);
        endRB->setChecked(false);
        extendedLBARB->setChecked(false);
        separateBufferRB->setChecked(false);
    }
    else
    {
        nvmeOptions->hide();
        scsiOptions->setEnabled(true);
        for (QCheckBox* box : {disablePrimaryCB, disableCertificationCB, stopOnListErrorCB, discardGListCB})
            box->setChecked(false);
    }
    sectorSizeCB->setCurrentIndex(0);
    protectionInfoCB->setCurrentIndex(0);
}

// Turns the widgets into an NVMe request; "Current" becomes a keep or do-not-set flag rather than
// a value.
void FormatDialogBase::fillNvmeRequest(_tNvmeFormatRequest& request) const
{
    const QString size = sectorSizeCB_->currentText();
    const QString pi = protectionInfoCB_->currentText();
    // Only the namespace the user chose is formatted (not every namespace of the controller),
    // and it keeps its metadata size, so a drive with protection data keeps room for it.
    request.ownNamespaceOnly = true;
    request.keepMetadataSize = true;
    request.formatIndexGiven = false;
    if (size == tr("Current"))
    {
        request.keepBlockSize = true;
    }
    else
    {
        request.keepBlockSize = false;
        // The list text is itself the number: "4096" becomes 4096.
        request.blockSize = size.toUInt();
    }
    if (pi == tr("Current"))
    {
        request.setPIType = false;
        request.piType = 0;
    }
    else
    {
        request.setPIType = true;
        request.piType = static_cast<uint8_t>(pi.toUShort());
    }
    // User data erase gives 1, crypto erase 2, and neither gives 0.
    request.secureErase = userDataEraseRB_->isChecked() ? 1 : (cryptoEraseRB_->isChecked() ? 2 : 0);
    // With neither button checked, both fields keep what the caller put there.
    if (beginningRB_->isChecked() || endRB_->isChecked())
    {
        request.setPILocation = true;
        request.piFirst = beginningRB_->isChecked();
    }
    if (extendedLBARB_->isChecked() || separateBufferRB_->isChecked())
    {
        request.setMetadataMode = true;
        request.extendedLBA = extendedLBARB_->isChecked();
    }
}

// Turns the widgets into a SCSI request, starting from the default options and leaving them only
// when a choice requires it.
void FormatDialogBase::fillScsiRequest(_tScsiFormatRequest& request) const
{
    const QString size = sectorSizeCB_->currentText();
    const QString pi = protectionInfoCB_->currentText();
    request.formatMode = 0;
    request.maxLBA = 0;
    request.securityInit = false;
    // Stays true if no protection type is picked and no box is ticked; a new sector size alone
    // does not clear it.
    request.useDefaultOptions = true;
    if (size == tr("Current"))
    {
        request.keepBlockSize = true;
    }
    else
    {
        request.keepBlockSize = false;
        request.blockSize = size.toUShort();
    }
    if (pi == tr("Current"))
    {
        request.setPIType = false;
    }
    else
    {
        // An explicit protection type counts as a departure from the defaults.
        request.useDefaultOptions = false;
        request.setPIType = true;
        request.piType = static_cast<uint8_t>(pi.toUShort());
    }
    // Each box is paired with the address of its request field, so the loop below writes straight
    // into the request.
    const std::pair<QCheckBox*, bool*> options[] = {{disablePrimaryCB_, &request.skipPrimaryList},
                                                    {disableCertificationCB_, &request.skipCertification},
                                                    {stopOnListErrorCB_, &request.stopOnDefectListError},
                                                    {discardGListCB_, &request.replaceDefectList}};
    for (const auto& [box, flag] : options)
    {
        *flag = box->checkState() == Qt::Checked;
        // One ticked box is enough, and later unticked boxes do not set the defaults back.
        if (*flag)
            request.useDefaultOptions = false;
    }
}

void FormatDialogBase::acceptSlot()
{
    if (isNvme())
        fillNvmeRequest(request_->nvme);
    else
        fillScsiRequest(request_->scsi);
    // Comes last so that the request is complete by the time the dialog reports acceptance.
    accept();
}
