#pragma once
// What the erasures share: while they write, the drive is taken away from the operating system
// (its descriptor locked for blocking use, its file systems unmounted) and given back at the end.
#include "driveoperation.h"

class EraseOperation : public DriveOperation
{
    Q_OBJECT

  public:
    using DriveOperation::DriveOperation;

  protected:
    // Locks the descriptor and unmounts the drive's file systems for the scope; unlocks at its
    // end, on every way out.
    class HeldDrive
    {
      public:
        explicit HeldDrive(tDevice& device);
        ~HeldDrive();
        HeldDrive(const HeldDrive&) = delete;
        HeldDrive& operator=(const HeldDrive&) = delete;
        eReturnValues unmountResult() const { return unmounted_; }
        // Has the kernel re-read the partition table (it drops the partitions the erase removed).
        void rereadPartitions();

      private:
        tDevice& device_;
        eReturnValues unmounted_;
    };

    // A file system left mounted ends the operation before anything is written: Failed with the
    // unmount's code. True when it did.
    bool unmountFailed(const HeldDrive& held);
};
