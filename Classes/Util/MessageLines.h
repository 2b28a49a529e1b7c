#pragma once

#include <string>

// A dialog text with its "|" marks turned into line breaks, and the number of
// lines it then has. Counting and replacing are the host's text utilities;
// when a host call fails (the bridge then answers 0 or an empty text) the
// same work is done here, so a board never shows an empty or mis-sized text.
struct MessageLines {
    std::string text;
    int lineCount = 1;

    static MessageLines fromMarkedText(const std::string& markedText);
};
