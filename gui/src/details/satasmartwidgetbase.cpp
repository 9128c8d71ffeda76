/*
 * Prepares the table once, then refills it from the record on each show.
 */
#include "satasmartwidgetbase.h"

#include "detailfill.h"

void SataSmartWidgetBase::refreshInformation()
{
    fill_Sata_Smart_Table(deviceInfo_.smartData, table_);
}

void SataSmartWidgetBase::setUIElements(QTableWidget* table)
{
    // Must run before the first show, since table_ is null until then.
    table_ = table;
    prepare_Sata_Smart_Table(table_);
}
