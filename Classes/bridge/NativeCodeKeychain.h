#pragma once

#include <cstdint>
#include <string>

namespace dovunative {

// The host's secure key-value store (account code and account secret).
class NativeCodeKeychain {
public:
    static bool existKey(const std::string& key);
    static std::string selectData(const std::string& key);
    static void saveData(const std::string& value, const std::string& key);
};

}  // namespace dovunative
