#pragma once
// The image downloader against the host stand-in's download directories and
// the local HTTPS server standing in for the image server.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Util/AppToolBox.h"
#include "engine/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"
#include "network/ResourceManager.h"
#include "network/ResourceManagerDelegate.h"
#include "network/ServerSettings.h"
#include "support/EmbeddedJvm.h"
#include "support/FrameSteps.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"
#include "support/TestHttpsServer.h"

namespace downloadtest {

namespace fs = std::filesystem;
typedef std::vector<std::string> CallLog;

// Writes every call into the log, with whether the downloader was still busy.
class RecordingResourceDelegate : public ResourceManagerDelegate {
public:
    explicit RecordingResourceDelegate(CallLog& log) : _log(log) {}
    void finishedResourceDownload() override {
        _log.push_back(std::string("finished") + (ResourceManager::shared()->isDownloading() ? " (busy)" : ""));
        ++finishedCount;
        if (whileFinishing) whileFinishing();
    }
    void progress(int remaining) override {
        _log.push_back("progress:" + std::to_string(remaining));
        if (whileProgressing) whileProgressing();
    }

    int finishedCount = 0;
    std::function<void()> whileFinishing;
    std::function<void()> whileProgressing;

private:
    CallLog& _log;
};

// A small but real PNG header followed by bytes, different per name.
inline std::string pictureBytes(const std::string& name) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR picture of " + name;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every name in the directory, sorted; none when it does not exist.
inline std::vector<std::string> filesIn(const fs::path& directory) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(directory, ignored)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class DownloadTest : public testsupport::JvmTest {
protected:
    void SetUp() override {
        testsupport::JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const fs::path data = testsupport::EmbeddedJvm::dataDirectory();
        fishDirectory = data / "download" / "fish";
        itemDirectory = data / "download" / "item";
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath((data / "writable").string());
        manager = ResourceManager::shared();
        manager->setDownloadNo(0);
        manager->setDelegate(&delegate);
        AppToolBox::saveIsHD(true);
    }

    void TearDown() override {
        if (manager) manager->setDelegate(nullptr);
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        ServerSettings::reloadFromEnvironment();
        imageServer.reset();
        engine::UserDefault::destroyInstance();
        testsupport::JvmTest::TearDown();
    }

    // Points the image-server address at a fresh local server.
    void startImageServer() {
        imageServer = std::make_unique<test_support::TestHttpsServer>();
        ASSERT_TRUE(ServerSettings::setImageServerBaseUrl(imageServer->url("/")));
        ServerSettings::setCaBundlePath(imageServer->caBundlePath());
        ServerSettings::applyTo(engine::HttpClient::getInstance());
    }

    // The picture under its path on the image server.
    void servePicture(const std::string& path, const std::string& name) {
        test_support::ServerAnswer answer = test_support::ServerAnswer::json(pictureBytes(name));
        answer.contentType = "image/png";
        imageServer->answer(path, answer);
    }

    // Only item pictures count as present: the fish rows decide what is missing.
    static void itemsPresent() {
        testsupport::HostRecord::answer("NativeCodeDownload.existsItemFile", "true");
    }

    // Steps frames until the download has finished.
    void waitForFinish(int finishes = 1) {
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return delegate.finishedCount >= finishes; }))
            << "log so far: " << ::testing::PrintToString(log);
    }

    CallLog log;
    RecordingResourceDelegate delegate{log};
    ResourceManager* manager = nullptr;
    std::unique_ptr<test_support::TestHttpsServer> imageServer;
    fs::path fishDirectory;
    fs::path itemDirectory;
};

}  // namespace downloadtest
