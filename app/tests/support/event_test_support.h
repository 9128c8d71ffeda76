#pragma once
// Shared pieces of the event tests: a register (and the store that tracing needs) in a fresh
// working directory, records written byte by byte at their file offsets, and queue helpers.
#include "app_test_files.h"
#include "utils/eventinfo.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// A working directory of its own with the configuration store, so that trace lines land in it.
class TracedWorkingDir
{
  public:
    TracedWorkingDir();
    ~TracedWorkingDir();
    TracedWorkingDir(const TracedWorkingDir&) = delete;
    TracedWorkingDir& operator=(const TracedWorkingDir&) = delete;
    QString file(const QString& name) const { return dir_.file(name); }
    QByteArray trace() const;

  private:
    TempWorkingDir dir_;
};

// A working directory of its own with the configuration store and the event register in it.
class EventRegisterScope
{
  public:
    EventRegisterScope();
    ~EventRegisterScope();
    EventRegisterScope(const EventRegisterScope&) = delete;
    EventRegisterScope& operator=(const EventRegisterScope&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString file(const QString& name) const { return dir_.file(name); }
    // The lines traced so far.
    QByteArray trace() const;

  private:
    TempWorkingDir dir_;
};

// Little-endian writers into a record image.
void put_U8(QByteArray& image, int offset, uint8_t value);
void put_U16(QByteArray& image, int offset, uint16_t value);
void put_U32(QByteArray& image, int offset, uint32_t value);
void put_Double(QByteArray& image, int offset, double value);
void put_Text(QByteArray& image, int offset, const QByteArray& text);
uint32_t get_U32(const QByteArray& image, int offset);
uint16_t get_U16(const QByteArray& image, int offset);
QByteArray get_Text(const QByteArray& image, int offset, int width);

// Everything the register has queued, translated, oldest first.
std::vector<_tEventInfo> drain_Queue();

// The text of a fixed record field.
template <size_t N>
QString field_Text(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(text_Field_Length(field)));
}
