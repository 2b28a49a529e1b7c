#pragma once
// The friend panel open on the real engine with its search chooser shown,
// and the answers of "friend_search" as the server gives them.

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "Util/MenuButton.h"
#include "engine/input/EditBox.h"
#include "side/FriendLayer.h"
#include "side/IdSearchLayer.h"
#include "side/RandomSearchLayer.h"
#include "side/SearchList.h"
#include "side/SelectSearchLayer.h"

namespace friendstest {

// One found member of a "friend_search" answer.
struct Found {
    int memberId;
    std::string name;
    int totalExperience = 10;
    double signIn = 1699990000.0;
};

inline picojson::object foundObject(const Found& found) {
    picojson::object object;
    object["friend_search_member_id"] = picojson::value(static_cast<double>(found.memberId));
    object["friend_search_member_name"] = picojson::value(found.name);
    object["friend_search_member_total_experience"] = picojson::value(static_cast<double>(found.totalExperience));
    object["friend_search_member_sign_in_timestamp"] = picojson::value(found.signIn);
    return object;
}

// The answer text with the members under "friend_search_0", "_1", ...
inline std::string searchAnswer(const std::vector<Found>& members) {
    picojson::object answer;
    answer["exception"] = picojson::value(0.0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        answer["friend_search_" + std::to_string(i)] = picojson::value(foundObject(members[i]));
    }
    return picojson::value(answer).serialize();
}

class FriendSearchTest : public FriendScreenTest {
protected:
    void SetUp() override {
        FriendScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameCore::sharedGameCore()->showedFriendHelp();
        setUpFriends({{1, 501, OtherPlayerInfo::STATUS_FRIEND}});
        panel = FriendLayer::create(&owner);
        ASSERT_NE(panel, nullptr);
        stage->addChild(panel);
        panel->open();
        frame(25);
        ASSERT_TRUE(panel->isFullyOpened());
        tapOn(panel->getSearchButton());
        chooser = panel->getSelectSearchLayer();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        codeLayer = chooser->getIdSearchLayer();
        randomLayer = chooser->getRandomSearchLayer();
        ASSERT_NE(codeLayer, nullptr);
        ASSERT_NE(randomLayer, nullptr);
        log.clear();
    }

    // Opens the code search from the chooser and types `code` into its box.
    void openCodeSearchAndType(const std::string& code) {
        tapOn(chooser->getCodeButton());
        ASSERT_TRUE(codeLayer->isVisible());
        engine::EditBox* box = codeLayer->getEditBox();
        tapOn(box);
        ASSERT_TRUE(box->isEditing());
        box->setText("");
        engine::EditBox::injectText(code);
        engine::EditBox::injectReturn();
        ASSERT_FALSE(box->isEditing());
    }

    // Taps the button, then steps frames until the request it sends has
    // been answered and the answer handled (the server client's report of
    // the end of a command is logged: success, refusal, or the transport
    // failure's reboot question).
    void tapAndDeliver(const engine::Node* button) {
        const std::size_t before = endsLogged();
        tapOn(button);
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return endsLogged() > before; }))
            << "log so far: " << ::testing::PrintToString(log);
    }

    std::size_t endsLogged() const {
        std::size_t ends = 0;
        for (const std::string& entry : log) {
            if (entry == "requestSuccess" || entry.rfind("requestFailed:", 0) == 0 || entry.rfind("reboot:", 0) == 0) {
                ++ends;
            }
        }
        return ends;
    }

    // The code search with `code` sent and answered with `answerText`.
    void searchByCode(const std::string& code, const std::string& answerText) {
        answerPage("friend_search", answerText);
        openCodeSearchAndType(code);
        tapAndDeliver(codeLayer->getSearchButton());
    }

    // The shown rows of a search layer's list, top first, as their member ids.
    static std::vector<int> rowMembers(BaseSearchLayer* layer) {
        std::vector<int> members;
        for (engine::Ref* object : *layer->getResults()) members.push_back(static_cast<VisitRow*>(object)->getMemberId());
        return members;
    }

    // The list's button of that tag on the row of that member; null when none.
    static MenuButton* rowButton(BaseSearchLayer* layer, int memberId, int tag) {
        engine::Array* children = layer->getSearchList()->getChildren();
        if (!children) return nullptr;
        for (engine::Ref* rowObject : *children) {
            auto* rowSprite = static_cast<engine::Node*>(rowObject);
            if (!rowSprite->getChildren()) continue;
            for (engine::Ref* object : *rowSprite->getChildren()) {
                auto* button = dynamic_cast<MenuButton*>(object);
                auto* row = button ? dynamic_cast<VisitRow*>(button->getUserObject()) : nullptr;
                if (row && row->getMemberId() == memberId && button->getTag() == tag) return button;
            }
        }
        return nullptr;
    }

    // Whether the request carries that form field, empty or not.
    static bool hasField(const test_support::ReceivedRequest& request, const std::string& name) {
        for (const auto& entry : request.form) {
            if (entry.first == name) return true;
        }
        return false;
    }

    static bool buttonsUnlocked(const MasterLayer* layer) {
        for (engine::Ref* object : *layer->getMenuButtonList()) {
            if (!static_cast<MenuButton*>(object)->canTouch()) return false;
        }
        return layer->getMenuButtonList()->count() > 0;
    }

    static bool buttonsLocked(const MasterLayer* layer) {
        for (engine::Ref* object : *layer->getMenuButtonList()) {
            if (static_cast<MenuButton*>(object)->canTouch()) return false;
        }
        return true;
    }

    // The messages shown, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> shown;
        for (const std::string& entry : log) {
            if (entry.rfind("message:", 0) == 0) shown.push_back(entry);
        }
        return shown;
    }

    FriendLayerDelegate owner;
    FriendLayer* panel = nullptr;
    SelectSearchLayer* chooser = nullptr;
    IdSearchLayer* codeLayer = nullptr;
    RandomSearchLayer* randomLayer = nullptr;
};

}  // namespace friendstest
