#pragma once
// What the operations that run drive self-tests share: the checkpoint that aborts a started
// test on a cancel request (a terminate request leaves it running: the application is closing).
#include "driveoperation.h"

class DstOperation : public DriveOperation
{
  public:
    using DriveOperation::DriveOperation;

  protected:
    // True when the operation must return (its outcome recorded).
    bool stopChecked(bool abortStartedTest);
    // abort_DST; a failure is only traced, with its code when traceCode is set.
    void abortTest(bool traceCode);
};
