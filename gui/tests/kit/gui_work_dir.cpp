// The working directory of a GUI test.
#include "gui_work_dir.h"

#include "registerevent.h"

GuiWorkDir::GuiWorkDir(ThemeType theme, const std::string& language)
{
    // The checks stop at the first failure: without a valid register scope no setting is stored,
    // and a failed theme leaves the language unset.
    valid_ = register_.isValid() && DrevConfig::setTheme(theme, false) && DrevConfig::setLanguage(language);
}

void GuiWorkDir::addOperationEvent(const char* model, const char* serial, OperationCode code, OperationStatus status,
                                   int failureCode)
{
    RegisterEvent::generateDriveOperationEvent(model, serial, code, status, failureCode, std::string());
    // Generating the event also queues it, so the queue is emptied here before the next step of
    // the test.
    drain_Queue();
}

void GuiWorkDir::addSmartAudit(const char* diskName, int driveType, const _tSMARTData& smart)
{
    RegisterEvent::collectSMARTEvent(diskName, driveType, &smart);
}
