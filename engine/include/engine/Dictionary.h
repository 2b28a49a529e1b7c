#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Array;
class String;

// Objects under text keys or under integer keys (one kind per dictionary:
// the first key decides, keys of the other kind are refused). Holds one
// reference to each value; replacing or removing a value releases it.
// Keys keep the order in which they were first set.
class Dictionary : public Ref {
public:
    enum class KeyType { NONE, STRING, INTEGER };

    struct Entry {
        std::string stringKey;
        std::intptr_t intKey;
        Ref* object;
    };

    static Dictionary* create();
    // A new dictionary holding the same keys and values.
    static Dictionary* createWithDictionary(const Dictionary* other);

    Dictionary() = default;
    ~Dictionary() override;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // Null values are refused.
    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, std::intptr_t key);
    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(std::intptr_t key) const;
    // The string under the key, or an empty string when the key is missing
    // or holds something else.
    const String* valueForKey(const std::string& key) const;
    const String* valueForKey(std::intptr_t key) const;

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(std::intptr_t key);
    void removeAllObjects();

    unsigned count() const { return static_cast<unsigned>(_entries.size()); }
    KeyType getKeyType() const { return _keyType; }
    // The keys as engine strings or integers, in order; autoreleased.
    Array* allKeys() const;
    // The keys whose value is identical to `object`.
    Array* allKeysForObject(const Ref* object) const;

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    bool acceptKeyType(KeyType type);
    void storeAt(std::size_t index, Ref* object);
    void eraseAt(std::size_t index);
    Array* keysWhere(const Ref* object, bool all) const;

    KeyType _keyType = KeyType::NONE;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _stringIndex;
    std::unordered_map<std::intptr_t, std::size_t> _intIndex;
};

}  // namespace engine
