#pragma once

#include <string>

// The help browser's texts, kept in the app package ("help.plist"): a table
// of 44 entries (each list's Japanese texts, then its English ones) and three
// notes in both languages. Read from the file at each look-up; a missing file
// or entry gives an empty text, which the help page shows as its picture.
class HelpTexts {
public:
    static constexpr const char* kFileName = "help.plist";
    static constexpr int kEntryCount = 44;

    static std::string entry(int index);
    static std::string challengeNote(bool japanese);
    static std::string dailyMissionNote(bool japanese);
    static std::string moveItemsNote(bool japanese);

    HelpTexts() = delete;

private:
    static std::string note(const char* key, bool japanese);
};
