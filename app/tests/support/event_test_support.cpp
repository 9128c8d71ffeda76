// Shared pieces of the event tests.
#include "event_test_support.h"

#include "drevconfig.h"
#include "registerevent.h"

#include <cstring>
#include <queue>

TracedWorkingDir::TracedWorkingDir()
{
    // dir_ is built before this body runs, so the store starts in the new directory.
    DrevConfig::initializeObject();
}

TracedWorkingDir::~TracedWorkingDir()
{
    // The store ends while its directory is still the current one; dir_ is destroyed after this
    // body.
    DrevConfig::deInitializeObject();
}

QByteArray TracedWorkingDir::trace() const
{
    return read_Whole_File(file(QStringLiteral("drevdebug.txt")));
}

EventRegisterScope::EventRegisterScope()
{
    DrevConfig::initializeObject();
    // The register comes after the store that its tracing needs, and the destructor takes them
    // down in the opposite order.
    RegisterEvent::initializeObject();
}

EventRegisterScope::~EventRegisterScope()
{
    RegisterEvent::deInitializeObject();
    DrevConfig::deInitializeObject();
}

QByteArray EventRegisterScope::trace() const
{
    return read_Whole_File(file(QStringLiteral("drevdebug.txt")));
}

void put_U8(QByteArray& image, int offset, uint8_t value)
{
    image[offset] = static_cast<char>(value);
}

void put_U16(QByteArray& image, int offset, uint16_t value)
{
    // The low byte goes first whatever the host's byte order: 0x1234 at offset 10 puts 0x34 at 10
    // and 0x12 at 11.
    for (int i = 0; i < 2; ++i)
        image[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put_U32(QByteArray& image, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        image[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put_Double(QByteArray& image, int offset, double value)
{
    uint64_t bits = 0;
    // Copies the bit pattern rather than converting the number: 1.0 is 0x3FF0000000000000, written
    // as six zero bytes, then 0xF0 and 0x3F.
    std::memcpy(&bits, &value, sizeof(bits));
    for (int i = 0; i < 8; ++i)
        image[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void put_Text(QByteArray& image, int offset, const QByteArray& text)
{
    // Only the bytes of the text are overwritten; no terminator or padding is added, so what
    // followed in the field stays.
    image.replace(offset, text.size(), text);
}

uint32_t get_U32(const QByteArray& image, int offset)
{
    uint32_t value = 0;
    // Starts at the highest byte: 78 56 34 12 gives 0x12345678. The cast to uint8_t keeps a byte
    // of 0x80 or more from being sign-extended over the others.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(image.at(offset + i));
    return value;
}

uint16_t get_U16(const QByteArray& image, int offset)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(image.at(offset)) |
                                 (static_cast<uint8_t>(image.at(offset + 1)) << 8));
}

QByteArray get_Text(const QByteArray& image, int offset, int width)
{
    const QByteArray field = image.mid(offset, width);
    const int end = field.indexOf('\0');
    // A field filled to its full width has no zero byte and is returned whole.
    return end < 0 ? field : field.left(end);
}

std::vector<_tEventInfo> drain_Queue()
{
    std::queue<_tEventInfo> queued;
    RegisterEvent::getEvents(queued);
    std::vector<_tEventInfo> events;
    while (!queued.empty())
    {
        events.push_back(queued.front());
        queued.pop();
    }
    return events;
}
