/*
 * Formats log lines and writes them to stderr or, while a LogCapture exists, adds them to the
 * newest capture instead. Captures nest by remembering the one before them, so they must be
 * destroyed in the reverse order of their creation.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;

const char* priorityLetter(int priority) {
    switch (priority) {
        case LOG_VERBOSE: return "V";
        case LOG_DEBUG: return "D";
        case LOG_INFO: return "I";
        case LOG_WARN: return "W";
        case LOG_ERROR: return "E";
        default: return "?";
    }
}
}  // namespace

void platformLog(int priority, const char* tag, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Text beyond 1023 characters is cut off, leaving room for the closing null.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (!tag) tag = "";
    if (g_capture) {
        g_capture->_lines.push_back(LogLine{priority, tag, buffer});
        return;
    }
    std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(priority), tag, buffer);
}

LogCapture::LogCapture() : _previous(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = _previous; }

bool LogCapture::contains(const std::string& tag, const std::string& text) const {
    for (const LogLine& line : _lines) {
        // The tag must match in full, while the text may stand anywhere in the line.
        if (line.tag == tag && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
