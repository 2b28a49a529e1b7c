// The menu boards: the slide that ignores taps while it moves, the badges,
// the visit board's relation rules and the like command against the local
// HTTPS server.
#include <chrono>
#include <functional>
#include <thread>

#include "StatusBarFixture.h"
#include "network/ServerDelegate.h"
#include "Util/Language.h"
#include "Util/PNRecordIO.h"
#include "bridge/NativeCodeKeychain.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "model/Achievement.h"
#include "model/FavoriteManager.h"
#include "model/FriendRow.h"
#include "scene/OtherPlayerMenuLayer.h"
#include "scene/SelfMenuLayer.h"
#include "support/QuietGameScene.h"

namespace statusbar_test {
namespace {

// Puts the home and visit menu boards into a running scene, sends them touches, and compares their
// state, positions and pictures with the calls they make. Every test signs in first, because the
// boards read the player, the visited row and the loaded sheets when they are created. Time passes
// through director frames, so a slide ends only after enough of them have run. A like goes from
// the button to a question kept by the dialog scene, from its OK to the server, and back through a
// counter that the test waits on. Teardown takes these recorders off the shared objects before
// they die.
constexpr const char* kRoute = "/page_route.php";

// All calls go into one list in order, so comparing the whole list also proves that no unexpected
// call came in between.
class MenuRecorder : public MenuLayerDelegate {
public:
    void delegate_clickedShopButton() override { calls.push_back("shop"); }
    void delegate_clickedChallengeButton() override { calls.push_back("challenge"); }
    void delegate_clickedFoodButton() override { calls.push_back("food"); }
    void delegate_clickedCleaningButton() override { calls.push_back("cleaning"); }
    void delegate_clickedFriendButton() override { calls.push_back("friend"); }
    void delegate_clickedSettingButton() override { calls.push_back("setting"); }
    void delegate_clickedHomeButton() override { calls.push_back("home"); }
    void delegate_beganOpenMenuBoard() override { calls.push_back("beganOpen"); }
    void delegate_endedOpenMenuBoard() override { calls.push_back("endedOpen"); }
    void delegate_endedCloseMenuBoard() override { calls.push_back("endedClose"); }
    void delegate_endedAutoCloseMenuBoard() override { calls.push_back("endedAutoClose"); }
    std::vector<std::string> calls;
};

// The showing scene as the game core sees it: messages and questions are kept.
class DialogScene : public testsupport::QuietGameScene<> {
public:
    void delegate_showMessage(const std::string& text, int) override { messages.push_back(text); }
    void delegate_showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO ok,
                                     engine::SEL_CallFuncO, engine::Ref*) override {
        // The leading question mark tells a question from a plain message in the same list, so a
        // test can check which of the two was shown.
        messages.push_back("?" + text);
        // The target is kept as a plain pointer without a reference, so the asking layer must
        // still be alive when pressOk runs. A later question overwrites the pair.
        okTarget = target;
        okSelector = ok;
    }
    // The OK of the last question.
    void pressOk() {
        // A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_NE(okTarget, nullptr);
        (okTarget->*okSelector)(nullptr);
    }
    std::vector<std::string> messages;
    engine::Ref* okTarget = nullptr;
    engine::SEL_CallFuncO okSelector = nullptr;
};

// The server client's reports: each answered command counts once its handler has run.
class AnswerCounter : public ServerDelegate {
public:
    void delegate_startRequestIndicator() override {}
    void delegate_requestSuccess() override { ++answered; }
    // A failure counts like a success, so a wait on the counter ends in both cases and the checks
    // after it show which one it was.
    void delegate_requestFailed(const std::string&) override { ++answered; }
    void delegate_reboot(const std::string&) override {}
    void delegage_offline(const std::string&) override {}
    void delegate_maintenance(const std::string&) override {}
    void delegate_update(const std::string&) override {}
    void delegate_extend(const std::string&) override {}
    void delegate_end(const std::string&) override {}
    void delegate_stopIndicator() override {}
    int answered = 0;
};

class MenuBoardTest : public HeadsUpTest {
protected:
    // Creates a board reporting to the recorder and hands it to the scene; the returned pointer is
    // borrowed. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value, so callers assert on the result themselves.
    template <typename Board>
    Board* board(engine::Scene* scene) {
        Board* layer = Board::create(&recorder);
        EXPECT_NE(layer, nullptr);
        if (layer) scene->addChild(layer);
        return layer;
    }

    // The recorders are members of the fixture and are destroyed after this runs, while the game
    // core and the server client are shared objects. Their delegates are therefore cleared first,
    // the server's just when it is still this fixture's counter, and the base teardown comes last.
    void TearDown() override {
        if (GameCore::existingGameCore()) GameCore::sharedGameCore()->setDelegate(nullptr);
        if (Server::sharedServer()->getDelegate() == &answers) Server::sharedServer()->setDelegate(nullptr);
        HeadsUpTest::TearDown();
    }

    // Director frames until the condition holds; false after 20 s.
    static bool stepUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // 5 ms sleep gives the network time to answer: 4000 passes of 5 ms make the 20 s.
        for (int i = 0; i < 4000 && !done(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, so that a condition met in the very last pass still counts.
        return done();
    }

    AnswerCounter answers;
    MenuRecorder recorder;
};

// Tests that the home board opens and closes in 0.2 s and ignores taps meanwhile.
TEST_F(MenuBoardTest, TheHomeBoardIgnoresTapsWhileItSlides) {
    SelfMenuLayer* menu = board<SelfMenuLayer>(signedInScene());
    ASSERT_NE(menu, nullptr);
    MenuButton* toggle = menu->getMenuButton();
    engine::Sprite* plate = menu->getBoard();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(menu->isClose());
    EXPECT_FLOAT_EQ(plate->getPositionY(), 0.f);

    tapOn(toggle);
    EXPECT_EQ(menu->getMenuState(), MenuLayer::kMoving);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"beganOpen"});
    frames(6);
    // A second tap on the menu button mid-slide is ignored.
    tapOn(toggle);
    EXPECT_EQ(menu->getMenuState(), MenuLayer::kMoving);
    // At 60 frames a second, 6 and 12 frames make 0.3 s, past the end of the 0.2 s slide. Had the
    // second tap turned the slide round, the board would not be open here.
    frames(12);
    EXPECT_EQ(menu->getMenuState(), MenuLayer::kOpen);
    EXPECT_FLOAT_EQ(plate->getPositionY(), plate->getContentSize().height);
    // Closed, the button's y is half its own height; open, it has risen by the plate's height less
    // 16. With a plate 100 high and a button 60 high, it goes from 30 to 114.
    EXPECT_FLOAT_EQ(toggle->getPositionY(),
                    plate->getContentSize().height + toggle->getContentSize().height / 2 - 16.f);
    // This has to be an ASSERT: the comparison below starts at begin() + 2, which needs these two
    // entries to exist.
    ASSERT_EQ(recorder.calls, (std::vector<std::string>{"beganOpen", "endedOpen"}));

    // The loop relies on the tags being consecutive, and the expected calls follow the tag order
    // from shop to setting.
    for (int tag = MenuLayer::kShopTag; tag <= MenuLayer::kSettingTag; ++tag) tapOn(menu->getButton(tag));
    EXPECT_EQ(std::vector<std::string>(recorder.calls.begin() + 2, recorder.calls.end()),
              (std::vector<std::string>{"shop", "challenge", "food", "cleaning", "friend", "setting"}));

    recorder.calls.clear();
    tapOn(toggle);
    // Three frames are 0.05 s, so the shop tap lands while the board is still closing.
    frames(3);
    tapOn(menu->getButton(MenuLayer::kShopTag));
    frames(15);
    EXPECT_TRUE(menu->isClose());
    EXPECT_FLOAT_EQ(plate->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(toggle->getPositionY(), toggle->getContentSize().height / 2);
    // A single entry proves two things: the shop tap was dropped, and the start of closing is not
    // reported, unlike the start of opening.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"endedClose"});
}

// Tests that closing without the slide works from the middle of it and tells the scene.
TEST_F(MenuBoardTest, CloseNoAnimationEndsASlideAtOnce) {
    SelfMenuLayer* menu = board<SelfMenuLayer>(signedInScene());
    ASSERT_NE(menu, nullptr);
    tapOn(menu->getMenuButton());
    frames(5);
    menu->closeNoAnimation();
    EXPECT_TRUE(menu->isClose());
    EXPECT_FLOAT_EQ(menu->getBoard()->getPositionY(), 0.f);
    // Twenty frames are about 0.33 s, longer than a whole slide. An opening slide left running
    // would move the board or report endedOpen by now.
    frames(20);
    EXPECT_TRUE(menu->isClose());
    // A close without the slide reports endedAutoClose in place of endedClose, and the interrupted
    // opening never reports its end.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"beganOpen", "endedAutoClose"}));
}

// Tests the challenge and approval badges: hidden below 1, wider for more digits.
TEST_F(MenuBoardTest, BadgesCountUnreceivedChallengesAndReceivedRequests) {
    engine::Scene* scene = signedInScene();
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // Twelve achievements are cleared and two of them received, which leaves 10 for the badge, the
    // smallest two-digit count.
    for (int id = 1; id <= 12; ++id) player->clearAchievement(id);
    for (int id = 1; id <= 2; ++id) player->receivedAchievement(id);
    for (int i = 0; i < 100; ++i) {
        auto* info = new OtherPlayerInfo();
        info->setStatus(OtherPlayerInfo::STATUS_REQUEST_RECEIVED);
        auto* row = new FriendRow();
        row->setId(1000 + i);
        row->setOtherPlayerInfo(info);
        player->getAllFriends()->addObject(row);
        // The list keeps the row and the row keeps its info, so the references from new are
        // dropped here and below; removing the rows later can then free them.
        row->release();
        info->release();
    }
    SelfMenuLayer* menu = board<SelfMenuLayer>(scene);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getChallengeBadge(), nullptr);
    // The unstretched width is the base for both badges: two digits give 1.7 times this width and
    // three digits give 2 times.
    const float w = menu->getChallengeBadge()->getOriginalSize().width;
    EXPECT_TRUE(menu->getChallengeBadge()->isVisible());
    EXPECT_EQ(menu->getChallengeBadgeNumber()->getString(), "10");
    EXPECT_FLOAT_EQ(menu->getChallengeBadge()->getContentSize().width, 1.7f * w);
    EXPECT_TRUE(menu->getApprovalBadge()->isVisible());
    EXPECT_EQ(menu->getApprovalBadgeNumber()->getString(), "100");
    EXPECT_FLOAT_EQ(menu->getApprovalBadge()->getContentSize().width, 2.f * w);

    // Receiving ids 3 to 12 brings the challenge count from 10 to 0, and emptying the list does
    // the same for the requests. Both happen before the tap, since opening is what reads them
    // again.
    for (int id = 3; id <= 12; ++id) player->receivedAchievement(id);
    player->getAllFriends()->removeAllObjects();
    tapOn(menu->getMenuButton());  // opening refreshes both
    EXPECT_FALSE(menu->getChallengeBadge()->isVisible());
    EXPECT_FALSE(menu->getApprovalBadge()->isVisible());
}

// Tests the tutorial's rectangles: the button's box in world coordinates, empty for a button the board lacks.
TEST_F(MenuBoardTest, ButtonRectanglesForTheTutorial) {
    engine::Scene* scene = signedInScene();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_visit.plist");
    SelfMenuLayer* home = board<SelfMenuLayer>(scene);
    ASSERT_NE(home, nullptr);
    MenuButton* shop = home->getButton(MenuLayer::kShopTag);
    const engine::Rect box = shop->boundingBox();
    // A bounding box is in the coordinates of the button's parent, so the plate does the
    // conversion. Just the origin is converted; the size is expected unchanged.
    const engine::Vec2 origin = home->getBoard()->convertToWorldSpace(box.origin);
    EXPECT_EQ(home->getMenuShopButtonRect(), engine::Rect(origin.x, origin.y, box.size.width, box.size.height));
    EXPECT_FALSE(home->getMenuFoodButtonRect().size.width == 0.f);

    // The visit board needs its sheet and a visited row, so both are in place before it is
    // created. The arguments are the relation, level 5 and a sign-in 60 seconds ago.
    visitFriend(OtherPlayerInfo::STATUS_FRIEND, 5, 60);
    OtherPlayerMenuLayer* visit = board<OtherPlayerMenuLayer>(scene);
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(visit->getMenuShopButtonRect(), engine::Rect());
    EXPECT_GT(visit->getMenuCleanButtonRect().size.width, 0.f);
}

class VisitMenuTest : public MenuBoardTest {
protected:
    // The order matters: signing in sets up the model, the sheet supplies the pictures, and the
    // visited row decides which buttons the board turns on. The game core reports to the dialogs
    // from here until teardown.
    OtherPlayerMenuLayer* visitBoard(int status) {
        engine::Scene* scene = signedInScene();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_visit.plist");
        visitFriend(status, 20, 600);
        GameCore::sharedGameCore()->setDelegate(&dialogs);
        return board<OtherPlayerMenuLayer>(scene);
    }

    // Which way the board goes depends on its state at the time. Fifteen frames are 0.25 s, enough
    // for the 0.2 s slide to finish.
    void openOrClose(OtherPlayerMenuLayer* menu) {
        tapOn(menu->getMenuButton());
        frames(15);
    }

    // Serves as the game core's delegate and is not run by the director; the board itself sits in
    // the scene from signedInScene.
    DialogScene dialogs;
};

// Tests that at a non-friend's the food and cleaning buttons are off, and on after the request was accepted.
TEST_F(VisitMenuTest, FoodAndCleaningOnlyInAFriendsAquarium) {
    OtherPlayerMenuLayer* menu = visitBoard(OtherPlayerInfo::STATUS_REQUEST_SENT);
    ASSERT_NE(menu, nullptr);
    MenuButton* food = menu->getButton(MenuLayer::kFoodTag);
    MenuButton* cleaning = menu->getButton(MenuLayer::kCleaningTag);
    EXPECT_TRUE(showsFrame(food, "btn_feeding_off.png"));
    EXPECT_TRUE(showsFrame(cleaning, "btn_clean_off.png"));
    openOrClose(menu);
    // Must be open before the taps, or they would be ignored because of the slide and prove
    // nothing about the relation.
    ASSERT_EQ(menu->getMenuState(), MenuLayer::kOpen);
    tapOn(food);
    tapOn(cleaning);
    tapOn(menu->getButton(MenuLayer::kFriendTag));
    tapOn(menu->getButton(MenuLayer::kHomeTag));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"beganOpen", "friend", "home"}));

    GameCore::sharedGameCore()->getVisitRow()->getOtherPlayerInfo()->setStatus(OtherPlayerInfo::STATUS_FRIEND);
    // Changing the status on the row does not tell the board. It was left open, so the first call
    // closes it and the second opens it again, after which the buttons match the new relation.
    openOrClose(menu);
    openOrClose(menu);
    EXPECT_TRUE(showsFrame(food, "btn_feeding.png"));
    EXPECT_TRUE(showsFrame(cleaning, "btn_clean.png"));
    recorder.calls.clear();
    tapOn(food);
    tapOn(cleaning);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"food", "cleaning"}));
}

// Tests the like question's three answers: already liked, quota used up, and the question itself, also mid-slide.
TEST_F(VisitMenuTest, TheLikeButtonAsksOrSaysWhyNot) {
    OtherPlayerMenuLayer* menu = visitBoard(OtherPlayerInfo::STATUS_NONE);
    ASSERT_NE(menu, nullptr);
    GameCore* core = GameCore::sharedGameCore();
    FavoriteManager* likes = core->getFavoriteManager();
    // The count equals the limit, 3 of 3, so the tap brings a plain message instead of a question.
    likes->initFavoriteTodayCount(testsupport::answer(R"({"favo_t_count":3,"favo_tm_count":3})"));
    tapOn(menu->getLikeButton());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "You can give 3 likes a day");

    likes->initFavoriteTodayCount(testsupport::answer(R"({"favo_t_count":1,"favo_tm_count":3})"));
    tapOn(menu->getMenuButton());  // the board starts to slide
    tapOn(menu->getLikeButton());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], std::string("?") + Language::lan(102));

    // One of 3 likes is used, so the quota would still allow a question; the refusal below can
    // come just from the aquarium's own mark.
    core->getWaterBoxManager()->getCurrentWaterBox()->setFavoriteStatus(true);
    tapOn(menu->getLikeButton());
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2], Language::lan(103));
}

// Tests the like command: sent with the friend and aquarium ids; only "favo_ok" marks the aquarium and counts.
TEST_F(VisitMenuTest, TheLikeCommandMarksTheAquariumOnlyOnFavoOk) {
    dovunative::NativeCodeKeychain::saveData("secret-from-server", "v51293");
    OtherPlayerMenuLayer* menu = visitBoard(OtherPlayerInfo::STATUS_FRIEND);
    ASSERT_NE(menu, nullptr);
    Server::sharedServer()->setDelegate(&answers);
    GameCore* core = GameCore::sharedGameCore();
    FavoriteManager* likes = core->getFavoriteManager();
    likes->initFavoriteTodayCount(testsupport::answer(R"({"favo_t_count":0,"favo_tm_count":3})"));
    WaterBox* shown = core->getWaterBoxManager()->getCurrentWaterBox();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(showsFrame(menu->getLikeButton(), "btn_likeit_off.png"));

    struct Case {
        const char* answer;
        bool liked;
    };
    // The answer without the mark has to come first: once the aquarium is liked, the button no
    // longer asks and there would be no new question to confirm. Both answers carry exception 0,
    // so favo_ok alone makes the difference.
    for (const Case& c : {Case{R"({"exception":0})", false}, Case{R"({"exception":0,"favo_ok":1})", true}}) {
        SCOPED_TRACE(c.answer);
        // Clears the previous round, so that the first request read below belongs to this one.
        httpsServer->clear();
        httpsServer->answerPage(kRoute, "favorite", test_support::ServerAnswer::json(c.answer));
        tapOn(menu->getLikeButton());
        dialogs.pressOk();
        // The counter runs on across both rounds, so the wait looks for a rise above this value,
        // not for a fixed number.
        const int before = answers.answered;
        ASSERT_TRUE(stepUntil([&] { return answers.answered > before; }));
        const test_support::ReceivedRequest request = httpsServer->requests()[0];
        // 91 is the member_id and 30 the w_i of waterbox_0 in the answer that visitFriend feeds to
        // the model.
        EXPECT_EQ(request.field("fm_id_%d"), "91");
        EXPECT_EQ(request.field("fw_id_%d"), "30");
        EXPECT_EQ(shown->getFavoriteStatus(), c.liked);
        // The count started at 0 and no new total is loaded, so the 1 comes from the like
        // command's own handling of favo_ok.
        EXPECT_EQ(likes->getFavoriteTodayCount(), c.liked ? 1 : 0);
        EXPECT_TRUE(showsFrame(menu->getLikeButton(), c.liked ? "btn_likeit_on.png" : "btn_likeit_off.png"));
    }
}

}  // namespace
}  // namespace statusbar_test
