// The exact form bodies of the ten account commands for a new install and
// for a signed-in player, and the placement fields of the tutorial's end.
#include "AccountFixture.h"

namespace accounttest {
namespace {

// Pins the form body of the commands as whole strings, so the order and escaping of fields count
// as much as their values. The helper builds the part the bodies share, and the cases append what
// a command adds. Commands are sent in the order of allCommands() and matched to the expected
// table by index, so the two must stay in step. The bodies are then read back from the local
// server in order of arrival.
std::string common(const std::string& page, const std::string& account = "") {
    return "page=" + page + "&platform_type=2&app_version=1.0.0&os_version=14.000000" + account;
}

// Sends every command in turn and compares what reached the server, in order.
class CommandBodiesTest : public AccountTest {
protected:
    // Each pair holds a body and whether the command is to be queued. A refused command leaves no
    // request, so its body is not compared and may be empty.
    void expectBodies(const std::vector<std::pair<std::string, bool>>& expected) {
        answerAll();
        RecordingTarget* target = makeTarget("t");
        const std::vector<Command> commands = allCommands();
        // Must stop the test here: the loop indexes the expected table by command, and a shorter
        // table would be read past its end.
        ASSERT_EQ(commands.size(), expected.size());
        std::vector<std::string> sentBodies;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const bool queued = commands[i].send(server, target);
            EXPECT_EQ(queued, expected[i].second) << commands[i].page;
            // Follows the real result, not the expected one, so that the wait below asks for no
            // more requests than were queued.
            if (queued) sentBodies.push_back(expected[i].first);
        }
        EXPECT_EQ(receivedBodies(sentBodies.size()), sentBodies);
    }
};

TEST_F(CommandBodiesTest, NewInstallInEnglish) {
    setJapanese(false);
    // Sets the name alone: signedInPlayer would also give an id and a code, which would then join
    // the common fields.
    GameCore::sharedGameCore()->getPlayer()->setName("mio kun");
    expectBodies({
        {common("check_online"), true},
        {common("sign_up") + "&name=mio+kun&m_l=2", true},
        {common("sign_in") + "&m_l=2&favo_l_latest_id=0", true},
        {common("sign_restore") + "&m_l=2&friend_code=AB12CD34&extend_code=pass%2Fw0rd", true},
        {common("reload") + "&m_l=2&favo_l_latest_id=0", true},
        {common("push_reload"), true},
        {common("finish_tutorial"), true},
        {common("rename") + "&name=Umi+%26+Sora", true},
        {"", false},  // no account yet: the push token is not sent
        {common("togle_token_enable"), true},
    });
}

TEST_F(CommandBodiesTest, SignedInPlayerInJapaneseWithTokenSecretAndTutorialItem) {
    // Delivered before any sign-in: held, not sent.
    DeviceCore::sharedDeviceCore()->setPushToken("tok:abc");
    setJapanese(true);
    signedInPlayer(4021, "c0de-X", "Umi");
    storeAccountSecret("s3cr+t/==");
    storeLikeHistoryId(57);
    // Ids 3 and 5 become waterbox_0 and waterbox_1. The first is the current one, where the
    // tutorial's item must stand.
    WaterBox* waterBox = setUpAquariums({3, 5});
    ASSERT_NE(waterBox, nullptr);
    ASSERT_EQ(waterBox->getWaterBoxId(), 3);
    // The window is 1136 wide, so its middle is 568 and a sprite at x 628 is sent as
    // item_x=60.000. The depth keeps its sign.
    auto* item = new PlacedItem(12, 568 + 60, 200, -3.25f, true, 2);
    waterBox->addItem(item);
    // Drops the reference from new. The item must outlive this, since finish_tutorial reads it
    // later.
    item->release();

    const std::string account = "&member_id=4021&code=c0de-X";
    // The three launch commands share these fields in this order. In the secret, + becomes %2B, /
    // becomes %2F and = becomes %3D; a bare + would mean a space in a form.
    const std::string launch = "&push_token=tok%3Aabc&m_l=1&s_code=s3cr%2Bt%2F%3D%3D";
    expectBodies({
        {common("check_online", account), true},
        {common("sign_up", account) + "&name=Umi" + launch, true},
        {common("sign_in", account) + launch + "&favo_l_latest_id=57", true},
        {common("sign_restore", account) + launch + "&friend_code=AB12CD34&extend_code=pass%2Fw0rd", true},
        {common("reload", account) + "&m_l=1&favo_l_latest_id=57", true},
        {common("push_reload", account), true},
        {common("finish_tutorial", account) +
             "&item_x=60.000&item_y=200.000&item_z=-3.250&item_scale_type=2&item_flip_x=1",
         true},
        {common("rename", account) + "&name=Umi+%26+Sora", true},
        {common("update_push_token", account) + "&push_token=tok%3Aabc", true},
        {common("togle_token_enable", account), true},
    });
}

TEST_F(CommandBodiesTest, TutorialPlacementByItemCountAndLayout) {
    struct PlacementCase {
        const char* name;
        float width, height;          // design window
        int items;                    // in the current aquarium
        float x, y, z;                // the first item's sprite
        bool flipped;
        int scaleType;
        const char* fields;
    };
    // Placement is sent for exactly one item; none or two add no fields. In HD, 500 - 568 gives
    // -68. In SD the middle is 284, so (344 - 284) * 2 gives 120 and y 200 gives 400.
    const PlacementCase cases[] = {
        {"no item", 1136, 640, 0, 0, 0, 0, false, 3, ""},
        {"two items", 1136, 640, 2, 600, 100, 1, false, 3, ""},
        {"HD, left of the middle", 1136, 640, 1, 500, 80.5f, 7, false, 3,
         "&item_x=-68.000&item_y=80.500&item_z=7.000&item_scale_type=3&item_flip_x=0"},
        {"SD: x and y doubled, depth unchanged", 568, 320, 1, 284 + 60, 200, 12.5f, true, 1,
         "&item_x=120.000&item_y=400.000&item_z=12.500&item_scale_type=1&item_flip_x=1"},
    };
    answerAll();
    RecordingTarget* target = makeTarget("t");
    std::vector<std::string> expected;
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        setWindow(c.width, c.height);
        // A new set-up per case replaces the aquarium, so items of the case before do not count.
        WaterBox* waterBox = setUpAquariums({1});
        for (int i = 0; i < c.items; ++i) {
            auto* item = new PlacedItem(20 + i, c.x + i, c.y, c.z, c.flipped, c.scaleType);
            waterBox->addItem(item);
            item->release();
        }
        ASSERT_TRUE(server->finishTutorial(target, jsonhandler_sel(RecordingTarget::onSuccess),
                                           errorhandler_sel(RecordingTarget::onError),
                                           requesthandler_sel(RecordingTarget::onOffline)));
        expected.push_back(common("finish_tutorial") + c.fields);
        // The server keeps earlier requests, so the list grows by one body per case and is
        // compared whole.
        EXPECT_EQ(receivedBodies(expected.size()), expected);
    }

    // Without aquariums at all the command still goes, with the common fields.
    GameCore::releaseGameCore();
    ASSERT_TRUE(server->finishTutorial(target, nullptr, nullptr, nullptr));
    expected.push_back(common("finish_tutorial"));
    EXPECT_EQ(receivedBodies(expected.size()), expected);
}

}  // namespace
}  // namespace accounttest
