#pragma once
// The event viewer: the newest entries of the event log, filtered by severity, source and a
// date-and-time range. It reads the log once when it opens and never writes it.
#include "drevconfig.h"
#include "ui_eventd.h"
#include "utils/eventinfo.h"

#include <QButtonGroup>
#include <QDialog>
#include <QSharedPointer>

#include <vector>

class EventD : public QDialog, private Ui::EventD
{
    Q_OBJECT
  public:
    EventD(ThemeType theme, QWidget* parent);
    ~EventD() override = default;

    void refreshFilters();
    void refreshEventTable();
    void applyFilterSettings();
    void resetFilterSettings();

  public slots:
    void settingsButtonClicked(int id);

  private:
    size_t scanWindow() const;

    std::vector<_tEventInfo> events_;
    QSharedPointer<QButtonGroup> filterButtons_;
};
