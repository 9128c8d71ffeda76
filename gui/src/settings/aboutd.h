#pragma once
// The about box: the program's name and version and the maker's rights-holder line.
#include "drevconfig.h"
#include "ui_aboutd.h"

#include <QDialog>

class AboutD : public QDialog, private Ui::AboutD
{
  public:
    AboutD(ThemeType theme, QWidget* parent);
    ~AboutD() override = default;
};
