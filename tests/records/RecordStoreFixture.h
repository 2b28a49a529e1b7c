#pragma once
// Every test gets an empty writable directory and a fresh settings store.

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"

class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        _directory = testsupport::makeTempDirectory("coralune-records");
        ASSERT_FALSE(_directory.empty());
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(_directory);
    }

    void TearDown() override {
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }

    // The next use opens the store again from its file, as a new process would.
    static void reopenStore() { engine::UserDefault::destroyInstance(); }

    const std::string& directory() const { return _directory; }

private:
    std::string _directory;
};
