/*
 * A map of retained objects that remembers the order of insertion. _entries holds the keys and
 * objects in that order, and an index for strings or for integers maps each key to its position
 * there. The first key stored decides which kind the dictionary takes, and the other kind is
 * refused from then on. Each change must keep index and positions in step, which is why eraseAt
 * renumbers what follows.
 */
#include "engine/Dictionary.h"

#include <new>

#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Values.h"

namespace engine {

Dictionary* Dictionary::create() {
    Dictionary* dictionary = new (std::nothrow) Dictionary();
    if (dictionary) dictionary->autorelease();
    return dictionary;
}

Dictionary* Dictionary::createWithDictionary(const Dictionary* other) {
    Dictionary* dictionary = create();
    if (!dictionary || !other) return dictionary;
    // Goes through setObject, so the copy keeps the order and shares the objects with its own
    // retain on each.
    for (const Entry& entry : other->_entries) {
        if (other->_keyType == KeyType::STRING) {
            dictionary->setObject(entry.object, entry.stringKey);
        } else {
            dictionary->setObject(entry.object, entry.intKey);
        }
    }
    return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

bool Dictionary::acceptKeyType(KeyType type) {
    // Neither eraseAt nor removeAllObjects resets the kind, so an emptied dictionary still refuses
    // the other one.
    if (_keyType == KeyType::NONE) _keyType = type;
    if (_keyType == type) return true;
    platformLog(LOG_WARN, "engine", "dictionary: key of the other kind refused");
    return false;
}

void Dictionary::storeAt(std::size_t index, Ref* object) {
    // Retained before the old object is released, because both may be the same one.
    object->retain();
    Ref* old = _entries[index].object;
    _entries[index].object = object;
    old->release();
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object || !acceptKeyType(KeyType::STRING)) return;
    auto it = _stringIndex.find(key);
    if (it != _stringIndex.end()) {
        // Replacing a value leaves the key at its old place in the order.
        storeAt(it->second, object);
        return;
    }
    object->retain();
    // The size before the push is the position the new entry is about to get.
    _stringIndex.emplace(key, _entries.size());
    _entries.push_back(Entry{key, 0, object});
}

void Dictionary::setObject(Ref* object, std::intptr_t key) {
    if (!object || !acceptKeyType(KeyType::INTEGER)) return;
    auto it = _intIndex.find(key);
    if (it != _intIndex.end()) {
        storeAt(it->second, object);
        return;
    }
    object->retain();
    _intIndex.emplace(key, _entries.size());
    _entries.push_back(Entry{std::string(), key, object});
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = _stringIndex.find(key);
    return it == _stringIndex.end() ? nullptr : _entries[it->second].object;
}

Ref* Dictionary::objectForKey(std::intptr_t key) const {
    auto it = _intIndex.find(key);
    return it == _intIndex.end() ? nullptr : _entries[it->second].object;
}

const String* Dictionary::valueForKey(const std::string& key) const {
    // A missing key yields null, which the cast passes through, so it ends like a value of another
    // type: with a new empty string that is not stored here.
    if (const auto* string = dynamic_cast<const String*>(objectForKey(key))) return string;
    return String::create(std::string());
}

const String* Dictionary::valueForKey(std::intptr_t key) const {
    if (const auto* string = dynamic_cast<const String*>(objectForKey(key))) return string;
    return String::create(std::string());
}

void Dictionary::eraseAt(std::size_t index) {
    Ref* object = _entries[index].object;
    // The index entry goes first, while the key can still be read from _entries.
    if (_keyType == KeyType::STRING) {
        _stringIndex.erase(_entries[index].stringKey);
    } else {
        _intIndex.erase(_entries[index].intKey);
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Everything behind the gap has moved down by one: after erasing the first of A, B and C, B is
    // renumbered to 0 and C to 1. Removal therefore costs time in proportion to the entries that
    // follow.
    for (std::size_t i = index; i < _entries.size(); ++i) {
        if (_keyType == KeyType::STRING) {
            _stringIndex[_entries[i].stringKey] = i;
        } else {
            _intIndex[_entries[i].intKey] = i;
        }
    }
    // Last: the value's destructor may look at this dictionary.
    object->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = _stringIndex.find(key);
    // The position is passed by value, so eraseAt may erase the index entry that `it` points to.
    if (it != _stringIndex.end()) eraseAt(it->second);
}

void Dictionary::removeObjectForKey(std::intptr_t key) {
    auto it = _intIndex.find(key);
    if (it != _intIndex.end()) eraseAt(it->second);
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> entries;
    // The entries move to a local list first, so a destructor run by a release below finds this
    // dictionary already empty.
    entries.swap(_entries);
    _stringIndex.clear();
    _intIndex.clear();
    for (Entry& entry : entries) entry.object->release();
}

// Wraps the keys in String or Integer objects, in order of insertion. Unless `all` is set, only
// entries holding this very object count, compared by pointer.
Array* Dictionary::keysWhere(const Ref* object, bool all) const {
    Array* keys = Array::createWithCapacity(count());
    for (const Entry& entry : _entries) {
        if (!all && entry.object != object) continue;
        if (_keyType == KeyType::STRING) {
            keys->addObject(String::create(entry.stringKey));
        } else {
            keys->addObject(Integer::create(static_cast<int>(entry.intKey)));
        }
    }
    return keys;
}

Array* Dictionary::allKeys() const { return keysWhere(nullptr, true); }

Array* Dictionary::allKeysForObject(const Ref* object) const { return keysWhere(object, false); }

}  // namespace engine
