#pragma once

#include <gtest/gtest.h>

#include "bridge/GameApp.h"
#include "engine/Ref.h"
#include "model/GameCore.h"

// An application object whose language the test picks, as the launch would.
class LanguageTestApp : public GameApp {
public:
    explicit LanguageTestApp(bool japanese) { _appJapanese = japanese; }
};

// Every test starts and ends without a game core, and ends its frame.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override { GameCore::releaseGameCore(); }
    void TearDown() override {
        GameCore::releaseGameCore();
        engine::AutoreleasePool::getInstance()->clear();
    }
};
