/*
 * Creates the orange form's widgets before passing them to the base, which works through them.
 */
#include "omanagelogd.h"

OManageLogD::OManageLogD(QWidget* parent) : ManageLogDialogBase(parent)
{
    setupUi(this);
    setupUIElements(okPB, cancelPB, browsePB, directoryTXT, pathTXT, logPathLE, resultTXT, exportRB, clearRB, smartRB,
                    eventRB, allRB);
}
