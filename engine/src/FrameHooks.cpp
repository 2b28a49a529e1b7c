#include "engine/FrameHooks.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<FrameHook>& hooks() {
    static std::vector<FrameHook> list;
    return list;
}
}  // namespace

void addFrameHook(FrameHook hook) {
    auto& list = hooks();
    if (hook && std::find(list.begin(), list.end(), hook) == list.end()) list.push_back(hook);
}

void removeFrameHook(FrameHook hook) {
    auto& list = hooks();
    list.erase(std::remove(list.begin(), list.end(), hook), list.end());
}

void runFrameHooks() {
    // A hook may add or remove hooks; run over a copy.
    std::vector<FrameHook> snapshot = hooks();
    for (FrameHook hook : snapshot) hook();
}

}  // namespace engine
