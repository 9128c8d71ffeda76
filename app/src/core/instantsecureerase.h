#pragma once
// Erases a self-encrypting drive at once: a TCG revert to the factory state authenticated with
// the PSID from the drive's label, which throws the media key (and so the user data) away.
#include "driveoperation.h"
#include "operationparams.h"

class InstantSecureErase : public DriveOperation
{
    Q_OBJECT

  public:
    InstantSecureErase(DataModel* parent, const std::string& name, const _tInstantSecureEraseParam& param);
    ~InstantSecureErase() override;
    void processOperation() override;

  private:
    eReturnValues revertDrive();
    void wipePsid();

    // Used once, for the revert, and wiped right after it: never logged, traced or stored.
    _tInstantSecureEraseParam param;
};
