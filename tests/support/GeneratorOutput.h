#pragma once
// Runs a generator of the repository into a fresh folder and checks that the
// files it writes under plists/ are the committed ones under Resources/plists/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace testsupport {

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `script` is relative to the repository; the generator takes the output folder as its argument.
inline void expectGeneratorReproduces(const std::string& script, std::initializer_list<const char*> files) {
    namespace fs = std::filesystem;
    const fs::path repo = REPO_SOURCE_DIR;
    const fs::path out = fs::temp_directory_path() / ("coralune-generated-" + std::to_string(::getpid()));
    fs::create_directories(out / "plists");
    const std::string command =
        std::string(PYTHON3_EXECUTABLE) + " '" + (repo / script).string() + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string generated = readWholeFile(out / "plists" / file);
        EXPECT_FALSE(generated.empty());
        EXPECT_EQ(generated, readWholeFile(repo / "Resources/plists" / file));
    }
    fs::remove_all(out);
}

}  // namespace testsupport
