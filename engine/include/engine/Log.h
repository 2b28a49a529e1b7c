#pragma once

#include <string>
#include <vector>

namespace engine {

// Priorities of the platform log.
enum LogPriority {
    LOG_VERBOSE = 2,
    LOG_DEBUG = 3,
    LOG_INFO = 4,
    LOG_WARN = 5,
    LOG_ERROR = 6,
};

struct LogLine {
    int priority;
    std::string tag;
    std::string text;
};

// Writes one formatted line to the platform log (standard error here).
void platformLog(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// While alive, every log line is also kept, so tests can read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return _lines; }
    bool contains(const std::string& tag, const std::string& text) const;
    void clear() { _lines.clear(); }

private:
    friend void platformLog(int, const char*, const char*, ...);
    std::vector<LogLine> _lines;
    LogCapture* _previous;
};

}  // namespace engine
