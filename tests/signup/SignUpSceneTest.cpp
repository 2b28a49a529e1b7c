// The sign-up scene: the name and restore boards, their checks, the answers
// stored as the device's account, and the failures after which the boards stay.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StartUpFixture.h"
#include "Util/NetworkLayer.h"
#include "Util/PNRecordIO.h"
#include "bridge/NativeCodeKeychain.h"
#include "engine/draw/Sprite.h"
#include "engine/input/EditBox.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/LegalScene.h"
#include "scene/SelfGameScene.h"
#include "scene/SignUpScene.h"
#include "scene/WindowMode.h"

namespace signuptest {
namespace {

using dovunative::NativeCodeKeychain;
using testsupport::HostRecord;

// A player-data answer of a new or restored account; extra members are added as they stand.
std::string playerAnswer(const std::string& members) {
    // The comma is added only when there are members to add, so the answer stays valid JSON for an
    // empty string too.
    return R"({"exception":0,"name":"Umi","friend_code":"20481632","timestamp":1700000000)" +
           (members.empty() ? std::string() : "," + members) + "}";
}
// The two members that an answer needs before the account is accepted. The text has no comma at
// either end, so further members are appended with a leading comma, as in
// `,"s_code":"fresh-secret"`.
const std::string kAccount = R"("member_id":77,"code":"Kx93Lm20")";

class SignUpSceneTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        // An ASSERT in the base set-up returns from that function alone, so its outcome has to be
        // asked for here. Without this line the scene would be built on an engine that is only
        // partly set up.
        if (IsSkipped() || HasFatalFailure()) return;
        run(SignUpScene::scene());
        signUp = runningLayer<SignUpScene>();
        ASSERT_NE(signUp, nullptr);
    }

    // Taps the box where it is drawn, types the text on the keyboard and presses return.
    void type(engine::EditBox* box, const std::string& text) {
        tapOn(box);
        ASSERT_TRUE(box->isEditing());
        // Deletes one character at a time until the box is empty or refuses a deletion. Tests that
        // loop over cases type into the same box again, and the new text would otherwise be added
        // to the old.
        while (engine::EditBox::injectDeleteBackward() && box->getText()[0] != '\0') {
        }
        engine::EditBox::injectText(text);
        // Return ends the editing. The buttons take no touch while a box is being edited, so a tap
        // straight after the text would be lost.
        engine::EditBox::injectReturn();
        stepFrames(1);
    }

    void tapButton(int tag) { tapOn(signUp->getButton(tag)); }

    // Convert or cancel, and the 0.4 s slide.
    void slide(int tag) {
        tapButton(tag);
        // 30 frames of 1/60 s are 0.5 s, enough for the 24 frames of the slide, so the board is at
        // rest when the test goes on.
        stepFrames(30);
    }

    bool reachedHome() {
        return stepUntil([] { return runningLayer<SelfGameScene>() != nullptr; });
    }

    // Steps until a message board shows, or the time is up; nothing when the scene was left instead.
    std::vector<std::string> awaitMessages() {
        // The scene is compared first, and by address alone: once it has been replaced, signUp may
        // point to a deleted layer and its message layer must not be asked for. If the time runs
        // out, the result is an empty list, which fails the caller's comparison.
        stepUntil([&] {
            return runningLayer<SignUpScene>() != signUp || !shownMessages(signUp->getMessageLayer()).empty();
        });
        if (runningLayer<SignUpScene>() != signUp) {
            ADD_FAILURE() << "the sign-up scene was left";
            // Cleared so that the pointer to the scene that was left is not mistaken for a live
            // one.
            signUp = nullptr;
            return {};
        }
        return shownMessages(signUp->getMessageLayer());
    }

    static std::optional<std::string> keychain(const std::string& entry) {
        // A missing entry gives nullopt and not an empty string, so a test can tell "never stored"
        // from "stored empty".
        if (!NativeCodeKeychain::existKey(entry)) return std::nullopt;
        return NativeCodeKeychain::selectData(entry);
    }

    static int callsOf(const std::string& method) {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise. Counts run on until
        // HostRecord::reset(), so a test that loops over cases resets the record or expects the
        // total over its cases.
        for (const auto& call : HostRecord::calls()) count += call.method == method;
        return count;
    }

    // Whether the name board's or the restore board's controls take touches, and no other.
    void expectUsable(bool nameBoard) {
        // Each control of one board is expected to agree with the flag and each control of the
        // other to contradict it. This also catches a board that has slid away but would still
        // react to a touch.
        EXPECT_EQ(signUp->isNameBoardActive(), nameBoard);
        EXPECT_EQ(signUp->getNameBox()->isTouchEnabled(), nameBoard);
        EXPECT_EQ(signUp->getButton(SignUpScene::kTagOk)->canTouch(), nameBoard);
        EXPECT_EQ(signUp->getButton(SignUpScene::kTagConvert)->canTouch(), nameBoard);
        EXPECT_EQ(signUp->getCodeBox()->isTouchEnabled(), !nameBoard);
        EXPECT_EQ(signUp->getPasswordBox()->isTouchEnabled(), !nameBoard);
        EXPECT_EQ(signUp->getButton(SignUpScene::kTagRestore)->canTouch(), !nameBoard);
        EXPECT_EQ(signUp->getButton(SignUpScene::kTagCancel)->canTouch(), !nameBoard);
    }

    // Borrowed from the running scene, not owned. It is of no use once the home scene or a new
    // sign-up scene has taken over, so a test that goes on after that must fetch it again.
    SignUpScene* signUp = nullptr;
};

TEST_F(SignUpSceneTest, TheNameBoardShowsFirstAndTheRestoreBoardSlidesIn) {
    // Building the scene is enough to set these three records; nothing has been typed or sent yet.
    // The record for the second aquarium must stay at 0.
    EXPECT_EQ(PNRecordIO::maxRecord("waterbox_add_1"), 1);
    EXPECT_EQ(PNRecordIO::maxRecord("light_add_1"), 1);
    EXPECT_EQ(PNRecordIO::maxRecord("box_add_1"), 1);
    EXPECT_EQ(PNRecordIO::maxRecord("waterbox_add_2"), 0);
    expectUsable(true);
    type(signUp->getNameBox(), "Umi");
    engine::Image picture;
    ASSERT_TRUE(renderPicture("signup_name_board", &picture));
    const engine::Vec2 nameCentre = signUp->getNameBoard()->getPosition();
    EXPECT_FLOAT_EQ(nameCentre.x, kWidth / 2);

    slide(SignUpScene::kTagConvert);
    expectUsable(false);
    engine::Sprite* restore = signUp->getRestoreBoard();
    // The board's centre is converted to world coordinates, so the check holds whatever node the
    // board hangs from. After the slide it should be at x = 568, half of 1136.
    const engine::Vec2 restoreCentre = restore->convertToWorldSpace(
        engine::Vec2(restore->getContentSize().width / 2, restore->getContentSize().height / 2));
    EXPECT_NEAR(restoreCentre.x, kWidth / 2, 0.5f);
    ASSERT_TRUE(renderPicture("signup_restore_board", &picture));
    // The restore board's own colour now lies in the middle of the window.
    EXPECT_NE(pixelAt(picture, engine::Vec2(kWidth / 2, restoreCentre.y + 60)),
              pixelAt(picture, engine::Vec2(4, 4)));
}

TEST_F(SignUpSceneTest, TheNameIsCheckedBeforeAnythingIsSent) {
    // Nothing has been typed, so this tap sends an empty name to the check.
    tapButton(SignUpScene::kTagOk);
    EXPECT_EQ(awaitMessages(), std::vector<std::string>{text(17)});
    closeNewestMessage(signUp->getMessageLayer());
    // Half a second more, so that a request sent late would also be seen by the next line.
    stepFrames(30);
    EXPECT_TRUE(httpsServer->requests().empty());

    // The box takes 8 characters at most, so a longer name never reaches the check.
    type(signUp->getNameBox(), "さかなのなまえです");
    // Nine characters are typed and the last is dropped. The eight that remain take 24 bytes in
    // UTF-8, so the limit counts characters and not bytes.
    EXPECT_STREQ(signUp->getNameBox()->getText(), "さかなのなまえで");
    // The answer is set before the tap, because the request may reach the server as soon as frames
    // are stepped.
    answer("sign_up", playerAnswer(kAccount));
    tapButton(SignUpScene::kTagOk);
    ASSERT_TRUE(reachedHome());
    ASSERT_EQ(receivedPages(), std::vector<std::string>{"sign_up"});
    EXPECT_EQ(httpsServer->requests()[0].field("name"), "さかなのなまえで");
}

TEST_F(SignUpSceneTest, ASignUpStoresTheAccountAndFadesToTheHomeScene) {
    // saveData takes the value first and the entry's name second. The old secret and the history
    // record are planted so that the test can see the one replaced and the other set back to 0.
    NativeCodeKeychain::saveData("older-secret", "v51293");
    PNRecordIO::write("history_latest_id", 12);
    type(signUp->getNameBox(), "Umi");
    answer("sign_up", playerAnswer(kAccount + R"(,"s_code":"fresh-secret")"));
    // pressOn steps no frame, unlike tapOn. The indicator is therefore looked at directly after
    // the click, before a frame can deliver the answer and hide it again.
    pressOn(signUp->getButton(SignUpScene::kTagOk));
    EXPECT_TRUE(signUp->getNetworkLayer()->runningIndicator());
    ASSERT_TRUE(reachedHome());

    EXPECT_EQ(PNRecordIO::maxRecord("member_id"), 77);
    EXPECT_EQ(keychain("member_code"), "Kx93Lm20");
    EXPECT_EQ(keychain("v51293"), "fresh-secret");
    EXPECT_EQ(PNRecordIO::maxRecord("history_latest_id"), 0);
    EXPECT_EQ(PNRecordIO::maxRecord("history_badge_count"), 0);
    // Exactly one call: a second would mean that the account was taken over twice.
    EXPECT_EQ(callsOf("NativeCodeLauncher.initPaymentObserver"), 1);
    // The hints of a restored account are not skipped for a new one.
    for (const char* hint : {"friend_help", "challenge_help", "dropitem_help", "favorite_method", "gold_fish"}) {
        EXPECT_EQ(PNRecordIO::maxRecord(hint), 0) << hint;
    }
    Player* player = GameCore::sharedGameCore()->getPlayer();
    EXPECT_EQ(player->getId(), 77);
    EXPECT_EQ(GameCore::sharedGameCore()->getSelfGameScene(), runningLayer<SelfGameScene>());
    // The frame belongs to the sign-up sheet, so finding it here would mean that the sheet stayed
    // in the cache after its scene was left.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("board_newgame.png"), nullptr);
}

TEST_F(SignUpSceneTest, ASignUpAnswerWithoutAnAccountSecretLeavesTheStoredOneAsItWas) {
    NativeCodeKeychain::saveData("older-secret", "v51293");
    type(signUp->getNameBox(), "Umi");
    answer("sign_up", playerAnswer(kAccount));
    tapButton(SignUpScene::kTagOk);
    ASSERT_TRUE(reachedHome());
    // The account code is replaced by the answer, while the secret is written only when the answer
    // brings one.
    EXPECT_EQ(keychain("v51293"), "older-secret");
    EXPECT_EQ(keychain("member_code"), "Kx93Lm20");
}

TEST_F(SignUpSceneTest, AnAnswerWithoutAPlayerIdOrAccountCodeIsAFailureAndNothingIsStored) {
    struct AnswerCase {
        const char* name;
        std::string members;
    };
    // Each member fails in three ways: missing, empty or zero, and of the wrong type. A player id
    // of "77" in quotes is refused although its digits would be valid. All cases carry an s_code,
    // so the checks below also show that the secret is not stored ahead of the other two.
    const std::vector<AnswerCase> cases = {
        {"no player id", R"("code":"Kx93Lm20","s_code":"s")"},
        {"player id 0", R"("member_id":0,"code":"Kx93Lm20","s_code":"s")"},
        {"player id as text", R"("member_id":"77","code":"Kx93Lm20","s_code":"s")"},
        {"no account code", R"("member_id":77,"s_code":"s")"},
        {"empty account code", R"("member_id":77,"code":"","s_code":"s")"},
        {"account code as number", R"("member_id":77,"code":12345678,"s_code":"s")"},
    };
    // Both boards are filled once, before the loop. The boxes keep their text through slides and
    // failures, so each case needs no more than a tap.
    type(signUp->getNameBox(), "Umi");
    slide(SignUpScene::kTagConvert);
    type(signUp->getCodeBox(), "20481632");
    type(signUp->getPasswordBox(), "11223344");
    slide(SignUpScene::kTagCancel);
    for (const bool restore : {false, true}) {
        for (const AnswerCase& c : cases) {
            SCOPED_TRACE(std::string(restore ? "restore: " : "sign-up: ") + c.name);
            httpsServer->clear();
            answer(restore ? "sign_restore" : "sign_up", playerAnswer(c.members));
            // Slides only when the wanted board is not the active one. For the first restore case
            // the name board is active, so the test is true != false and the board slides; for the
            // next one it is true != true and stays.
            if (restore != !signUp->isNameBoardActive()) slide(restore ? SignUpScene::kTagConvert : SignUpScene::kTagCancel);
            tapButton(restore ? SignUpScene::kTagRestore : SignUpScene::kTagOk);
            ASSERT_EQ(awaitMessages(), std::vector<std::string>{boardText(text(38))});
            EXPECT_FALSE(signUp->getNetworkLayer()->runningIndicator());
            closeNewestMessage(signUp->getMessageLayer());
            // A full second, so that a fade to the home scene begun by mistake would have replaced
            // the scene before the next check.
            stepFrames(60);
            EXPECT_EQ(runningLayer<SignUpScene>(), signUp);
            expectUsable(!restore);
            EXPECT_EQ(PNRecordIO::maxRecord("member_id"), 0);
            EXPECT_EQ(keychain("member_code"), std::nullopt);
            EXPECT_EQ(keychain("v51293"), std::nullopt);
            EXPECT_EQ(PNRecordIO::maxRecord("friend_help"), 0);
            // The host's record is not reset between the cases, so this 0 covers all cases run so
            // far.
            EXPECT_EQ(callsOf("NativeCodeLauncher.initPaymentObserver"), 0);
        }
    }
    // The same board then signs up.
    httpsServer->clear();
    answer("sign_restore", playerAnswer(kAccount));
    // The board and its typed texts have been through six refused answers and are used again
    // without any new input.
    tapButton(SignUpScene::kTagRestore);
    ASSERT_TRUE(reachedHome());
    EXPECT_EQ(PNRecordIO::maxRecord("member_id"), 77);
}

TEST_F(SignUpSceneTest, TheUserCodeIsCheckedBeforeThePassword) {
    struct RestoreCase {
        const char* name;
        const char* code;
        const char* password;
        int message;  // 0: sent
    };
    // The second row decides the order: both texts are one digit short, 7 instead of 8, and only
    // message 40 about the code may show. The row that goes through has to stay last, because it
    // leaves the scene that the other rows type into.
    const std::vector<RestoreCase> cases = {
        {"nothing typed", "", "", 40},
        {"short code and short password", "2048163", "1122334", 40},
        {"short code, right password", "2048163", "11223344", 40},
        {"right code, short password", "20481632", "1122334", 41},
        {"right code, no password", "20481632", "", 41},
        {"both right", "20481632", "11223344", 0},
    };
    slide(SignUpScene::kTagConvert);
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        type(signUp->getCodeBox(), c.code);
        type(signUp->getPasswordBox(), c.password);
        // An answer is prepared only for the row that should reach the server.
        if (c.message == 0) answer("sign_restore", playerAnswer(kAccount));
        tapButton(SignUpScene::kTagRestore);
        if (c.message != 0) {
            // The message has a place for the required length, which is 8 for the code and the
            // password alike.
            EXPECT_EQ(awaitMessages(), std::vector<std::string>{
                                           AppToolBox::fillPlaceholder(text(c.message), "%d", "8")});
            closeNewestMessage(signUp->getMessageLayer());
            EXPECT_TRUE(httpsServer->requests().empty());
            continue;
        }
        ASSERT_TRUE(reachedHome());
        ASSERT_EQ(receivedPages(), std::vector<std::string>{"sign_restore"});
        // The two texts travel under names of their own: the code as friend_code, the password as
        // extend_code.
        EXPECT_EQ(httpsServer->requests()[0].field("friend_code"), "20481632");
        EXPECT_EQ(httpsServer->requests()[0].field("extend_code"), "11223344");
    }
}

TEST_F(SignUpSceneTest, ARestoreStoresTheAccountAndSkipsTheHintsItHasSeen) {
    struct RestoreCase {
        const char* name;
        int eventBits;
        int dropItemRecord;  // before and after: kept unless the account saw the help
        int expectedDropItemRecord;
    };
    // The two rows differ in the bit of value 4. With 1 | 4 = 5 the drop-item record goes from 0
    // to 1; with 1 alone it stays 0.
    const std::vector<RestoreCase> cases = {
        {"drop-item help seen", 1 | 4, 0, 1},
        {"drop-item help not seen", 1, 0, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        PNRecordIO::write("dropitem_help", c.dropItemRecord);
        answer("sign_restore",
               playerAnswer(kAccount + R"(,"s_code":"moved-secret","favo_latest_id":5,"member_event_bit":)" +
                            std::to_string(c.eventBits) +
                            R"(,"waterbox_0":{"w_i":3},"waterbox_1":{"w_i":4},"challenge_levelup":{"level":100})"));
        // Each case starts on a new scene, which shows the name board first, so the restore board
        // has to be brought in again.
        if (signUp->isNameBoardActive()) slide(SignUpScene::kTagConvert);
        type(signUp->getCodeBox(), "20481632");
        type(signUp->getPasswordBox(), "11223344");
        tapButton(SignUpScene::kTagRestore);
        ASSERT_TRUE(reachedHome());

        EXPECT_EQ(PNRecordIO::maxRecord("member_id"), 77);
        EXPECT_EQ(keychain("member_code"), "Kx93Lm20");
        EXPECT_EQ(keychain("v51293"), "moved-secret");
        EXPECT_EQ(PNRecordIO::maxRecord("dropitem_help"), c.expectedDropItemRecord);
        // These hints are expected as seen in both cases, whatever the bit for the drop-item help
        // says.
        for (const char* hint : {"friend_help", "challenge_help", "favorite_ranking_page", "favorite_method",
                                 "daily_mission", "gold_fish", "waterbox_add_1", "light_add_1", "box_add_1"}) {
            EXPECT_EQ(PNRecordIO::maxRecord(hint), 1) << hint;
        }
        EXPECT_EQ(PNRecordIO::maxRecord("waterbox_add_2"), 0);
        GameCore* core = GameCore::sharedGameCore();
        EXPECT_TRUE(core->haveShowedFriendHelp());
        // The home's entrance took the kept level-up and capped the shown aquarium; the other one waits.
        EXPECT_TRUE(runningLayer<SelfGameScene>()->getWindowMode()->isLevelupMode());
        // The answer's level-up to 100 is held here until a home scene takes it, so an empty store
        // together with the level-up mode above shows that it was handed over.
        EXPECT_TRUE(core->getOverLevel99Data().empty());
        engine::Array* waterBoxes = core->getWaterBoxManager_I()->getWaterboxes();
        // One aquarium for each of waterbox_0 and waterbox_1 in the answer.
        ASSERT_EQ(waterBoxes->count(), 2u);
        const WaterBox* shown = core->getWaterBoxManager_I()->getCurrentWaterBox();
        for (engine::Ref* each : *waterBoxes) {
            // Exactly the aquarium on show must have no cap reserved any more; the other has to
            // keep its own until it is shown.
            EXPECT_EQ(static_cast<WaterBox*>(each)->getReservedCap(), each != shown);
        }
        EXPECT_EQ(callsOf("NativeCodeLauncher.initPaymentObserver"), 1);

        // The next case on a fresh sign-up scene and an empty device account.
        httpsServer->clear();
        // The call count above expects 1 in each case, so the calls of the case before must not be
        // counted again.
        HostRecord::reset();
        PNRecordIO::write("member_id", 0);
        for (const char* hint : {"friend_help", "challenge_help"}) PNRecordIO::write(hint, 0);
        engine::Director::getInstance()->replaceScene(SignUpScene::scene());
        stepFrames(2);
        // The old pointer belongs to the scene that was left for the home scene, so the helpers
        // need the new layer before the next case types or taps.
        signUp = runningLayer<SignUpScene>();
        ASSERT_NE(signUp, nullptr);
    }
}

TEST_F(SignUpSceneTest, WhileTheKeyboardIsUpNoButtonReacts) {
    tapOn(signUp->getNameBox());
    ASSERT_TRUE(signUp->getNameBox()->isEditing());
    // No return follows, so the box stays in editing while the buttons are checked.
    engine::EditBox::injectText("Umi");
    for (int tag : {SignUpScene::kTagOk, SignUpScene::kTagConvert}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(signUp->getButton(tag)->canTouch());
    }
    // A tap on a button ends the editing, but the tap itself goes nowhere.
    tapButton(SignUpScene::kTagConvert);
    EXPECT_FALSE(signUp->getNameBox()->isEditing());
    // Long enough for a whole slide. If the tap had got through to the convert button, the name
    // board would now be off its centre at x = 568.
    stepFrames(30);
    EXPECT_TRUE(signUp->isNameBoardActive());
    EXPECT_FLOAT_EQ(signUp->getNameBoard()->getPositionX(), kWidth / 2);
    expectUsable(true);

    tapOn(signUp->getNameBox());
    // The box has been given a name, so a tap that got through would have sent a sign-up. Neither
    // a message nor a request may follow.
    tapButton(SignUpScene::kTagOk);
    stepFrames(30);
    EXPECT_TRUE(shownMessages(signUp->getMessageLayer()).empty());
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(SignUpSceneTest, ConvertThenCancelReturnsToTheNameBoardWithItsText) {
    type(signUp->getNameBox(), "Sora");
    slide(SignUpScene::kTagConvert);
    expectUsable(false);
    // Four digits are too few for a restore. Cancel goes back all the same, and the box keeps
    // them.
    type(signUp->getCodeBox(), "1234");
    slide(SignUpScene::kTagCancel);
    expectUsable(true);
    EXPECT_FLOAT_EQ(signUp->getNameBoard()->getPositionX(), kWidth / 2);
    EXPECT_STREQ(signUp->getNameBox()->getText(), "Sora");
    EXPECT_STREQ(signUp->getCodeBox()->getText(), "1234");
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(SignUpSceneTest, AfterAFailureTheBoardStaysAndTheNextTryGoesThrough) {
    struct FailureCase {
        const char* name;
        std::string body;
        std::string shown;
    };
    // Exceptions 1, 2 and 9 show the text that the server sent, and exception 1 without one falls
    // back on text 38. Exceptions 3 and 4 have texts of their own in the app, and an answer that
    // is not JSON gives text 39.
    const std::vector<FailureCase> cases = {
        {"business error with its text", R"({"exception":1,"exception_message":"That name is taken."})",
         "That name is taken."},
        {"business error without text", R"({"exception":1})", text(38)},
        {"unreadable answer", "<html>", text(39)},
        {"maintenance", R"({"exception":2,"exception_message":"Back at noon."})", "Back at noon."},
        {"moved account", R"({"exception":4})", text(47)},
        {"end of service", R"({"exception":9,"exception_message":"Thank you."})", "Thank you."},
        {"update", R"({"exception":3})", text(46)},
    };
    type(signUp->getNameBox(), "Umi");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        httpsServer->clear();
        // Starts the count of host calls afresh, so that the versionup check below speaks of this
        // case alone.
        HostRecord::reset();
        answer("sign_up", c.body);
        tapButton(SignUpScene::kTagOk);
        EXPECT_EQ(awaitMessages(), std::vector<std::string>{boardText(c.shown)});
        EXPECT_FALSE(signUp->getNetworkLayer()->runningIndicator());
        closeNewestMessage(signUp->getMessageLayer());
        // Counted after the board's OK was tapped. Only exception 3 may call the host for an
        // update; the others just close their board.
        EXPECT_EQ(callsOf("NativeCodeLauncher.versionup"), std::string(c.name) == "update" ? 1 : 0);
        stepFrames(60);
        EXPECT_EQ(runningLayer<SignUpScene>(), signUp);
        expectUsable(true);
        EXPECT_EQ(PNRecordIO::maxRecord("member_id"), 0);
    }
    httpsServer->clear();
    answer("sign_up", playerAnswer(kAccount));
    // The name typed before the loop is still in the box after all the failures and is sent now.
    tapButton(SignUpScene::kTagOk);
    ASSERT_TRUE(reachedHome());
}

TEST_F(SignUpSceneTest, OfflineNothingIsSentAndTheOfflineTextShows) {
    // Host answers are given as text, so the boolean is the word "false". The game server is up
    // throughout, and only this answer makes the app count as offline.
    HostRecord::answer("NativeCodeReachability.isOnline", "false");
    type(signUp->getNameBox(), "Umi");
    tapButton(SignUpScene::kTagOk);
    EXPECT_EQ(awaitMessages(), std::vector<std::string>{boardText(text(43))});
    closeNewestMessage(signUp->getMessageLayer());
    expectUsable(true);
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(SignUpSceneTest, TheNameBoxSitsWhereTheLanguageNeedsIt) {
    for (const bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        // The language is switched before the scene is built, and a new scene is built for each
        // language, so the position comes from the current one.
        useLanguage(japanese);
        engine::Director::getInstance()->replaceScene(SignUpScene::scene());
        stepFrames(2);
        SignUpScene* shown = runningLayer<SignUpScene>();
        ASSERT_NE(shown, nullptr);
        // The box is 30 layout units further right in Japanese, 264 against 234, and at the same
        // height in both languages. resizeX and resizeY turn the layout's values into those of the
        // window.
        EXPECT_FLOAT_EQ(shown->getNameBox()->getPositionX(), WindowUtility::resizeX(japanese ? 264.f : 234.f));
        EXPECT_FLOAT_EQ(shown->getNameBox()->getPositionY(), WindowUtility::resizeY(212.f));
    }
}

// Only the package's own art: whatever sheet is missing, both scenes build and skip what they cannot show.
class StartUpWithoutArtTest : public StartUpTest {
protected:
    bool withStandInArt() const override { return false; }
};

TEST_F(StartUpWithoutArtTest, BothScenesBuildWithTheSheetsThePackageHas) {
    const bool packageHasArt = engine::FileUtils::getInstance()->isFileExist("sheet_signup.plist");
    run(LegalScene::scene());
    ASSERT_NE(runningLayer<LegalScene>(), nullptr);
    engine::Director::getInstance()->replaceScene(SignUpScene::scene());
    stepFrames(2);
    SignUpScene* signUp = runningLayer<SignUpScene>();
    ASSERT_NE(signUp, nullptr);
    ASSERT_NE(signUp->getNameBox(), nullptr);
    EXPECT_NE(signUp->getButton(SignUpScene::kTagOk), nullptr) << "the common sheet has the OK button";
    // The convert button comes from the sign-up sheet, so it must be there exactly when that sheet
    // is. The test thus holds both before and after the package gets its art.
    EXPECT_EQ(signUp->getButton(SignUpScene::kTagConvert) != nullptr, packageHasArt);
    engine::Image picture;
    // Drawing must succeed as well, even where sprites were left out.
    EXPECT_TRUE(renderPicture("signup_package_art_only", &picture));
}

// A fresh install from the first scene to the home scene.
TEST_F(StartUpTest, AFreshInstallAcceptsTheTermsSignsUpAndReachesTheHomeScene) {
    HostRecord::answer("NativeCodeDownload.existsFile", "true");
    HostRecord::answer("NativeCodeDownload.existsItemFile", "true");
    run(LegalScene::scene());
    LegalScene* terms = runningLayer<LegalScene>();
    ASSERT_NE(terms, nullptr);
    engine::Node* accept = nullptr;
    for (engine::Ref* child : *terms->getChildren()) {
        for (engine::Ref* board : *static_cast<engine::Node*>(child)->getChildren()) {
            // The button sits two levels below the layer, on one of its children's boards. The
            // first match is kept; if there is none, tapOn reports a failure before it uses the
            // pointer.
            if (!accept) accept = static_cast<engine::Node*>(board)->getChildByTag(LegalScene::kTagAccept);
        }
    }
    tapOn(accept);
    ASSERT_TRUE(stepUntil([] { return runningLayer<SignUpScene>() != nullptr; }));
    stepFrames(60);  // the fade ends: the name board takes touches
    SignUpScene* signUp = runningLayer<SignUpScene>();
    // The box is new and empty, so the text is typed without deleting anything first.
    tapOn(signUp->getNameBox());
    engine::EditBox::injectText("Umi");
    engine::EditBox::injectReturn();
    stepFrames(1);
    answer("sign_up", playerAnswer(kAccount + R"(,"s_code":"fresh-secret")"));
    tapOn(signUp->getButton(SignUpScene::kTagOk));
    ASSERT_TRUE(stepUntil([] { return runningLayer<SelfGameScene>() != nullptr; }));
    // One request in all: the way from the terms to the home scene asks the game server for
    // nothing but the sign-up.
    EXPECT_EQ(receivedPages(), std::vector<std::string>{"sign_up"});
    EXPECT_EQ(PNRecordIO::maxRecord("member_id"), 77);
    EXPECT_EQ(NativeCodeKeychain::selectData("member_code"), "Kx93Lm20");
}

}  // namespace
}  // namespace signuptest
