#pragma once
// The English texts that the event generators store and the name tables they share with the
// translation of stored events (context "RegisterEvent").
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr const char* EVENT_CONTEXT = "RegisterEvent";

const char* power_State_Name(int32_t state);
const char* power_State_Explanation(int32_t newState);
const char* security_State_Text(int32_t state);
// "Device security state has changed to SECn." for the new state.
const char* security_State_Description(int32_t newState);
const char* apm_Level_Text(uint32_t level);

struct SmartEventTexts
{
    const char* description;
    const char* longDescription;
    const char* recommendedAction; // null: none
};
// For every overall status but good.
SmartEventTexts smart_Event_Texts(int32_t overallStatus);

extern const char* const SECURITY_LONG_FORMAT;
extern const char* const SECURITY_LOCKED_ADVICE;
extern const char* const COUNTER_EXCEEDED_DESCRIPTION;
extern const char* const COUNTER_EXCEEDED_LONG;
extern const char* const COUNTER_EXCEEDED_ADVICE;
extern const char* const COUNTER_RESET_DESCRIPTION;
extern const char* const COUNTER_RESET_LONG;
extern const char* const APM_DISABLED_DESCRIPTION;
extern const char* const APM_ENABLED_DESCRIPTION;
extern const char* const DEVICE_ADDED_DESCRIPTION;
extern const char* const DEVICE_REMOVED_DESCRIPTION;
// Phrases that only the translation puts together.
extern const char* const PHRASE_POWER_CHANGED;
extern const char* const PHRASE_SECURITY_CHANGED;
extern const char* const PHRASE_FROM;
extern const char* const PHRASE_CURRENT_APM_LEVEL;
extern const char* const PHRASE_APM_LEVEL_CHANGED;

// The text in the context "RegisterEvent" (the English text when it has no translation).
QString event_Tr(const char* english);

// The length of at most `limit` bytes of UTF-8 text that ends on a whole character.
size_t utf8_Cut_Length(const char* text, size_t length, size_t limit);

// Stores UTF-8 text in a fixed field: cut to the field less one byte, never inside a character;
// the rest of the field zero.
template <size_t N>
void store_Utf8(char (&field)[N], const char* text, size_t length)
{
    std::memset(field, 0, N);
    if (text != nullptr)
        std::memcpy(field, text, utf8_Cut_Length(text, length, N - 1));
}
template <size_t N>
void store_Utf8(char (&field)[N], const char* text)
{
    store_Utf8(field, text, text != nullptr ? std::strlen(text) : 0);
}
template <size_t N>
void store_Utf8(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    store_Utf8(field, bytes.constData(), static_cast<size_t>(bytes.size()));
}
