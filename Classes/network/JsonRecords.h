#pragma once

#include <functional>
#include <string>
#include <vector>

#include "network/JsonMap.h"

// Readers of the objects inside an answer without copying them: answers can
// carry many thousands of records, and each aquarium walks all of them.
// The references stay valid as long as the answer they were read from.

// The keys of a numbered list ("fish_%d": a fixed text with one "%d"), made
// without printf: walks make one for every record. `at` gives the key of an
// index, valid until the next call; null when it would be longer than 63
// characters. A pattern without "%d" is its own key at every index.
class NumberedJsonKeys {
public:
    explicit NumberedJsonKeys(const char* pattern);
    const std::string* at(int index);

private:
    bool _numbered = false;
    std::string _key;
    std::size_t _prefix = 0;
    const char* _suffix = "";
};

// The object of a numbered list ("fish_%d", "waterbox_%d") at that index:
// the key made from the pattern (a fixed text with one "%d"); null when the
// key is missing or holds another JSON type.
const JsonMap* findNumberedJsonObject(const JsonMap& map, const char* pattern, int index);

// Walks a numbered list from index 0 while the key of the index is present,
// handing each object to `visit` in order; a value of another type is passed
// over. `visit` returns false to stop early.
void forEachNumberedJsonObject(const JsonMap& map, const char* pattern,
                               const std::function<bool(const JsonMap& object)>& visit);

// The objects `forEachNumberedJsonObject` would visit, in the same order: for
// walking one list several times without looking every key up again.
std::vector<const JsonMap*> numberedJsonObjects(const JsonMap& map, const char* pattern);
