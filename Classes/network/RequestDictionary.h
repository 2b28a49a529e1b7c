#pragma once

#include <string>

#include "engine/Dictionary.h"
#include "engine/String.h"

// The form fields of one server command: text keys and engine-string values,
// in the order they were added, which is the order of the form body. Setting
// a key again with another value gives it that value and moves it to the end.
class RequestDictionary : public engine::Dictionary {
public:
    // A new dictionary, autoreleased, holding the fields every command
    // carries: "page" (the command name), "platform_type", "app_version",
    // "os_version", then "member_id" and "code" when the player has them.
    static RequestDictionary* create(const std::string& page);

    RequestDictionary() = default;

    // Values are engine strings only; a null value is refused.
    void setObject(engine::String* value, const std::string& key);
    void setObject(const std::string& value, const std::string& key);

    // "key=value&key=value...": keys written as they are, values
    // percent-encoded; an autoreleased engine string, null without any key.
    engine::String* convertRequestData() const;
};
