#pragma once

#include <cstdint>
#include <string>

namespace dovunative {

// The host's download directories for sprite-sheet pictures.
class NativeCodeDownload {
public:
    static bool existsFile(const std::string& fileName);
    static std::string getSavePath();
    static bool enabledSDCard();
    static bool createResourceDownloadDir();
    static bool existsItemFile(const std::string& fileName);
    static std::string getItemSavePath();
};

}  // namespace dovunative
