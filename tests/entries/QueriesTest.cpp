// The host's questions: the window size in design units, the aspect ratio, whether the drawing view exists, and
// message texts by id in the app language.
#include <climits>

#include "EntriesFixture.h"

namespace entriestest {
namespace {

using testsupport::HostRecord;

class QueriesTest : public EntryPointTest {};

// The fixture releases the game core but launches nothing, so the entry points must answer without
// a view. callInt and callFloat also return 0 when a method is not found, but that path adds a
// failure of its own and cannot pass for a real answer.
TEST_F(QueriesTest, BeforeTheRendererEntryThereIsNoViewNoSizeAndNoRatio) {
    EXPECT_FALSE(callBoolean("existOpenGLView"));
    EXPECT_EQ(callInt("getInAppWindowSizeWidth"), 0);
    EXPECT_EQ(callInt("getInAppWindowSizeHeight"), 0);
    EXPECT_EQ(callFloat("getAspectRatio"), 0.f);
}

TEST_F(QueriesTest, TheViewExistsOnceTheRendererEntryRan) {
    EXPECT_FALSE(callBoolean("existOpenGLView"));
    Java_jp_dovu_engine_EngineRenderer_nativeInit(env(), nullptr, 1920, 1080);
    EXPECT_TRUE(callBoolean("existOpenGLView"));
    Java_jp_dovu_engine_EngineRenderer_nativeRender(env(), nullptr);
    EXPECT_TRUE(callBoolean("existOpenGLView"));
}

// The ratio is height over width, 1080 / 1920 = 0.5625, and does not depend on the art size. The
// design size does: the same 1920 x 1080 surface gives 1136 x 640 on OS 14.0 and half of that, 568
// x 320, on 10.0.
TEST_F(QueriesTest, WindowSizeInDesignUnitsAndAspectRatioOfTheSurface) {
    struct Case {
        int width, height;
        const char* osVersion;  // from 14 on HD art
        int designWidth, designHeight;
        float aspectRatio;
    };
    const Case cases[] = {
        {1920, 1080, "14.0", 1136, 640, 0.5625f},
        {1650, 1000, "14.0", 1080, 640, 1000.f / 1650.f},
        {1280, 800, "14.0", 1024, 640, 0.625f},
        {1920, 1080, "10.0", 568, 320, 0.5625f},
        {1024, 768, "10.0", 512, 320, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on OS " << c.osVersion);
        eraseRecords();  // the art size is chosen at the first start only
        // Has to be set before relaunch, which starts the app under it.
        HostRecord::setSetting("coralune.osVersion", c.osVersion);
        relaunch(c.width, c.height);
        EXPECT_EQ(callInt("getInAppWindowSizeWidth"), c.designWidth);
        EXPECT_EQ(callInt("getInAppWindowSizeHeight"), c.designHeight);
        EXPECT_FLOAT_EQ(callFloat("getAspectRatio"), c.aspectRatio);
    }
}

TEST_F(QueriesTest, MessageTextsInTheAppLanguage) {
    struct Case {
        int messageId;
        std::u16string japanese;
        std::u16string english;
    };
    // Message 89 has a Japanese text only, so its English answer is empty. The ids 0 and 114, the
    // negative ones and both int limits have no text and must give an empty string, never null.
    const Case cases[] = {
        {89, u"です。", u""},
        {28, u"購入処理を再開します", u"Resuming the purchase process."},
        {1, u"交換が完了しました", u"Exchange completed."},
        {113, u"SDカードの空き容量を\nご確認ください。\nゲームデータの保存に使用します。",
         u"Please check the available space\non the SD card. This will be\nused to save your game data."},
        {0, u"", u""},
        {114, u"", u""},
        {-1, u"", u""},
        {INT_MIN, u"", u""},
        {INT_MAX, u"", u""},
    };
    for (const char* language : {"ja", "en"}) {
        const bool japanese = std::string(language) == "ja";
        HostRecord::setSetting("coralune.language", language);
        relaunch();
        // Fatal checks, because the next lines use the app and would compare against the wrong
        // column if the language had not been taken up.
        ASSERT_NE(app(), nullptr);
        ASSERT_EQ(app()->isAppJapanese(), japanese);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "message " << c.messageId << " in " << language);
            const std::optional<std::u16string> text = localizeMessage(c.messageId);
            ASSERT_TRUE(text.has_value()) << "a null string instead of a text";
            EXPECT_EQ(*text, japanese ? c.japanese : c.english);
        }
    }
}

// With no launch there is no app language to ask, and the answers match the English column of the
// table above, including the empty text of 89.
TEST_F(QueriesTest, BeforeTheLaunchTextsAreEnglish) {
    EXPECT_EQ(localizeMessage(28), std::optional<std::u16string>(u"Resuming the purchase process."));
    EXPECT_EQ(localizeMessage(89), std::optional<std::u16string>(u""));
}

}  // namespace
}  // namespace entriestest
