/*
 * Builds the form, then passes its widgets to the base, which wires them.
 */
#include "gmanagelogd.h"

GManageLogD::GManageLogD(QWidget* parent) : ManageLogDialogBase(parent)
{
    setupUi(this);
    setupUIElements(okPB, cancelPB, browsePB, directoryTXT, pathTXT, logPathLE, resultTXT, exportRB, clearRB, smartRB,
                    eventRB, allRB);
}
