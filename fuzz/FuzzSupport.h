#pragma once
// What every fuzz target shares: an engine reading the repository's app
// package (the fish and item sheets included), a writable directory of its
// own, the platform log kept quiet (the host bridge has no host here and logs
// every call), and the answer parsed the way the server client parses it.
// Each input starts from a new game core with no sheet loaded.

#include <picojson.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Util/WindowUtility.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/GameCore.h"
#include "network/JsonMap.h"
#include "support/TempDirectory.h"

namespace fuzzsupport {

inline engine::LogCapture& quietLog() {
    static engine::LogCapture capture;
    return capture;
}

inline void setUpOnce() {
    quietLog();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackagePath(REPO_SOURCE_DIR "/Resources");
    files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/atlas",
                           "images/common/hd/fish", "images/common/hd/item"});
    const std::string writable = testsupport::makeTempDirectory("coralune-fuzz");
    if (!writable.empty()) files->setWritablePath(writable);
    WindowUtility::calculateDisplayScale(1136.f, 640.f);
}

// The input as the top-level object of an answer; false for anything else,
// as the server client would refuse it.
inline bool parseAnswer(const uint8_t* data, size_t size, JsonMap& answer) {
    const char* begin = reinterpret_cast<const char*>(data);
    picojson::value value;
    std::string reason;
    if (!parseJsonValue(begin, begin + size, value, reason) || !value.is<picojson::object>()) return false;
    answer.swap(value.get<picojson::object>());
    return true;
}

// A fixed answer of the program's own, as a map.
inline JsonMap fixedAnswer(const std::string& text) {
    JsonMap answer;
    parseAnswer(reinterpret_cast<const uint8_t*>(text.data()), text.size(), answer);
    return answer;
}

// Nothing of one input is left for the next: the sheets its fish and items
// loaded go too, so that memory stays flat.
inline void endInput() {
    GameCore::releaseGameCore();
    engine::AutoreleasePool::getInstance()->clear();
    FishSpriteFrameManager::sharedInstance()->reset();
    ItemSpriteFrameManager::sharedInstance()->reset();
    quietLog().clear();
}

}  // namespace fuzzsupport

// One target per file: each defines what one input does with the answer.
#define CORALUNE_FUZZ_TARGET                                                 \
    static void fuzzOne(const uint8_t* data, size_t size);                   \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                     \
        fuzzsupport::setUpOnce();                                            \
        return 0;                                                            \
    }                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        fuzzOne(data, size);                                                 \
        fuzzsupport::endInput();                                             \
        return 0;                                                            \
    }                                                                        \
    static void fuzzOne(const uint8_t* data, size_t size)
