/*
 * Fills a two-column table from the NVMe health log: the library turns the log into parallel lists
 * of names and values, and the row number alone decides which unit a value gets. The constructor
 * sets up the look once; each show replaces the cells.
 */
#include "nvmesmartw.h"

#include "nvmesupport.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidgetItem>

namespace
{
constexpr int NAME_COLUMN_WIDTH = 300;
constexpr int VALUE_COLUMN_WIDTH = 200;
// These row numbers follow the order of the library's lists; if that order changes, units land on
// the wrong values.
constexpr int COMPOSITE_TEMPERATURE_ROW = 5;
constexpr int PERCENTAGE_USED_ROW = 8;
constexpr int FIRST_SENSOR_ROW = 21;

QString value_Text(int row, const QString& value)
{
    if (row == COMPOSITE_TEMPERATURE_ROW || row >= FIRST_SENSOR_ROW)
        return QStringLiteral("   %1%2C").arg(value).arg(QChar(0xB0));
    // The last % has no digit after it, so arg() leaves it as a literal: "7" becomes "7%".
    if (row == PERCENTAGE_USED_ROW)
        return QStringLiteral("   %1%").arg(value);
    return QStringLiteral("   %1").arg(value);
}
} // namespace

NvmeSmartW::NvmeSmartW(DeviceInformation deviceInfo, QWidget* parent) : DetailWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    nvmeSmartTW->setColumnWidth(0, NAME_COLUMN_WIDTH);
    nvmeSmartTW->setColumnWidth(1, VALUE_COLUMN_WIDTH);
    nvmeSmartTW->setHorizontalHeaderLabels({DetailWidgetBase::tr("Attribute"), DetailWidgetBase::tr("Value")});
    nvmeSmartTW->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    nvmeSmartTW->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void NvmeSmartW::refreshInformation()
{
    QStringList names;
    QStringList values;
    NVMESupport::getNVMESMARTAttributeNameAndValue(deviceInfo_.smartData.nvme, names, values);
    // Stops at the shortest of both lists and the form's rows, so no index runs past its end.
    for (int row = 0; row < names.size() && row < values.size() && row < nvmeSmartTW->rowCount(); ++row)
    {
        // The table owns its items and deletes the one it replaces, so repeated refreshes do not
        // pile up.
        nvmeSmartTW->setItem(row, 0, new QTableWidgetItem(QStringLiteral("   ") + names[row]));
        auto* value = new QTableWidgetItem(value_Text(row, values[row]));
        value->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        nvmeSmartTW->setItem(row, 1, value);
    }
}
