#pragma once
// Sanitize: the drive erases itself (crypto erase, block erase or overwrite) and is watched until
// it reports how the sanitize ended. A sanitize cannot be cancelled.
#include "core/eraseoperation.h"
#include "operationparams.h"

class SanitizeTest : public EraseOperation
{
    Q_OBJECT

  public:
    SanitizeTest(DataModel* parent, const std::string& name, SanitizeType type);
    void processOperation() override;

  private:
    // False when the drive's state refuses a new sanitize (reported).
    bool readyForSanitize();
    eReturnValues startSanitize(uint32_t& pollSeconds);

    SanitizeType sanitizeType;
};
