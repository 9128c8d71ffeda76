#pragma once
// The tunable-capacity dialog: shows where the change takes the drive (mode, current and new
// size) and, on OK, asks for the new maximum LBA the drive information worked out.
#include "deviceinformation.h"
#include "operationdialogbase.h"
#include "operationparams.h"

class QLabel;

class TunableDialogBase : public OperationDialogBase
{
    Q_OBJECT

  public:
    TunableDialogBase(_tTunableSupportInfo* support, _tTunableParam* request, QWidget* parent = nullptr);
    ~TunableDialogBase() override;

    // The size a drive of maxLBA + 1 blocks of bytesPerLBA bytes holds, as "512.51 KB".
    static QString capacity_Text(uint32_t bytesPerLBA, uint64_t maxLBA);

  protected:
    void setupUIElements(QListWidget* driveList, QPushButton* okButton, QPushButton* cancelButton, QLabel* modeLabel,
                         QLabel* newSizeLabel, QLabel* currentSizeLabel, QLabel* descriptionLabel);

  protected slots:
    void acceptSlot() override;

  private:
    bool canChange() const;

    _tTunableSupportInfo* support_; // the page's copy of the drive's record
    _tTunableParam* request_;       // the page's record
    QLabel* modeLabel_ = nullptr;
    QLabel* currentSizeLabel_ = nullptr;
    QLabel* newSizeLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
};
