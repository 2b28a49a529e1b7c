// The friend search's code layer against the local game server: a second
// account is found by the code typed into the box, and the random search
// offers it too, never the player.
#include "e2e/E2eFixture.h"

#include "engine/Scene.h"
#include "engine/input/EditBox.h"
#include "model/OtherPlayerInfo.h"
#include "model/VisitRow.h"
#include "side/IdSearchLayer.h"
#include "side/RandomSearchLayer.h"

namespace e2etest {
namespace {

// Runs the two search layers on a bare scene and checks which member ids come back. The fixture
// keeps one stage for the test, and each layer is added to it before its search is sent and the
// answer awaited through the shared log. Umi is the signed-in player throughout the searches, so
// Sora's id is the one expected and Umi's must not appear.
class SearchSessionTest : public E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        // A skip or fatal failure in the base only returns from the base SetUp, so it is checked
        // here; stage then stays null and TearDown leaves the director alone.
        if (IsSkipped() || HasFatalFailure()) return;
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
    }

    void TearDown() override {
        if (stage) {
            stage->removeAllChildrenWithCleanup(true);
            engine::Director::getInstance()->end();
            engine::Director::getInstance()->mainLoop(1.f / 60.f);
        }
        E2eTest::TearDown();
    }

    // Steps frames until the layer's search has been answered.
    void searchWith(BaseSearchLayer* layer) {
        // The log length is taken before the search is sent, so a success logged by an earlier
        // search cannot end this wait.
        const std::size_t logged = log.size();
        layer->_search();
        ASSERT_TRUE(test_support::stepFramesUntil([&] {
            for (std::size_t i = logged; i < log.size(); ++i) {
                if (log[i] == "requestSuccess") return true;
            }
            return hasVerdictSince(logged);
        })) << ::testing::PrintToString(log);
    }

    static std::vector<int> members(const BaseSearchLayer* layer) {
        std::vector<int> found;
        for (engine::Ref* row : *layer->getResults()) found.push_back(static_cast<VisitRow*>(row)->getMemberId());
        return found;
    }

    engine::Scene* stage = nullptr;
};

TEST_F(SearchSessionTest, ASecondAccountIsFoundByTheCodeTypedIntoTheBox) {
    const Account umi = signUp("Umi");
    const Account sora = signUp("Sora");
    ASSERT_EQ(sora.friendCode.size(), 8u);
    signIn(umi);

    const engine::Size view(820, 390);
    IdSearchLayer* byCode = IdSearchLayer::create(nullptr, view, engine::Vec2(158, 100));
    ASSERT_NE(byCode, nullptr);
    stage->addChild(byCode);
    byCode->show();
    engine::EditBox* box = byCode->getEditBox();
    box->openKeyboard();
    ASSERT_TRUE(box->isEditing());
    engine::EditBox::injectText(sora.friendCode);
    engine::EditBox::injectReturn();
    // Return ends the editing, and the game core must no longer count the native text field as
    // focused.
    EXPECT_FALSE(GameCore::sharedGameCore()->isFocusNativeView());

    searchWith(byCode);
    ASSERT_EQ(members(byCode), (std::vector<int>{sora.id})) << ::testing::PrintToString(log);
    const OtherPlayerInfo* info = static_cast<VisitRow*>(byCode->getResults()->objectAtIndex(0))->getOtherPlayerInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getName(), nullptr);
    EXPECT_EQ(info->getName()->getString(), "Sora");

    // The player's own code finds no one.
    box->setText(umi.friendCode.c_str());
    searchWith(byCode);
    // An empty list also shows that Sora's row from the previous search was dropped.
    EXPECT_TRUE(members(byCode).empty());

    RandomSearchLayer* randomly = RandomSearchLayer::create(nullptr, view, engine::Vec2(158, 100));
    ASSERT_NE(randomly, nullptr);
    stage->addChild(randomly);
    searchWith(randomly);
    const std::vector<int> offered = members(randomly);
    // Only membership is checked, as the random search may offer other accounts too.
    EXPECT_NE(std::find(offered.begin(), offered.end(), sora.id), offered.end());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), umi.id), offered.end());
}

}  // namespace
}  // namespace e2etest
