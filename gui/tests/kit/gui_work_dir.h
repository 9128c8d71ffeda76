#pragma once
// A fresh working directory for one GUI test with the configuration store (".drevconfig.xml") and
// the event register in it, so that "event_log.bin" and "attr_log.bin" are written by the
// services' own writers, exactly as the program writes them.
#include "event_test_support.h"

#include "drevconfig.h"
#include "utils/constants.h"
#include "utils/smartdata.h"

#include <QString>

#include <string>

class GuiWorkDir
{
  public:
    // Stores the theme and the language at once, as the settings pages would.
    explicit GuiWorkDir(ThemeType theme = THEME_GREEN, const std::string& language = "en_US");
    GuiWorkDir(const GuiWorkDir&) = delete;
    GuiWorkDir& operator=(const GuiWorkDir&) = delete;

    bool isValid() const { return valid_; }
    QString file(const QString& name) const { return register_.file(name); }
    QByteArray trace() const { return register_.trace(); }

    // One drive-operation event in the event log (and on the tray queue, which is drained).
    void addOperationEvent(const char* model, const char* serial, OperationCode code, OperationStatus status,
                           int failureCode = 0);
    // One SMART audit record in the attribute log.
    void addSmartAudit(const char* diskName, int driveType, const _tSMARTData& smart);

  private:
    EventRegisterScope register_;
    bool valid_ = false;
};
