/*
 * Shows the change described by support_ and, on OK, copies its new maximum LBA into request_. A
 * derived dialog builds its form and then calls setupUIElements, which fills the labels and sets
 * OK. Both records are held by pointer, so they must outlive the dialog.
 */
#include "tunabledialogbase.h"

#include "unit_conversion.h"

#include <QLabel>
#include <QPushButton>

namespace
{
// The over-provisioning percent of the performance point; the other one is the capacity point.
constexpr uint32_t PERFORMANCE_OPTIMIZED_PERCENT = 28;
} // namespace

TunableDialogBase::TunableDialogBase(_tTunableSupportInfo* support, _tTunableParam* request, QWidget* parent)
    : OperationDialogBase(parent), support_(support), request_(request)
{
}

TunableDialogBase::~TunableDialogBase() = default;

// With 512 bytes per LBA and a maxLBA of 1000 the size is 512 * 1001 = 512512 bytes, shown as
// 512.51 KB.
QString TunableDialogBase::capacity_Text(uint32_t bytesPerLBA, uint64_t maxLBA)
{
    // LBAs count from 0, so the drive holds maxLBA + 1 of them; a double takes the product
    // without overflow.
    double bytes = static_cast<double>(bytesPerLBA) * (static_cast<double>(maxLBA) + 1.0);
    char unitText[10] = {};
    char* unit = unitText;
    // Both values go in by address: bytes is read back scaled for display, and unitText has room
    // for nine characters and the closing zero.
    metric_Unit_Convert(&bytes, &unit);
    return QStringLiteral("%1 ").arg(bytes, 0, 'f', 2) + QString::fromLatin1(unitText);
}

bool TunableDialogBase::canChange() const
{
    // An empty record would move the drive's accessible maximum address to 0.
    return support_->tunableSupported && support_->newMaxLBA != 0;
}

void TunableDialogBase::setupUIElements(QListWidget* driveList, QPushButton* okButton, QPushButton* cancelButton,
                                        QLabel* modeLabel, QLabel* newSizeLabel, QLabel* currentSizeLabel,
                                        QLabel* descriptionLabel)
{
    // The qualified name is needed, because this overload hides the base's three-argument one.
    OperationDialogBase::setupUIElements(driveList, okButton, cancelButton);
    modeLabel_ = modeLabel;
    newSizeLabel_ = newSizeLabel;
    currentSizeLabel_ = currentSizeLabel;
    descriptionLabel_ = descriptionLabel;
    currentSizeLabel_->setText(capacity_Text(support_->bytesPerLBA, support_->currentMaxLBA));
    newSizeLabel_->setText(capacity_Text(support_->bytesPerLBA, support_->newMaxLBA));
    // Only 28 selects the performance texts; every other percentage is shown as the capacity
    // point.
    if (support_->overProvisioningPercent == PERFORMANCE_OPTIMIZED_PERCENT)
    {
        modeLabel_->setText(tr("Performance Optimized"));
        descriptionLabel_->setText(
            tr("Performance Optimized Mode: Increase your random write performance. Less capacity will be available."));
    }
    else
    {
        modeLabel_->setText(tr("Capacity Optimized"));
        descriptionLabel_->setText(tr("Capacity Optimized Mode: Increase your capacity to store all your data. Your "
                                      "random performance may be affected."));
    }
    okButton->setEnabled(canChange());
}

void TunableDialogBase::acceptSlot()
{
    // Tested again here, so that a record without a usable maximum never reaches request_,
    // whatever led to this slot.
    if (!canChange())
        return;
    request_->newMaxLBA = support_->newMaxLBA;
    accept();
}
