#pragma once

// One message of the text table, in both languages.
struct LanguageText {
    int id;
    const char* english;
    const char* japanese;
};

// The entry of message `id`, or null outside 1..Language::LANGUAGES. The
// texts are the stored ones: ids 105 and 106 still carry their "%d".
const LanguageText* findLanguageText(int id);
