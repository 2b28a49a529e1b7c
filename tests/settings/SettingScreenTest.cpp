// The settings screen: its slides, its buttons where they are drawn, the
// host calls they make, the push switch against the local game server, and
// its dialogs and the back key.

#include "SettingsFixture.h"
#include "Util/MenuButton.h"
#include "Util/Sound.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/input/EditBox.h"
#include "model/Player.h"
#include "side/ReNameLayer.h"
#include "side/RestoreLayer.h"
#include "side/SettingHelpLayer.h"
#include "side/SettingLayer.h"
#include "side/SettingLayerDelegate.h"
#include "side/SettingMoneyHistoryLayer.h"

namespace settings_test {
namespace {

// Logs the three callbacks of the screen by name, so tests can check their order as well as their
// presence: opening ends with one, closing sends one at its start and one at its end.
class HomeSceneStandIn : public SettingLayerDelegate {
public:
    explicit HomeSceneStandIn(CallLog& log) : _log(log) {}
    void delegate_openedSettingLayer() override { _log.push_back("openedSetting"); }
    void delegate_willCloseSettingLayer() override { _log.push_back("willCloseSetting"); }
    void delegate_closedSettingLayer() override { _log.push_back("closedSetting"); }

private:
    CallLog& _log;
};

class SettingScreenTest : public SettingsTest {
protected:
    // Gives the player known values before any opening, since the buttons and dialogs read them
    // when they are built.
    void SetUp() override {
        SettingsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->setId(41);
        player->setCode("account-code");
        player->setName("Umi");
        // With 1 the push button is built in its on state, under kPushOnTag; a test that wants it
        // off sets 0 before opening.
        player->setTokenEnable(1);
        screen = SettingLayer::create(&home);
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
    }

    // Longer than the 0.3 s slide.
    void slide() { stepFrames(24); }

    // Clears the log at the end, so the logs compared in the tests begin after the openedSetting
    // entry.
    void openScreen() {
        screen->open();
        slide();
        ASSERT_TRUE(screen->getOpen());
        log.clear();
    }

    // Looks the button up by its present tag, and the two switches change their tags when they
    // change state. The assertion leaves only this helper, not the test.
    void tapButton(int tag) {
        MenuButton* button = screen->getButton(tag);
        ASSERT_NE(button, nullptr) << "tag " << tag;
        tapOn(button);
    }

    // Tells whether a sheet is loaded by looking for one of its frames in the shared cache.
    static bool frameLoaded(const char* name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) != nullptr;
    }

    HomeSceneStandIn home{log};
    SettingLayer* screen = nullptr;
};

TEST_F(SettingScreenTest, StaysHiddenAndEmptyUntilOpened) {
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    EXPECT_EQ(screen->getBoard(), nullptr);
    // The screen's sheet is loaded by opening, not by create(), so a closed screen takes no
    // texture memory.
    EXPECT_FALSE(frameLoaded("bg_setting.png"));
}

TEST_F(SettingScreenTest, SlidesInWithItsButtonsLockedUntilOpen) {
    screen->open();
    EXPECT_TRUE(screen->isVisible());
    // The slide starts below the window and ends at y 0.
    EXPECT_LT(screen->getPositionY(), 0.f);
    EXPECT_FALSE(screen->getButton(SettingLayer::kCloseTag)->canTouch());
    screen->keyBackClickedForLayer();  // ignored during the slide
    // Six frames are well inside the slide. The log being empty then shows both that the opened
    // callback waits for the end and that the back key started no closing.
    stepFrames(6);
    EXPECT_TRUE(log.empty());
    slide();
    EXPECT_EQ(screen->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(log, CallLog({"openedSetting"}));
    EXPECT_TRUE(screen->getOpen());
    // The tags as built for the state SetUp leaves, with push on and sound on; in the off state
    // those two buttons carry other tags.
    for (int tag : {100, 110, 120, 130, 140, 160, 170, 180, 190, 200, 210, 220, 230, 240, 999}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(screen->getButton(tag), nullptr);
        EXPECT_TRUE(screen->getButton(tag)->canTouch());
    }
    // Two columns, rows going down, the share button on the board itself.
    const MenuButton* push = screen->getButton(SettingLayer::kPushOnTag);
    const MenuButton* sound = screen->getButton(SettingLayer::kSoundOnTag);
    // Push and sound share a row: different x, equal y. Name shares the left column with push.
    EXPECT_LT(push->getPositionX(), sound->getPositionX());
    EXPECT_EQ(push->getPositionY(), sound->getPositionY());
    EXPECT_EQ(screen->getButton(SettingLayer::kNameTag)->getPositionX(), push->getPositionX());
    EXPECT_GT(screen->getButton(SettingLayer::kNameTag)->getPositionY(),
              screen->getButton(SettingLayer::kSettlementActTag)->getPositionY());
    // Buttons have three different parents: the batch node, the board for share, and the screen
    // itself for close. Code that walks only one of them will not find every button.
    EXPECT_EQ(screen->getButton(SettingLayer::kPushOnTag)->getParent(), screen->getButtonBatchNode());
    EXPECT_EQ(screen->getButton(SettingLayer::kShareTag)->getParent(), screen->getBoard());
    EXPECT_EQ(screen->getButton(SettingLayer::kCloseTag)->getParent(), screen);
    savePicture("settings_screen");
}

// Every button that asks the host, and whether the next return from the
// background then skips its reload.
TEST_F(SettingScreenTest, HostButtonsCallTheHost) {
    struct Case {
        const char* name;
        int tag;
        const char* method;
        std::vector<std::string> arguments;
        // True when the tap must leave canForegroundRequest() false, so that coming back from what
        // the host shows does not reload.
        bool skipsReload;
    };
    for (bool japanese : {false, true}) {
        SettingsTestApp app(japanese);
        // The pages lie in a folder per language, so the same button leads to site/en/legal.php or
        // site/ja/legal.php.
        const std::string site = httpsServer->url("/site/") + (japanese ? "ja/" : "en/");
        // Built inside the loop because the expected addresses change with the language.
        const Case cases[] = {
            {"terms", 160, "NativeCodeLauncher.openWebView", {site + "legal.php", text(83)}, true},
            {"privacy", 170, "NativeCodeLauncher.openWebView", {site + "policy.php", text(84)}, true},
            {"commercial act", 180, "NativeCodeLauncher.openWebView", {site + "tokutei.php", text(85)}, true},
            {"settlement act", 190, "NativeCodeLauncher.openWebView", {site + "shikin.php", text(86)}, true},
            {"leaderboard", 210, "NativeCodeLauncher.showRankings", {}, true},
            {"developer apps", 220, "NativeCodeLauncher.showApps", {}, false},
            {"share", 230, "NativeCodeLauncher.twitter", {"", "1"}, true},
            {"review", 240, "NativeCodeLauncher.review", {}, false},
        };
        openScreen();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (japanese ? " ja" : " en"));
            // Sets the flag back before each tap. Without this the leaderboard case, which turns
            // it off, would make the developer apps case fail, as that one must leave it on.
            GameCore::sharedGameCore()->changeStatusToValidForegroundRequest();
            // Four cases share openWebView and the loop runs twice, so earlier calls are already
            // recorded; only the growth by one belongs to this tap.
            const std::size_t before = hostCalls(c.method).size();
            tapButton(c.tag);
            const auto calls = hostCalls(c.method);
            ASSERT_EQ(calls.size(), before + 1);
            EXPECT_EQ(calls.back().arguments, c.arguments);
            EXPECT_EQ(GameCore::sharedGameCore()->canForegroundRequest(), !c.skipsReload);
            EXPECT_TRUE(screen->getOpen()) << "the screen stays";
        }
        // Closes the screen, so the next round opens it anew in the other language.
        screen->keyBackClickedForLayer();
        slide();
    }
    // The addresses are only handed to the host; the game itself sends no request for them.
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(SettingScreenTest, PushButtonChangesOnlyByTheServersAnswer) {
    // Set before opening, because the button takes its first state and tag when it is built.
    GameCore::sharedGameCore()->getPlayer()->setTokenEnable(0);
    openScreen();
    EXPECT_EQ(screen->getButton(SettingLayer::kPushOnTag), nullptr);
    MenuButton* push = screen->getButton(SettingLayer::kPushOffTag);
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(showsFrame(push, "btn_push_off.png"));

    struct Case {
        const char* name;
        std::string body;
        bool on;
    };
    // The order matters, as each case starts from the state the one before left: off, off, on,
    // off. Only a successful answer that carries the switch value may change the button.
    const Case cases[] = {
        {"answer without the switch", R"({"exception":0})", false},
        {"refused", R"({"exception":1})", false},
        {"switched on", R"({"exception":0,"member_token_enable":1})", true},
        {"switched off", R"({"exception":0,"member_token_enable":0})", false},
    };
    std::size_t requests = 0;
    bool wasOn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be in place before the tap that sends the request.
        answer("togle_token_enable", c.body);
        tapOn(push);
        // Guards against switching at the tap: until the answer is handled the button keeps the
        // look from the previous case.
        EXPECT_TRUE(showsFrame(push, wasOn ? "btn_push_on.png" : "btn_push_off.png")) << "not before the answer";
        ++requests;
        // Waits in two steps, first for the request to reach the server and then for its outcome
        // in the log. Frames go on being stepped meanwhile, so the game can do its part.
        ASSERT_TRUE(test_support::stepFramesUntil(
            [&] { return httpsServer->waitForRequests(requests, 1) >= requests; }));
        ASSERT_TRUE(test_support::stepFramesUntil([&] {
            // The rfind call from position 0 is a prefix test, because a failure entry may carry
            // more text after its name.
            return !log.empty() && (log.back() == "requestSuccess" || log.back().rfind("requestFailed", 0) == 0);
        }));
        // Without this the next case would find the old outcome in the log and check the button
        // before its own answer arrived.
        log.clear();
        EXPECT_TRUE(showsFrame(push, c.on ? "btn_push_on.png" : "btn_push_off.png"));
        // Picture and tag must change together: a later getButton() call finds the button by the
        // tag of its state.
        EXPECT_EQ(push->getTag(), c.on ? SettingLayer::kPushOnTag : SettingLayer::kPushOffTag);
        wasOn = c.on;
    }
    EXPECT_EQ(httpsServer->requests().back().field("page"), "togle_token_enable");

    // Offline, the tap ends in the notice with text 43, and neither the button nor the number of
    // requests, still four, may change.
    setOnline(false);
    tapOn(push);
    EXPECT_EQ(log, CallLog({"offline:" + text(43)}));
    EXPECT_TRUE(showsFrame(push, "btn_push_off.png"));
    EXPECT_EQ(httpsServer->requests().size(), requests);
}

TEST_F(SettingScreenTest, SoundButtonTwiceReturnsToItsFirstLook) {
    openScreen();
    MenuButton* sound = screen->getButton(SettingLayer::kSoundOnTag);
    ASSERT_NE(sound, nullptr);
    // The starting state the rest relies on; the screen chose the on tag from it.
    EXPECT_TRUE(Sound::isSoundOn());
    tapOn(sound);
    EXPECT_FALSE(Sound::isSoundOn());
    // The same button object is kept and only its tag and picture change, so the pointer stays
    // usable for the second tap.
    EXPECT_EQ(sound->getTag(), SettingLayer::kSoundOffTag);
    EXPECT_TRUE(showsFrame(sound, "btn_sound_off.png"));
    tapOn(sound);
    EXPECT_TRUE(Sound::isSoundOn());
    EXPECT_EQ(sound->getTag(), SettingLayer::kSoundOnTag);
    EXPECT_TRUE(showsFrame(sound, "btn_sound_on.png"));

    // Built again with the sound off, the button starts off.
    Sound::switchSound(false);
    screen->keyBackClickedForLayer();
    slide();
    openScreen();
    EXPECT_EQ(screen->getButton(SettingLayer::kSoundOnTag), nullptr);
    EXPECT_TRUE(showsFrame(screen->getButton(SettingLayer::kSoundOffTag), "btn_sound_off.png"));
}

TEST_F(SettingScreenTest, DialogsLockTheScreenUntilTheyClose) {
    struct Case {
        const char* name;
        int tag;
        // Returns the dialog as a plain node, so one loop can check four unrelated classes; null
        // means it has not been made yet.
        std::function<engine::Node*(SettingLayer*)> dialog;
        const char* sheetFrame;  // a frame of the sheet the dialog needs
    };
    const Case cases[] = {
        {"rename", 120, [](SettingLayer* s) -> engine::Node* { return s->getReNameLayer(); }, "board_name.png"},
        {"transfer code", 130, [](SettingLayer* s) -> engine::Node* { return s->getRestoreLayer(); },
         "board_convert_out2.png"},
        {"money history", 200, [](SettingLayer* s) -> engine::Node* { return s->getSettingMoneyHistoryLayer(); },
         "bg_developer_news_mini.png"},
        {"help", 140, [](SettingLayer* s) -> engine::Node* { return s->getSettingHelpLayer(); },
         "btn_help_off.png"},
    };
    openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds on each pass because the dialogs are made one by one, at the first tap on their
        // own button.
        EXPECT_EQ(c.dialog(screen), nullptr) << "made on first use";
        tapButton(c.tag);
        engine::Node* dialog = c.dialog(screen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), screen);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(frameLoaded(c.sheetFrame));
        // The lock must be on at once and not only after the dialog's slide, or a quick second tap
        // could close the screen under it.
        EXPECT_FALSE(screen->getButton(SettingLayer::kCloseTag)->canTouch());
        slide();
        // Picture names are chosen by tag because the case names contain spaces.
        savePicture(std::string("settings_with_") + (c.tag == 120 ? "rename" : c.tag == 130 ? "transfer_code"
                                                                  : c.tag == 200 ? "money_history"
                                                                                 : "help"));
        // A tap where a locked screen button lies does nothing.
        tapOn(screen->getButton(SettingLayer::kReviewTag));
        EXPECT_TRUE(hostCalls("NativeCodeLauncher.review").empty());

        screen->keyBackClickedForLayer();
        slide();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(screen->getOpen()) << "the back key closed only the dialog";
        // Closing the dialog must give the buttons back; otherwise the next case could not be
        // tapped open.
        EXPECT_TRUE(screen->getButton(SettingLayer::kCloseTag)->canTouch());
    }
    // Opening and closing dialogs sends nothing to the screen's own delegate.
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingScreenTest, BackKeyClosesTheHelpBrowserFromItsPageThenTheScreen) {
    openScreen();
    tapButton(SettingLayer::kHelpTag);
    slide();
    SettingHelpLayer* help = screen->getSettingHelpLayer();
    // Calls the handlers of the browser's lists directly. The overload with one number chooses a
    // category, the one with a text and a number opens a page.
    help->delegate_clickedListButton(TopMenuNode::MENU_TAG_GAME);
    slide();
    help->delegate_clickedListButton("A page of help.", 1);
    slide();
    ASSERT_EQ(help->getDepth(), 2);
    // One press closes the browser from depth 2; the back key does not climb its levels one at a
    // time.
    screen->keyBackClickedForLayer();
    slide();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(screen->getOpen());
    EXPECT_TRUE(log.empty());

    screen->keyBackClickedForLayer();
    // The first callback comes with the key press and the second only after the slide, hence the
    // two comparisons.
    EXPECT_EQ(log, CallLog({"willCloseSetting"}));
    slide();
    EXPECT_EQ(log, CallLog({"willCloseSetting", "closedSetting"}));
}

TEST_F(SettingScreenTest, ClosingDestroysTheContentsAndDropsTheSheets) {
    openScreen();
    // Help and rename are each opened and closed first, so that their sheets are loaded; otherwise
    // the checks that they are gone would pass without proving anything.
    tapButton(SettingLayer::kHelpTag);
    slide();
    screen->keyBackClickedForLayer();
    slide();
    tapButton(SettingLayer::kNameTag);
    slide();
    screen->keyBackClickedForLayer();
    slide();
    // Confirms that the sheets outlive their dialogs and are there to be dropped when the screen
    // closes.
    ASSERT_TRUE(frameLoaded("bg_setting.png"));
    ASSERT_TRUE(frameLoaded("board_name.png"));

    tapButton(SettingLayer::kCloseTag);
    EXPECT_EQ(log, CallLog({"willCloseSetting"}));
    EXPECT_FALSE(screen->getOpen());
    // The buttons still exist during the closing slide but are locked, so the contents may only be
    // destroyed when it has ended.
    EXPECT_FALSE(screen->getButton(SettingLayer::kCloseTag)->canTouch());
    screen->keyBackClickedForLayer();  // not while closing
    slide();
    EXPECT_EQ(log, CallLog({"willCloseSetting", "closedSetting"}));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    // The button list has to be emptied along with the children, or getButton() would go on
    // finding buttons of a closed screen.
    EXPECT_EQ(screen->getMenuButtonList()->count(), 0u);
    EXPECT_EQ(screen->getBoard(), nullptr);
    EXPECT_EQ(screen->getReNameLayer(), nullptr);
    EXPECT_EQ(screen->getSettingHelpLayer(), nullptr);
    for (const char* frame : {"bg_setting.png", "board_name.png", "btn_help_off.png"}) {
        SCOPED_TRACE(frame);
        EXPECT_FALSE(frameLoaded(frame));
    }
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Checked apart from the frames: removing frames from their cache does not by itself remove
    // the texture they were cut from.
    for (const char* picture :
         {"sheet_setting.png", "sheet_setting_other_01.png", "sheet_setting_help.png", "img_help_menu.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(textures->textureForKey(picture), nullptr);
    }
    // The host is asked to release memory exactly once for a closing.
    EXPECT_EQ(hostCalls("NativeCodeLauncher.releaseMemory").size(), 1u);
}

// A dialog copies the player's values when it is made, not when it is shown. It is kept until the
// screen closes and made anew in the next opening.
TEST_F(SettingScreenTest, EachOpeningMakesItsDialogsAnew) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->setFriendCode("AB12CD34");
    player->setExtendCode("pw9Z8y7X");
    openScreen();
    tapButton(SettingLayer::kTransferCodeTag);
    slide();
    EXPECT_EQ(screen->getRestoreLayer()->getUserCodeLabel()->getString(), "AB12CD34");
    screen->getRestoreLayer()->close();

    // Within one opening the dialog keeps what it showed first.
    player->setFriendCode("QR34ST56");
    player->setName("Sora");
    tapButton(SettingLayer::kTransferCodeTag);
    slide();
    // Still the first code, although the player now has QR34ST56: the second tap shows the same
    // dialog again.
    EXPECT_EQ(screen->getRestoreLayer()->getUserCodeLabel()->getString(), "AB12CD34");
    screen->getRestoreLayer()->close();
    // No slide is waited for after the close() above, so closing this dialog has to unlock the
    // screen's buttons without delay.
    tapButton(SettingLayer::kNameTag);
    slide();
    // The rename dialog is made only now, after the name was changed, so it shows Sora and not the
    // Umi from SetUp.
    EXPECT_EQ(std::string(screen->getReNameLayer()->getEditBox()->getText()), "Sora");
    screen->getReNameLayer()->close();

    screen->keyBackClickedForLayer();
    slide();
    openScreen();
    // Closing the screen destroyed both dialogs, so the next tap makes a new one with the present
    // code.
    EXPECT_EQ(screen->getRestoreLayer(), nullptr);
    EXPECT_EQ(screen->getReNameLayer(), nullptr);
    tapButton(SettingLayer::kTransferCodeTag);
    slide();
    EXPECT_EQ(screen->getRestoreLayer()->getUserCodeLabel()->getString(), "QR34ST56");
}

TEST_F(SettingScreenTest, OpenedAgainDuringTheClosingSlideItEndsOpen) {
    openScreen();
    tapButton(SettingLayer::kCloseTag);
    // Six frames leave the closing slide unfinished when open() is called.
    stepFrames(6);
    screen->open();
    slide();
    // No closedSetting entry may appear: the new opening has to cancel the end of the closing,
    // which would otherwise destroy the contents of a screen that counts as open.
    EXPECT_EQ(log, CallLog({"willCloseSetting", "openedSetting"}));
    EXPECT_TRUE(screen->getOpen());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_NE(screen->getBoard(), nullptr);
}

TEST_F(SettingScreenTest, AnyOtherTagClosesTheScreen) {
    openScreen();
    // Made by the test and never added to the screen, so it is handed straight to the click
    // handler instead of being tapped.
    MenuButton* stray = MenuButton::createWithSpriteFrameName("btn_review.png", screen);
    ASSERT_NE(stray, nullptr);
    // A tag none of the screen's own buttons uses, so the handler ends in its default case, which
    // closes the screen.
    stray->setTag(12345);
    screen->delegateClickedMenuButton(stray);
    slide();
    EXPECT_EQ(log, CallLog({"willCloseSetting", "closedSetting"}));
}

TEST_F(SettingScreenTest, WebPagesNeedAUsableServerAddress) {
    // No language was chosen in this test, and the address then uses the English folder.
    EXPECT_EQ(SettingLayer::sitePageUrl("legal.php"), httpsServer->url("/site/en/legal.php"));
    // With this plain http address the terms button must not call the host at all, rather than
    // open a page it can't form properly.
    ServerSettings::setGameServerBaseUrl("http://plain.example/");
    openScreen();
    tapButton(SettingLayer::kTermsTag);
    EXPECT_TRUE(hostCalls("NativeCodeLauncher.openWebView").empty());
}

}  // namespace
}  // namespace settings_test
