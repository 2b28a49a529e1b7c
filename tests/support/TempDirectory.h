#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A new empty directory under the system's temporary folder, named
// "<prefix>-XXXXXX"; an empty text when it cannot be made.
inline std::string makeTempDirectory(const std::string& prefix) {
    const std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return std::string();
    return buffer.data();
}

}  // namespace testsupport
