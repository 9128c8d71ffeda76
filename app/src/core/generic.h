#pragma once
// The host-driven read tests: short (both ends and random reads), long (every LBA) and the
// two-minute test (time-boxed ends and random reads). Nothing is written.
#include "driveoperation.h"
#include "operationparams.h"

#include <cstdint>

class ReadPass;

class Generic : public DriveOperation
{
    Q_OBJECT

  public:
    Generic(DataModel* parent, const std::string& name, GenericType type);
    void processOperation() override;

    static OperationCode operationFor(GenericType type);

    // The long test stops at this many unreadable LBAs.
    static constexpr uint32_t UNREADABLE_LIMIT = 51;
    static constexpr uint32_t SHORT_RANDOM_READS = 5000;
    // The two-minute test's ends of its outer, inner and random passes, in elapsed seconds.
    static constexpr uint64_t OUTER_SECONDS = 45;
    static constexpr uint64_t INNER_SECONDS = 90;
    static constexpr uint64_t TOTAL_SECONDS = 120;

  private:
    void shortGeneric();
    void longGeneric();
    void twoMinuteGeneric();

    // Reads [first, end) in chunks, or until the elapsed seconds exceed the deadline. False when
    // the test ended there (its outcome reported).
    struct Range
    {
        uint64_t first;
        uint64_t end;      // one past the last LBA
        uint64_t deadline; // elapsed seconds; UINT64_MAX for none
        const char* failureText;
    };
    bool sequentialPass(ReadPass& pass, const Range& range, uint64_t* blocksRead);
    // One read at a random aligned LBA; false when the test ended.
    bool randomRead(ReadPass& pass, uint64_t elapsedNow);
    // After each good read: LBAs read of the total (short), or elapsed time (two-minute).
    void readDone(uint64_t blocks, uint64_t elapsedNow);
    void progress(uint32_t percent);
    uint64_t elapsed() const;
    bool memoryFailure(const ReadPass& pass, const char* traceLine);

    const GenericType genericType;
    uint32_t lastPercent_ = 0;
    uint64_t startSeconds_ = 0;
    uint64_t blocksRead_ = 0;
    uint64_t total_ = 0; // the short test's reads, for its percent
    bool timeBased_ = false;
};
