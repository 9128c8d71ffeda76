/*
 * Turns operation codes, statuses and failure codes into display text. Each lookup checks its code
 * against the range of a static table, takes the English entry or a fallback, and hands it to the
 * private text function, which returns it as it is or looks up its translation. The tables are
 * indexed by enum value, so their order must follow the enums. Registering the types is a separate
 * step that has to come before they are sent through a queued connection.
 */
#pragma once
// The English names of operations, statuses and failures, and their translations. The class is
// never instantiated: it exists for its name, the translation context of every one of these texts.
#include "constants.h"
#include "return_codes.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QObject>
#include <QString>

// Needed by qRegisterMetaType below. It must stand at global scope and once per type, since a
// second declaration in another header would redefine the same template specialisation.
Q_DECLARE_METATYPE(OperationCode)
Q_DECLARE_METATYPE(OperationStatus)
Q_DECLARE_METATYPE(eReturnValues)

class OperationInformation : public QObject
{
    Q_OBJECT

  public:
    OperationInformation() = delete;

    // "None" for OP_NONE and every value outside 0 to 17.
    static QString getOperationName(OperationCode code, bool translate)
    {
        // The code is the index, so a new operation takes the same place here as in the enum. One
        // entry too many does not compile, but one too few leaves a null pointer at the end. The
        // macro yields the plain literal and marks it for the translation tools, so the table
        // stays English and the language is picked at each call.
        static const char* const names[OP_NONE] = {
            QT_TRANSLATE_NOOP("OperationInformation", "Firmware Update"),
            QT_TRANSLATE_NOOP("OperationInformation", "Fix All Short"),
            QT_TRANSLATE_NOOP("OperationInformation", "Fix All Long"),
            QT_TRANSLATE_NOOP("OperationInformation", "Format"),
            QT_TRANSLATE_NOOP("OperationInformation", "Instant Secure Erase"),
            QT_TRANSLATE_NOOP("OperationInformation", "Long Generic Test"),
            QT_TRANSLATE_NOOP("OperationInformation", "Long Self Test"),
            QT_TRANSLATE_NOOP("OperationInformation", "Sanitize Crypto Erase"),
            QT_TRANSLATE_NOOP("OperationInformation", "Sanitize Overwrite"),
            QT_TRANSLATE_NOOP("OperationInformation", "Set Max LBA"),
            QT_TRANSLATE_NOOP("OperationInformation", "Short Generic Test"),
            QT_TRANSLATE_NOOP("OperationInformation", "Short Self Test"),
            QT_TRANSLATE_NOOP("OperationInformation", "Simple Overwrite"),
            QT_TRANSLATE_NOOP("OperationInformation", "Spin Down"),
            QT_TRANSLATE_NOOP("OperationInformation", "Tunable Capacity"),
            QT_TRANSLATE_NOOP("OperationInformation", "Two Minute Test"),
            QT_TRANSLATE_NOOP("OperationInformation", "Write Same Erase"),
            QT_TRANSLATE_NOOP("OperationInformation", "Sanitize Block Erase"),
        };
        const bool valid = code >= OP_FIRMWARE_UPDATE && code < OP_NONE;
        return text(valid ? names[code] : QT_TRANSLATE_NOOP("OperationInformation", "None"), translate);
    }

    // "" for success, a fixed text for the application's codes 37 to 52, else "Failure <code>"
    // (the completed text is what gets translated).
    static QString getFailureDescription(int code, bool translate)
    {
        // Entry 0 belongs to FAILURE_BOOT_DRIVE: code 39 gives 39 - 37 = 2, "Multiple drives
        // selected for operation".
        static const char* const texts[] = {
            QT_TRANSLATE_NOOP("OperationInformation", "Selected drive is boot drive"),
            QT_TRANSLATE_NOOP("OperationInformation", "Partial log extracted"),
            QT_TRANSLATE_NOOP("OperationInformation", "Multiple drives selected for operation"),
            QT_TRANSLATE_NOOP("OperationInformation", "Operation not supported by drive"),
            QT_TRANSLATE_NOOP("OperationInformation", "Tool cannot process this operation"),
            QT_TRANSLATE_NOOP("OperationInformation", "Operation already in progress"),
            QT_TRANSLATE_NOOP("OperationInformation", "Operation aborted as tool has been closed"),
            QT_TRANSLATE_NOOP("OperationInformation", "Invalid parameters for operation"),
            QT_TRANSLATE_NOOP("OperationInformation", "Read LBA error count exceeded"),
            QT_TRANSLATE_NOOP("OperationInformation", "Repair LBA count exceeded"),
            QT_TRANSLATE_NOOP("OperationInformation", "Repair LBA failed"),
            QT_TRANSLATE_NOOP("OperationInformation", "DST aborted"),
            QT_TRANSLATE_NOOP("OperationInformation", "DST not started"),
            QT_TRANSLATE_NOOP("OperationInformation", "DST failed"),
            QT_TRANSLATE_NOOP("OperationInformation", "No valid error LBA found"),
            QT_TRANSLATE_NOOP("OperationInformation", "Invalid file"),
        };
        // 52 - 37 + 1 = 16 entries. This catches a missing or extra text, but not two in the wrong
        // order.
        static_assert(sizeof(texts) / sizeof(texts[0]) == FAILURE_INVALID_FILE - FAILURE_BOOT_DRIVE + 1,
                      "one text per application failure code");
        // Tested first, as success would otherwise fall through to the numbered failure text.
        if (code == SUCCESS)
        {
            return QString();
        }
        if (code >= FAILURE_BOOT_DRIVE && code <= FAILURE_INVALID_FILE)
        {
            return text(texts[code - FAILURE_BOOT_DRIVE], translate);
        }
        // A code of 5 gives "Failure 5". The temporary UTF-8 bytes live until the end of this
        // statement, and text has built its own QString by then.
        return text(QStringLiteral("Failure %1").arg(code).toUtf8().constData(), translate);
    }

    // "Unknown" for every value other than 1 to 7.
    static QString getOperationStatusName(OperationStatus status, bool translate)
    {
        // Entry 0 is status 1. Statuses 4 and 7 both read "Failed", so a status cannot be
        // recovered from its name.
        static const char* const names[] = {
            QT_TRANSLATE_NOOP("OperationInformation", "Failed To Start"),
            QT_TRANSLATE_NOOP("OperationInformation", "Started"),
            QT_TRANSLATE_NOOP("OperationInformation", "Aborted"),
            QT_TRANSLATE_NOOP("OperationInformation", "Failed"),
            QT_TRANSLATE_NOOP("OperationInformation", "Passed"),
            QT_TRANSLATE_NOOP("OperationInformation", "Cancelled"),
            QT_TRANSLATE_NOOP("OperationInformation", "Failed"),
        };
        const bool valid = status >= OP_STATUS_FAILED_TO_START && status <= OP_STATUS_DRIVE_FAILED;
        return text(valid ? names[status - OP_STATUS_FAILED_TO_START]
                          : QT_TRANSLATE_NOOP("OperationInformation", "Unknown"),
                    translate);
    }

    // Lets the three types travel in queued signals between operation threads and the GUI thread.
    static void registerMetaTypes()
    {
        // The names must match the way signals spell the types, because a queued connection can
        // look them up by name.
        qRegisterMetaType<OperationCode>("OperationCode");
        qRegisterMetaType<OperationStatus>("OperationStatus");
        qRegisterMetaType<eReturnValues>("eReturnValues");
    }

  private:
    static QString text(const char* english, bool translate)
    {
        // The context must equal the one in the QT_TRANSLATE_NOOP entries; when no translation is
        // found, Qt returns the English text.
        return translate ? QCoreApplication::translate("OperationInformation", english) : QString::fromUtf8(english);
    }
};
