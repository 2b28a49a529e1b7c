#pragma once

#include <string>

// A table of texts by index in both languages, read once from a property
// list of the app package: a dictionary of "ja" and "en" arrays of strings.
// A missing file, a wrong shape or an index out of range gives "".
class MessageTable {
public:
    explicit MessageTable(const char* fileName) : _fileName(fileName) {}

    std::string text(int index) const;  // in the app language
    std::string textJa(int index) const { return _text("ja", index); }
    std::string textEn(int index) const { return _text("en", index); }

    static bool isJapanese();

private:
    std::string _text(const char* language, int index) const;

    const char* _fileName;
};
