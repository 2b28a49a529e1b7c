#pragma once

// The fixed user-facing texts by message id, in the app language.
// "|" in a text marks a line break that the message dialog turns into a new
// line; a few texts hold real newlines instead. Texts with printf placeholders
// ("%d", "%s", "%@", "%0.2f") are format strings that the caller fills; server
// and push texts never pass through here.
class Language {
public:
    // Message ids run from 1 to LANGUAGES.
    static constexpr int LANGUAGES = 113;

    // The text of `id` in the app language; "" for an id without text and for
    // any id outside 1..LANGUAGES. Plain texts live for the whole process.
    // Ids 105 and 106 come back filled with today's like and friend-deletion
    // maximum (0 while the model holds none); their text lives in a buffer of
    // its own per id that the next call of the same id overwrites, so a caller
    // that keeps it copies it.
    static const char* lan(int id);

    // "ja" when the app language is Japanese, "en" otherwise (page addresses).
    static const char* lanIdentifier();

    Language() = delete;
};
