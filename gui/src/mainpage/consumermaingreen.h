#pragma once
// The main page in the green theme; the logic is ConsumerMain's.
#include "consumermain.h"
#include "ui_consumermaingreen.h"

class ConsumerMainGreen : public ConsumerMain, private Ui::ConsumerMainGreen
{
  public:
    ConsumerMainGreen(bool firstShow, QWidget* parent);
    ~ConsumerMainGreen() override = default;
};
