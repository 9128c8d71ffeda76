/*
 * Extends the stop check to operations with a running self-test: stopChecked() first has the drive
 * abort the test, then stopRequested() records the outcome.
 */
#include "core/dstoperation.h"

#include "drevtracer.h"

#include "dst.h"

bool DstOperation::stopChecked(bool abortStartedTest)
{
    // A pending terminate request rules out the abort, even beside a cancel.
    if (!needToTerminate() && needToCancelOperation() && abortStartedTest)
    {
        abortTest(false);
    }
    return stopRequested();
}

void DstOperation::abortTest(bool traceCode)
{
    const eReturnValues result = abort_DST(&device);
    if (result == SUCCESS)
    {
        return;
    }
    if (traceCode)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, DST abort failed return value %d", driveName.c_str(),
                            static_cast<int>(result));
    }
    else
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, DST abort failed", driveName.c_str());
    }
}
