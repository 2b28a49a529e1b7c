#pragma once
// The home scene started from a sign-in answer with its one-time help
// pictures already seen, the number labels' pictures on the search paths,
// and taps at the centre of a drawn control.

#include <string>

#include "Util/OnePointHelpLayer.h"
#include "home/HomeFixture.h"

namespace hometest {

class SwitcherSceneTest : public HomeTest {
protected:
    // Builds and enters the home scene of the answer's player.
    void startWith(const std::string& answerText) {
        for (const char* seen : {"waterbox_add_1", "waterbox_add_2", "light_add_1", "box_add_1", "dropitem_help"}) {
            PNRecordIO::write(seen, 1);
        }
        engine::FileUtils::getInstance()->setSearchPaths({"images", "images/common", "images/common/hd",
                                                          "images/common/hd/fish", "images/common/hd/item",
                                                          "images/common/hd/atlas"});
        SelfGameScene::loadSpriteFrameCache();
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(answerText));
        home = startHome();
        ASSERT_NE(home, nullptr);
        while (home->getOnePointHelpLayer() && home->getOnePointHelpLayer()->isShowing()) touches()->tap(1.f, 1.f);
        frames(2);
    }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A tap through the dispatcher at the node's centre, then one frame.
    static void tap(engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        touches()->tap(at.x, at.y);
        frames(1);
    }

    SelfGameScene* home = nullptr;
};

}  // namespace hometest
