// The four friend lists: rows in order, the buttons each relation allows,
// the gauges' steps, the level label, and presses inside and outside the band.
#include <functional>
#include <memory>

#include "ScreenFixture.h"
#include "Util/MenuButton.h"
#include "engine/draw/LabelAtlas.h"
#include "model/PlayerLevel.h"
#include "model/SearchRow.h"
#include "side/ApprovalList.h"
#include "side/FriendList.h"
#include "side/RequestList.h"
#include "side/SearchList.h"

namespace friendstest {
namespace {

constexpr int kSent = OtherPlayerInfo::STATUS_REQUEST_SENT;
constexpr int kReceived = OtherPlayerInfo::STATUS_REQUEST_RECEIVED;
constexpr int kFriend = OtherPlayerInfo::STATUS_FRIEND;
// The view size handed to every reload. The list takes its width from it, and rows are centred at
// half of it, x = 410, while the height of the list comes from its rows.
const engine::Size kView(820.f, 350.f);

// A node without children may return a null array, which gives an empty vector here. The result is
// a copy of the pointers without extra references, so it is only good while the nodes stay in the
// tree.
std::vector<engine::Node*> childrenOf(const engine::Node* node) {
    std::vector<engine::Node*> children;
    if (engine::Array* array = node->getChildren()) {
        for (engine::Ref* child : *array) children.push_back(static_cast<engine::Node*>(child));
    }
    return children;
}

class FriendListsTest : public FriendScreenTest {
protected:
    void SetUp() override {
        FriendScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked for here before the engine's sprite cache is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_friend.plist"));
    }

    // The list in the scene at the bottom left, its band its own height.
    FriendListBase* show(FriendListBase* list, engine::Array* rows) {
        // The extra reference keeps the array and its row objects alive through the frames that
        // follow, since a test may pass in a freshly created array that nothing else holds.
        // keptRows remembers which arrays were retained.
        rows->retain();
        keptRows.push_back(rows);
        list->reload(rows, kView);
        // The band runs from -1000 to 1000, wide enough that its limits do not get in the way of a
        // tap. Tests about the band set their own limits afterwards.
        list->setTopY(1000.f);
        list->setBottomY(-1000.f);
        stage->addChild(list);
        // Buttons are unlocked once the list is in the scene, and one frame then runs before the
        // caller taps or measures anything.
        list->menuButtonUnlock();
        frame();
        return list;
    }

    // The row sprites from the top down.
    static std::vector<engine::Sprite*> rowsOf(FriendListBase* list) {
        // Each child is inserted at the front, which reverses the child order: the list adds its
        // bottom row first, so the last child becomes index 0, the top row. The static_cast relies
        // on the list having row sprites as its only direct children.
        std::vector<engine::Sprite*> rows;
        for (engine::Node* child : childrenOf(list)) rows.insert(rows.begin(), static_cast<engine::Sprite*>(child));
        return rows;
    }

    // Buttons come back in child order, and the tests rely on it: index 0 is the visit button,
    // index 1 the one that depends on the relation, and index 2 exists for received requests only.
    static std::vector<MenuButton*> buttonsOf(engine::Sprite* row) {
        std::vector<MenuButton*> buttons;
        for (engine::Node* child : childrenOf(row)) {
            if (auto* button = dynamic_cast<MenuButton*>(child)) buttons.push_back(button);
        }
        return buttons;
    }

    // Finds a direct child by the picture it shows, so a null result means either that the sprite
    // is missing or that it has another picture.
    static engine::Sprite* childShowing(engine::Sprite* row, const std::string& frameName) {
        for (engine::Node* child : childrenOf(row)) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (shows(sprite, frameName)) return sprite;
        }
        return nullptr;
    }

    // Looks at direct children only, so pass the star or the gauge that carries the number and not
    // the whole row.
    static engine::LabelAtlas* labelOn(engine::Node* node) {
        for (engine::Node* child : childrenOf(node)) {
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) return label;
        }
        return nullptr;
    }
};

TEST_F(FriendListsTest, AnEmptyArrayGivesAnEmptyList) {
    setUpFriends({{1, 501, kFriend}});
    FriendList* list = FriendList::create(nullptr);
    // The same list is first filled with one row and then reloaded with no rows, so the zeros
    // below prove that old rows, size and buttons are cleared and not merely never made.
    list->reload(player()->getFriends(kFriend), kView);
    ASSERT_EQ(list->getChildrenCount(), 1u);
    list->reload(player()->getFriends(kSent), kView);
    EXPECT_EQ(list->getChildrenCount(), 0u);
    EXPECT_EQ(list->getListContentSize().width, 0.f);
    EXPECT_EQ(list->getListContentSize().height, 0.f);
    EXPECT_EQ(list->getMenuButtonList()->count(), 0u);
}

TEST_F(FriendListsTest, TheFirstRowStandsOnTopWithoutGaps) {
    setUpFriends({{1, 501, kFriend}, {2, 502, kFriend}, {3, 503, kFriend}});
    FriendListBase* list = show(FriendList::create(nullptr), player()->getFriends(kFriend));
    const std::vector<engine::Sprite*> rows = rowsOf(list);
    ASSERT_EQ(rows.size(), 3u);
    const float height = rows[0]->getContentSize().height;
    EXPECT_EQ(list->getListContentSize().width, kView.width);
    EXPECT_EQ(list->getListContentSize().height, 3 * height);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Positions are row centres measured from the bottom of the list. With three rows the
        // centres stand at 2.5, 1.5 and 0.5 row heights, which leaves no gap and fills the full
        // height of three rows.
        EXPECT_EQ(rows[i]->getPositionY(), height * (2 - i + 0.5f));
        EXPECT_EQ(rows[i]->getPositionX(), kView.width / 2);
        // The button carries its row object, so this also checks that members 501, 502 and 503
        // keep the order of the array from the top down.
        EXPECT_EQ(static_cast<VisitRow*>(buttonsOf(rows[i]).front()->getUserObject())->getMemberId(), 501 + i);
    }
}

TEST_F(FriendListsTest, EachListOffersTheButtonsOfItsRelation) {
    struct ButtonCase {
        const char* name;
        std::function<FriendListBase*()> create;
        int status;
        const char* rowPicture;
        const char* starPicture;
        std::vector<std::pair<int, float>> buttons;  // tag, design units from the right edge
    };
    const std::vector<ButtonCase> cases = {
        {"friends", [] { return FriendList::create(nullptr); }, kFriend, "bg_friend_list2.png", "star_shop.png",
         {{100, 100}, {101, 220}}},
        {"sent requests", [] { return RequestList::create(nullptr); }, kSent, "bg_friend_list.png", "star_shop.png",
         {{100, 100}, {102, 220}}},
        {"received requests", [] { return ApprovalList::create(nullptr); }, kReceived, "bg_friend_list.png",
         "star_shop.png", {{100, 100}, {103, 220}, {104, 340}}},
        {"search results", [] { return SearchList::create(nullptr); }, 0, "bg_friend_list.png", "star_friend.png",
         {{100, 100}, {105, 220}}},
    };
    // One player for each stored relation, so each getFriends call below yields exactly one row.
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}, {3, 503, kReceived}});
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Status 0 marks the search case, whose row is built by hand. Member 900 has no relation
        // to the player, so its request button is expected in the enabled form with tag 105.
        engine::Array* rows = c.status ? player()->getFriends(c.status) : engine::Array::create();
        if (!c.status) rows->addObject(row<SearchRow>(0, 900));
        FriendListBase* list = show(c.create(), rows);
        const std::vector<engine::Sprite*> sprites = rowsOf(list);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_TRUE(shows(sprites[0], c.rowPicture));
        EXPECT_NE(childShowing(sprites[0], c.starPicture), nullptr);
        EXPECT_NE(childShowing(sprites[0], "log.png"), nullptr);
        const std::vector<MenuButton*> buttons = buttonsOf(sprites[0]);
        ASSERT_EQ(buttons.size(), c.buttons.size());
        const float width = sprites[0]->getContentSize().width;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->getTag(), c.buttons[i].first);
            EXPECT_EQ(buttons[i]->getPositionX(), width - c.buttons[i].second);
            EXPECT_EQ(buttons[i]->getPositionY(), sprites[0]->getContentSize().height / 2);
            EXPECT_EQ(buttons[i]->getUserObject(), rows->objectAtIndex(0));
            EXPECT_TRUE(buttons[i]->canTouch());
        }
        EXPECT_EQ(list->getMenuButtonList()->count(), buttons.size());
        // The list leaves the scene before the next case adds its own, so two lists never lie on
        // top of each other.
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(FriendListsTest, TheFriendGaugesFollowHungerAndMoss) {
    struct GaugeCase {
        int hunger;
        int moss;
        const char* feeding;
        const char* cleaning;
    };
    // The pairs sit on both sides of each step: hunger changes the picture at 20, 60 and 90, moss
    // at 10, 25 and 40. Hunger 59 still shows feeding_70 and 60 shows feeding_30. The feeding
    // gauge falls as hunger rises, while the clean pictures count up with moss, and moss 400 stays
    // on the last step.
    const GaugeCase cases[] = {
        {0, 0, "feeding_100.png", "clean_0.png"},    {19, 9, "feeding_100.png", "clean_0.png"},
        {20, 10, "feeding_70.png", "clean_30.png"},  {59, 24, "feeding_70.png", "clean_30.png"},
        {60, 25, "feeding_30.png", "clean_70.png"},  {89, 39, "feeding_30.png", "clean_70.png"},
        {90, 40, "feeding_0.png", "clean_100.png"},  {100, 400, "feeding_0.png", "clean_100.png"},
    };
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hunger) + "% hungry, moss " + std::to_string(c.moss));
        // The entry takes moss before hunger, the reverse of the order in GaugeCase.
        setUpFriends({{1, 501, kFriend, c.moss, c.hunger}});
        FriendListBase* list = show(FriendList::create(nullptr), player()->getFriends(kFriend));
        engine::Sprite* rowSprite = rowsOf(list).at(0);
        const float width = rowSprite->getContentSize().width;
        engine::Sprite* feeding = childShowing(rowSprite, c.feeding);
        engine::Sprite* cleaning = childShowing(rowSprite, c.cleaning);
        ASSERT_NE(feeding, nullptr);
        ASSERT_NE(cleaning, nullptr);
        EXPECT_EQ(feeding->getPositionX(), width - 392);
        EXPECT_EQ(cleaning->getPositionX(), width - 322);
        EXPECT_EQ(feeding->getPositionY(), rowSprite->getContentSize().height / 2 + 2);
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(FriendListsTest, TheAquariumCountShowsFromTwoAquariums) {
    // A null text means that no label may exist at all, as opposed to a label that is empty or
    // reads 1.
    const std::pair<int, const char*> cases[] = {{1, nullptr}, {2, "2"}, {5, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        FriendEntry entry{1, 501, kFriend};
        entry.waterBoxCount = c.first;
        setUpFriends({entry});
        FriendListBase* list = show(FriendList::create(nullptr), player()->getFriends(kFriend));
        // The count hangs on the cleaning gauge. The entry sets no moss, and the lookup by
        // clean_0.png only succeeds while that default stays below the first step of 10.
        engine::Sprite* cleaning = childShowing(rowsOf(list).at(0), "clean_0.png");
        ASSERT_NE(cleaning, nullptr);
        engine::LabelAtlas* count = labelOn(cleaning);
        if (!c.second) {
            EXPECT_EQ(count, nullptr);
        } else {
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->getString(), c.second);
            EXPECT_EQ(count->getPositionY(), cleaning->getContentSize().height / 2 + 18);
        }
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(FriendListsTest, ThreeDigitLevelsShrinkOnTheStar) {
    // 99 and 100 are the two sides of the change in scale.
    const std::pair<int, float> cases[] = {{1, 1.f}, {99, 1.f}, {100, 0.85f}, {450, 0.85f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        FriendEntry entry{1, 501, kFriend};
        entry.totalExperience = PlayerLevel::getLevelUpLine(c.first);
        // Makes sure the experience really maps back to the wanted level. Without it, a wrong
        // level table would look like a fault in the label.
        ASSERT_EQ(PlayerLevel::calculateLevel(entry.totalExperience), c.first);
        setUpFriends({entry});
        FriendListBase* list = show(FriendList::create(nullptr), player()->getFriends(kFriend));
        engine::Sprite* star = childShowing(rowsOf(list).at(0), "star_shop.png");
        ASSERT_NE(star, nullptr);
        engine::LabelAtlas* level = labelOn(star);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getString(), std::to_string(c.first));
        EXPECT_FLOAT_EQ(level->getScale(), c.second);
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(FriendListsTest, SearchResultsWithARelationOfferNoRequest) {
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}, {3, 503, kReceived}});
    engine::Array* rows = engine::Array::create();
    // Members 501 to 503 each have one of the three relations and 504 has none, so only the last
    // row may offer a request.
    for (int member : {501, 502, 503, 504}) rows->addObject(row<SearchRow>(0, member));
    FriendListBase* list = show(SearchList::create(nullptr), rows);
    const std::vector<engine::Sprite*> sprites = rowsOf(list);
    ASSERT_EQ(sprites.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        MenuButton* request = buttonsOf(sprites[i]).at(1);
        const bool related = i < 3;
        EXPECT_EQ(request->getTag(), related ? 106 : 105);
        EXPECT_TRUE(shows(request, related ? "btn_request_add_off.png" : "btn_request_add.png"));
        EXPECT_EQ(request->canTouch(), !related);
    }
    // Unlocking the list again leaves the switched-off buttons off, and a tap on one sends nothing.
    list->menuButtonLock();
    list->menuButtonUnlock();
    MenuButton* off = buttonsOf(sprites[0]).at(1);
    EXPECT_FALSE(off->canTouch());
    log.clear();
    tapOn(off);
    // Calls the handler directly, past the touch check that stops the tap above, so the list
    // itself must also do nothing for a button with tag 106.
    list->delegateClickedMenuButton(off);
    frame();
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(FriendListsTest, TappedButtonsHandTheirRowToTheService) {
    setUpFriends({{1, 501, kFriend}, {2, 502, kSent}, {3, 503, kReceived}}, 10, 0, 3);
    answerAll();
    struct TapCase {
        const char* name;
        std::function<FriendListBase*()> create;
        int status;
        int buttonIndex;
        std::string logged;  // the first entry the tap leaves
        const char* page;    // the command it sends at once, or null
    };
    // Visiting and deleting send no command at once, so their page is null; deleting first asks
    // for confirmation. The decline case needs member 503 still listed as received after the
    // approve case has run.
    const std::vector<TapCase> cases = {
        {"visit a friend", [] { return FriendList::create(nullptr); }, kFriend, 0, "visit:501:3", nullptr},
        {"delete a friend", [] { return FriendList::create(nullptr); }, kFriend, 1,
         std::string("confirm:") + Language::lan(42), nullptr},
        {"withdraw a request", [] { return RequestList::create(nullptr); }, kSent, 1, "startRequestIndicator",
         "friend_request_delete"},
        {"approve", [] { return ApprovalList::create(nullptr); }, kReceived, 1, "startRequestIndicator",
         "friend_approval_ok"},
        {"decline", [] { return ApprovalList::create(nullptr); }, kReceived, 2, "startRequestIndicator",
         "friend_approval_ng"},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        FriendListBase* list = show(c.create(), player()->getFriends(c.status));
        log.clear();
        // The server keeps the requests of earlier cases, so the wait below counts from this
        // number and not from zero.
        const std::size_t before = httpsServer->requests().size();
        tapOn(buttonsOf(rowsOf(list).at(0)).at(c.buttonIndex));
        // This has to be fatal, because front() on an empty log is undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), c.logged);
        if (c.page) {
            waitForRequests(before + 1);
            EXPECT_EQ(lastPage(), c.page);
            // Delivers the answer while the list is still in the scene, so that no reply is left
            // over for the next case.
            deliver();
        }
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(FriendListsTest, PressesOnOrOutsideTheBandAreIgnored) {
    setUpFriends({{1, 501, kFriend}});
    FriendListBase* list = show(FriendList::create(nullptr), player()->getFriends(kFriend));
    MenuButton* visit = buttonsOf(rowsOf(list).at(0)).at(0);
    // The limits are built around the centre of the button, because the centre decides and not its
    // edges: the inside case passes with a band only 2 units high. Both limits are exclusive. With
    // y = 200, a band from 199 to 201 accepts the tap, while 100 to 200 and 200 to 300 refuse it.
    const float y = centreOf(visit).y;
    struct BandCase {
        const char* name;
        float top;
        float bottom;
        bool pressed;
    };
    const BandCase cases[] = {
        {"inside", y + 1, y - 1, true},
        {"centre on the top limit", y, y - 100, false},
        {"centre on the bottom limit", y + 100, y, false},
        {"above the band", y - 10, y - 100, false},
        {"below the band", y + 100, y + 10, false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        list->setTopY(c.top);
        list->setBottomY(c.bottom);
        log.clear();
        tapOn(visit);
        // Compares the whole log, so an accepted tap must leave exactly one visit and a refused
        // one nothing.
        EXPECT_EQ(log, c.pressed ? CallLog{"visit:501:3"} : CallLog{});
    }
}

}  // namespace
}  // namespace friendstest
