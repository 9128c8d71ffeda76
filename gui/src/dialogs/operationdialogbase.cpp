/*
 * Gives the operation dialogs their shared window setup, drive list and OK/Cancel wiring.
 * Subclasses call setupUi, then setupUIElements; setDriveList comes after, since it needs the
 * stored list.
 */
#include "operationdialogbase.h"

#include <QListWidget>
#include <QPushButton>

OperationDialogBase::OperationDialogBase(QWidget* parent) : QDialog(parent) {}

OperationDialogBase::~OperationDialogBase() = default;

void OperationDialogBase::setupUIElements(QListWidget* driveList, QPushButton* okButton, QPushButton* cancelButton)
{
    // No title-bar buttons: the dialog is left only through OK, Cancel or Esc.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    // Closing deletes the dialog, so it must live on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    driveList_ = driveList;
    make_Informative_List(driveList);
    // acceptSlot is virtual, so OK runs a subclass's override, while Cancel goes straight to
    // reject and skips it.
    connect(okButton, &QPushButton::clicked, this, &OperationDialogBase::acceptSlot);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Appends to the rows already there, in the vector's order.
void OperationDialogBase::setDriveList(std::vector<std::string>& drives)
{
    for (const std::string& drive : drives)
    {
        append_Drive_Row(driveList_, QString::fromStdString(drive));
    }
}

void OperationDialogBase::acceptSlot()
{
    accept();
}

void append_Drive_Row(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem();
    item->setForeground(QBrush(Qt::black));
    item->setText(text);
    // Enabled alone keeps the row from looking greyed out, yet it cannot be selected or edited.
    item->setFlags(Qt::ItemIsEnabled);
    // The list takes ownership of the item.
    list->insertItem(list->count(), item);
}

void make_Informative_List(QListWidget* list)
{
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // Row -1 means no current row.
    list->setCurrentRow(-1);
}
