#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Ref.h"

// The form fields of one server command, in the order they were added: that
// order is the order of the form body. Setting a key again gives it the new
// value and moves it to the end.
class RequestDictionary : public engine::Ref {
public:
    // A new dictionary, autoreleased, holding the fields every command
    // carries: "page" (the command name), "platform_type", "app_version",
    // "os_version", then "member_id" and "code" when the player has them.
    static RequestDictionary* create(const std::string& page);

    RequestDictionary() = default;

    void setObject(const std::string& value, const std::string& key);
    // The value of `key`, or null.
    const std::string* objectForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    std::vector<std::string> allKeys() const;
    std::size_t count() const { return _entries.size(); }

    // "key=value&key=value...": keys written as they are, values
    // percent-encoded; empty without any key.
    std::string convertRequestData() const;

private:
    typedef std::list<std::pair<std::string, std::string>> Entries;
    Entries _entries;
    std::unordered_map<std::string, Entries::iterator> _index;
};
