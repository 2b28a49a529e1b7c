#include "Util/MessageLines.h"

#include <algorithm>

#include "bridge/NativeCodeLauncher.h"

namespace {

constexpr char kLineMark = '|';
constexpr char kNewline = '\n';

long countChar(const std::string& text, char c) { return std::count(text.begin(), text.end(), c); }

}  // namespace

MessageLines MessageLines::fromMarkedText(const std::string& markedText) {
    const std::string mark(1, kLineMark);
    const std::string newline(1, kNewline);
    int marks = dovunative::NativeCodeLauncher::stringFindCount(markedText, mark);
    std::string text = dovunative::NativeCodeLauncher::stringReplace(markedText, mark, newline);

    // Replacing never empties a text that had characters: an empty answer is a failed call.
    if (text.empty() && !markedText.empty()) {
        text = markedText;
        std::replace(text.begin(), text.end(), kLineMark, kNewline);
    }
    // Each mark became one newline; a count that disagrees (0 from a failed call) is recounted.
    if (marks != countChar(text, kNewline) - countChar(markedText, kNewline)) {
        marks = static_cast<int>(countChar(markedText, kLineMark));
    }

    MessageLines lines;
    lines.text = std::move(text);
    lines.lineCount = marks + 1;
    return lines;
}
