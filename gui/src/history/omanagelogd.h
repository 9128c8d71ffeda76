#pragma once
// The manage-logs dialog in the orange theme; the logic is the base's.
#include "managelogdialogbase.h"
#include "ui_omanagelogd.h"

class OManageLogD : public ManageLogDialogBase, private Ui::OManageLogD
{
    Q_OBJECT
  public:
    explicit OManageLogD(QWidget* parent);
    ~OManageLogD() override = default;
};
