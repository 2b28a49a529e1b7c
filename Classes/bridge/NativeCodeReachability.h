#pragma once

#include <cstdint>
#include <string>

namespace dovunative {

// Network reachability as the host's monitor sees it.
class NativeCodeReachability {
public:
    static void startLogging();
    static bool isOnline();
    static bool isReady();
};

}  // namespace dovunative
