#pragma once
// The manage-logs dialog in the green theme; the logic is the base's.
#include "managelogdialogbase.h"
#include "ui_gmanagelogd.h"

class GManageLogD : public ManageLogDialogBase, private Ui::GManageLogD
{
    Q_OBJECT
  public:
    explicit GManageLogD(QWidget* parent);
    ~GManageLogD() override = default;
};
