#pragma once
// Puts a firmware image from a file onto one drive in the mode the drive recommends: in one
// command, in segments, or deferred and then activated; a deferred download the drive refuses at
// its first segment is sent again segmented.
#include "driveoperation.h"
#include "operationparams.h"

#include "aligned_buffer.h"
#include "cmds.h"

#include <QString>

#include <cstdint>

class FirmwareDownload : public DriveOperation
{
    Q_OBJECT

  public:
    FirmwareDownload(DataModel* parent, const std::string& name, const _tFirmwareDownloadParam& param);
    void processOperation() override;

    static constexpr uint32_t SEGMENT_BYTES = 32768;
    // No drive's firmware comes near this; a larger file is not an image.
    static constexpr uint64_t MAX_IMAGE_BYTES = 64ULL * 1024 * 1024;
    static constexpr uint32_t SEGMENT_TIMEOUT_SECONDS = 30;
    static constexpr uint32_t LAST_SEGMENT_TIMEOUT_SECONDS = 60;
    static constexpr uint32_t ACTIVATE_DELAY_MILLISECONDS = 100;

  private:
    struct Image
    {
        alignedBuffer bytes;
        uint32_t size = 0; // bytes of the file; the buffer holds zeros up to the next 512 bytes
    };
    // False with the reason when the file cannot be taken as an image.
    bool readImage(Image& image, QString& error);
    // The segments and the remainder; the finishing code, with the event text of a failure.
    // False when the operation already ended (cancel, terminate, a failed first segment).
    bool sendSegmented(const Image& image, eFirmwareDownloadMode mode, eReturnValues& result, std::string& text);
    void finish(eReturnValues result, const std::string& text);
    bool stopBeforeSending();
    bool deferredRefused();

    QString filePath;
};
