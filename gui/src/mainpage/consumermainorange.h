#pragma once
// The main page in the orange theme; the logic is ConsumerMain's.
#include "consumermain.h"
#include "ui_consumermainorange.h"

class ConsumerMainOrange : public ConsumerMain, private Ui::ConsumerMainOrange
{
  public:
    ConsumerMainOrange(bool firstShow, QWidget* parent);
    ~ConsumerMainOrange() override = default;
};
