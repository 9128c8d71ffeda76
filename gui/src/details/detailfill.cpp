// Label and table filling shared by the SAS and SATA pages.
#include "detailfill.h"

#include "detailwidgetbase.h"
#include "shared/recordtext.h"
#include "sizetext.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <iterator>

// Writes the record into the labels, first the rows both media have, then the driver rows. Labels
// before the isSSD test must be non-null for every drive; those after it may be null for an HDD.
void fill_Identity_Labels(const DeviceInformation& info, const IdentityLabels& labels)
{
    // The description row and the model row both show the model number.
    labels.driveDescription->setText(record_Text(info.modelNumber));
    labels.serialNumber->setText(record_Text(info.serialNumber));
    labels.modelNumber->setText(record_Text(info.modelNumber));
    labels.wwn->setText(DetailWidgetBase::wwnText(info.worldWideName));
    labels.firmwareVersion->setText(record_Text(info.firmwareRevision));
    labels.formFactor->setText(record_Text(info.formFactorText));
    labels.usedSpace->setText(size_Text(static_cast<double>(info.usedBytes)));
    labels.freeSpace->setText(size_Text(free_Space_Bytes(info.capacityBytes, info.usedBytes)));
    labels.maxLBA->setText(QString::number(info.maxLBA));
    labels.nativeMaxLBA->setText(DetailWidgetBase::nativeMaxLBAText(info.nativeMaxLBA));
    labels.logicalSectorSize->setText(QString::number(info.logicalSectorSize));
    labels.physicalSectorSize->setText(QString::number(info.physicalSectorSize));
    // HDD forms have no driver rows, so going on would dereference null labels.
    if (!info.isSSD)
        return;
    labels.driverName->setText(record_Text(info.driverDescription));
    labels.driverVersion->setText(record_Text(info.driverVersion));
    labels.releaseDate->setText(record_Text(info.driverDate));
}

// Works for both media, except that the power state label is touched only for an SSD.
void fill_Interface_Labels(const DeviceInformation& info, const InterfaceLabels& labels)
{
    labels.interfaceType->setText(DetailWidgetBase::interfaceTypeText(info.interfaceType));
    labels.ncq->setText(DetailWidgetBase::enabledText(info.ncqSupported));
    labels.supportedSpeeds->setText(record_Text(info.supportedSpeedsText));
    labels.specifications->setText(record_Text(info.specificationsText));
    labels.negotiatedSpeed->setText(record_Text(info.negotiatedSpeedText));
    if (info.isSSD)
        labels.powerState->setText(DetailWidgetBase::powerStateText(info.powerState));
}

// An HDD gets just the power-on hours and the two "supported" answers. The current states and the
// APM level are SSD rows, so their labels are reached only past the second isSSD test.
void fill_Power_Labels(const DeviceInformation& info, const PowerLabels& labels)
{
    if (info.isSSD)
        labels.powerState->setText(DetailWidgetBase::powerStateText(info.powerState));
    labels.powerOnHours->setText(QString::number(info.powerOnHours));
    labels.apmSupported->setText(DetailWidgetBase::yesNoText(info.apmInfo.supported != 0));
    labels.puisSupported->setText(DetailWidgetBase::yesNoText(info.puisSupported));
    if (!info.isSSD)
        return;
    labels.apmState->setText(DetailWidgetBase::enabledText(info.apmInfo.enabled != 0));
    labels.apmLevel->setText(DetailWidgetBase::apmLevelText(info.apmInfo.level));
    labels.puisState->setText(DetailWidgetBase::enabledText(info.puisEnabled));
}

// There is no test of the medium here: all five labels must exist on HDD and SSD forms alike.
void fill_Security_Labels(const DeviceInformation& info, const SecurityLabels& labels)
{
    labels.securitySupported->setText(DetailWidgetBase::yesNoText(info.securityStatus.securitySupported));
    labels.securityEnabled->setText(DetailWidgetBase::yesNoText(info.securityStatus.securityEnabled));
    labels.securityLocked->setText(DetailWidgetBase::yesNoText(info.securityStatus.securityLocked));
    labels.frozen->setText(DetailWidgetBase::yesNoText(info.securityStatus.securityFrozen));
    labels.tcgSupported->setText(DetailWidgetBase::yesNoText(info.tcgSupported));
}

namespace
{
constexpr int SATA_SMART_PREPARED_ROWS = 30;
// The seven columns fit the page's 952-pixel table beside its scroll bar, so Raw is never scrolled out of sight.
constexpr int SATA_SMART_COLUMN_WIDTHS[] = {70, 250, 120, 120, 120, 120, 140};

// Values outside the four known states fall to "Unknown", so an unexpected status still gives the
// cell a text.
QString attribute_Status_Text(uint32_t status)
{
    switch (status)
    {
    case SMART_ATTRIBUTE_NO_THRESHOLD:
        return DetailWidgetBase::tr("No Threshold");
    case SMART_ATTRIBUTE_OK:
        return DetailWidgetBase::tr("OK");
    case SMART_ATTRIBUTE_FAILED_PAST:
        return DetailWidgetBase::tr("Failed in Past");
    case SMART_ATTRIBUTE_FAILED:
        return DetailWidgetBase::tr("Failed");
    default:
        return DetailWidgetBase::tr("Unknown");
    }
}

// Joins the raw bytes with the lowest one first. Bytes 0x10, 0x27 and then zeros give 0x2710,
// shown as 10000.
quint64 raw_Value(const uint8_t (&raw)[SMART_RAW_VALUE_BYTES])
{
    quint64 value = 0;
    // Counts down from the last byte to index 0. The decrement sits in the condition because an
    // unsigned index can never be below zero.
    for (size_t i = SMART_RAW_VALUE_BYTES; i-- > 0;)
        value = (value << 8) | raw[i];
    return value;
}

// The new item has no owner until setItem hands it to the table, so each result must be placed in
// a cell.
QTableWidgetItem* centred_Item(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return item;
}
} // namespace

// One-time setup that must come before fill_Sata_Smart_Table. The table must already have its
// seven columns, since neither the widths nor the header labels create any. The widths add up to
// 940 pixels.
void prepare_Sata_Smart_Table(QTableWidget* table)
{
    for (int column = 0; column < static_cast<int>(std::size(SATA_SMART_COLUMN_WIDTHS)); ++column)
        table->setColumnWidth(column, SATA_SMART_COLUMN_WIDTHS[column]);
    table->setHorizontalHeaderLabels({DetailWidgetBase::tr("ID"), DetailWidgetBase::tr("Attribute"),
                                      DetailWidgetBase::tr("State"), DetailWidgetBase::tr("Normalized"),
                                      DetailWidgetBase::tr("Worst"), DetailWidgetBase::tr("Threshold"),
                                      DetailWidgetBase::tr("Raw")});
    // Creates empty rows for the fill to write into; it later cuts the count to the rows it used.
    table->setRowCount(SATA_SMART_PREPARED_ROWS);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The strip of the header past the last column takes the table's white, not the page's black.
    table->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
}

// Writes one row per valid attribute slot, in slot order. The table needs at least as many rows as
// there are valid slots, because setItem does not add rows. Items already in a cell are deleted
// when replaced.
void fill_Sata_Smart_Table(const _tSMARTData& smart, QTableWidget* table)
{
    int row = 0;
    for (const _tSMARTAttributeATA& slot : smart.ataAttributes)
    {
        // Unused slots are skipped without advancing the row, so no gaps appear: with slots 0 and
        // 2 valid and slot 1 not, rows 0 and 1 are filled and the final count is 2.
        if (slot.valid == 0)
            continue;
        // The id is shown in lower-case hex without padding: 194 becomes "0xc2" and 5 becomes
        // "0x5", after three blanks.
        table->setItem(
            row, 0,
            new QTableWidgetItem(QStringLiteral("   0x%1").arg(static_cast<unsigned>(slot.attributeId), 0, 16)));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral(" ") + record_Text(slot.name)));
        table->setItem(row, 2, centred_Item(attribute_Status_Text(slot.status)));
        table->setItem(row, 3, centred_Item(QStringLiteral(" %1").arg(static_cast<unsigned>(slot.current))));
        table->setItem(row, 4, centred_Item(QStringLiteral(" %1").arg(static_cast<unsigned>(slot.worst))));
        table->setItem(row, 5, centred_Item(QStringLiteral(" %1").arg(static_cast<unsigned>(slot.threshold))));
        table->setItem(row, 6, centred_Item(QStringLiteral(" %1").arg(raw_Value(slot.rawValue))));
        ++row;
    }
    // Removes the prepared rows that stayed empty; with no valid slot the table ends up with none.
    table->setRowCount(row);
}
