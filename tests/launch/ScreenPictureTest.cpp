// The desktop host's picture of the launch's first screen: the running scene and the notification node at the
// design resolution, written as a PNG where the host asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "engine/draw/LayerColor.h"
#include "support/PngPicture.h"

extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_savePicture(JNIEnv*, jclass, jstring);

namespace {

bool savePicture(JNIEnv* env, const std::string& path) {
    jstring text = env->NewStringUTF(path.c_str());
    const bool saved = Java_jp_dovu_desktop_LibraryProbe_savePicture(env, nullptr, text) == JNI_TRUE;
    env->DeleteLocalRef(text);
    return saved;
}

TEST_F(LaunchTest, ThePictureOfTheFirstScreenIsWrittenAtTheDesignResolution) {
    launch(1280, 800);
    // A marker over the scene, as the notification node is drawn over every scene.
    engine::LayerColor* marker = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 10.f, 10.f);
    engine::Director::getInstance()->setNotificationNode(marker);

    const std::string path = writable() + "frame_0001_scene.png";
    ASSERT_TRUE(savePicture(env(), path));
    testsupport::PngPicture picture;
    ASSERT_TRUE(testsupport::readPngPicture(path, &picture));
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(picture.width, static_cast<int>(design.width));
    EXPECT_EQ(picture.height, static_cast<int>(design.height));
    // The marker's lower-left corner is the picture's bottom-left.
    const std::size_t bottomLeft = static_cast<std::size_t>(picture.height - 5) * picture.width * 4 + 5 * 4;
    EXPECT_EQ(picture.rgba[bottomLeft], 255);
    EXPECT_EQ(picture.rgba[bottomLeft + 1], 0);
    EXPECT_EQ(picture.rgba[bottomLeft + 3], 255);

    EXPECT_FALSE(savePicture(env(), writable() + "frame_0001_scene.gif"));
    EXPECT_FALSE(savePicture(env(), writable() + "missing/frame_0001_scene.png"));
    EXPECT_FALSE(std::filesystem::exists(writable() + "frame_0001_scene.gif"));
}

}  // namespace
