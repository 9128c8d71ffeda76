#pragma once
// The process-wide store of the application's settings: the trace settings (read once from the
// optional "debugconfig.xml") and the user's settings, kept in ".drevconfig.xml" in the working
// directory, which is rewritten whole whenever a setting changes.
#include <QDomDocument>
#include <QMetaType>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

enum ThemeType : int32_t
{
    THEME_GREEN = 0,
    THEME_ORANGE = 1,
    THEME_NOTSET = 2, // the first-run pages are shown while no theme is chosen
};
Q_DECLARE_METATYPE(ThemeType)

// The group of settings that one rewrite records.
enum ConfigType : int32_t
{
    CONFIG_THEME = 1,    // THEME and DISABLESWITCHTHEME
    CONFIG_LANGUAGE = 2, // LANGUAGE
    CONFIG_POLLING = 3,  // EVENTPOLL, SMARTPOLL, EVENTPOLLINTERVAL, SMARTPOLLINTERVAL
};

class DrevConfig
{
  public:
    // 0 when the store exists afterwards (also when it existed before), 7 when it cannot be made.
    static int initializeObject();
    static void deInitializeObject();
    static DrevConfig* getInstance();

    // The getters below, and the setters, need the store to exist (getLogLevel excepted).
    static std::string getTraceFileName();
    static std::string getBackupTraceFileName();
    static int32_t getLogLevel(); // 2 while no store exists
    static int32_t getSizeInMB();
    static ThemeType getTheme();
    static std::string getLanguage();
    static uint8_t getDisableSwitchTheme();

    static uint8_t getEventPolling();
    static uint8_t getSMARTPolling();
    static uint8_t getEventPollingInterval();
    static uint8_t getSMARTPollingInterval();

    // Each setter keeps the new values and rewrites ".drevconfig.xml"; false when the file could
    // not be rewritten (the values then live in memory only), so that the caller can warn.
    static bool setTheme(ThemeType theme, bool disableSwitchTheme);
    static bool setLanguage(std::string locale);
    static bool setPollingSettings(uint8_t eventPoll, uint8_t smartPoll, uint8_t eventPollInterval,
                                   uint8_t smartPollInterval);

    static void readConfigFromFile();
    // Records one group in the document and saves it; false when the file was not replaced.
    static bool writeConfigToFile(ConfigType group);

  private:
    DrevConfig();
    DrevConfig(const DrevConfig&) = delete;
    DrevConfig& operator=(const DrevConfig&) = delete;

    static uint8_t lockedPollingValue(uint8_t DrevConfig::*member);
    void readTraceSettings();
    void readUserSettings();
    void buildConfigDocument();
    bool saveConfigDocument() const;

    std::string traceFileName_;
    std::string backupTraceFileName_;
    int32_t traceLevel_;
    int32_t sizeInMB_;
    ThemeType theme_;
    std::string language_;
    uint8_t disableSwitchTheme_;
    uint8_t eventPoll_;
    uint8_t smartPoll_;
    uint8_t eventPollInterval_;
    uint8_t smartPollInterval_;
    QDomDocument configDocument_;
    QDomDocument traceDocument_;
    mutable std::mutex pollingMutex_;

    // Atomic so that a trace call on another thread sees the store or null, never a torn pointer.
    static std::atomic<DrevConfig*> instance_;
};
