#pragma once

#include <string>

class SecondMenuNodeDelegate {
public:
    virtual ~SecondMenuNodeDelegate() = default;

    // The topic of `tag` was chosen; `text` is its help text in the app
    // language, empty for a topic that shows a picture.
    virtual void delegate_clickedListButton(const std::string& text, int tag) = 0;
};
