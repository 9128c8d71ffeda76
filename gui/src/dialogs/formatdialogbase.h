/*
 * Declares the base of the format dialogs: a themed subclass builds its form and hands the widgets
 * over through setupUIElements, which fills the pointers kept here. The OK click reaches
 * acceptSlot by virtual dispatch from OperationDialogBase. The two records come in through the
 * constructor and stay raw pointers, so both must outlive the dialog.
 */
#pragma once
// The format dialog: the sector size and protection type to format with, and the SCSI options or
// the NVMe options of the drive's kind, written into the format request on OK.
#include "deviceinformation.h"
#include "operationdialogbase.h"
#include "operationparams.h"

#include <QSharedPointer>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

class FormatDialogBase : public OperationDialogBase
{
    Q_OBJECT

  public:
    FormatDialogBase(_tFormatSupportInfo* support, _tFormatParam* request, QWidget* parent = nullptr);
    ~FormatDialogBase() override;

  protected:
    // Hides the three-argument setupUIElements of OperationDialogBase. Until it has run, the
    // widget pointers below are null, so call it from the subclass constructor right after
    // setupUi.
    void setupUIElements(QListWidget* driveList, QPushButton* okButton, QPushButton* cancelButton,
                         QComboBox* sectorSizeCB, QComboBox* protectionInfoCB, QWidget* scsiOptions,
                         QCheckBox* disablePrimaryCB, QCheckBox* disableCertificationCB, QCheckBox* stopOnListErrorCB,
                         QCheckBox* discardGListCB, QWidget* nvmeOptions, QRadioButton* noneRB,
                         QRadioButton* userDataEraseRB, QRadioButton* cryptoEraseRB, QRadioButton* beginningRB,
                         QRadioButton* endRB, QRadioButton* extendedLBARB, QRadioButton* separateBufferRB);

  protected slots:
    void acceptSlot() override;

  private:
    bool isNvme() const;
    // Const on both fill methods covers the dialog only; the record passed in is what they can
    // change.
    void fillNvmeRequest(_tNvmeFormatRequest& request) const;
    void fillScsiRequest(_tScsiFormatRequest& request) const;

    _tFormatSupportInfo* support_; // the page's copy of the drive's record
    _tFormatParam* request_;       // the page's record
    QComboBox* sectorSizeCB_ = nullptr;
    QComboBox* protectionInfoCB_ = nullptr;
    QWidget* scsiOptions_ = nullptr;
    QCheckBox* disablePrimaryCB_ = nullptr;
    QCheckBox* disableCertificationCB_ = nullptr;
    QCheckBox* stopOnListErrorCB_ = nullptr;
    QCheckBox* discardGListCB_ = nullptr;
    QWidget* nvmeOptions_ = nullptr;
    QRadioButton* noneRB_ = nullptr;
    QRadioButton* userDataEraseRB_ = nullptr;
    QRadioButton* cryptoEraseRB_ = nullptr;
    QRadioButton* beginningRB_ = nullptr;
    QRadioButton* endRB_ = nullptr;
    QRadioButton* extendedLBARB_ = nullptr;
    QRadioButton* separateBufferRB_ = nullptr;
    // Qt radio buttons under one parent exclude each other unless separate button groups split
    // them.
    QSharedPointer<QButtonGroup> secureEraseGroup_;
    QSharedPointer<QButtonGroup> piLocationGroup_;
    QSharedPointer<QButtonGroup> metadataGroup_;
};
