#pragma once

#include <string>

#include "side/RowList.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "side/ListRows.h"

namespace engine {
class Array;
class Node;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

class ChallengeListDelegate;

// The challenge rows of the challenge panel, one per row of
// "challenge.plist": the cleared stamp, the claim button of a reward not yet
// taken, the review button of the review challenge, and the claim itself.
class ChallengeList : public RowList, public MenuButtonDelegate {
public:
    enum { kClaimTag = 200, kReviewTag = 210 };
    // Shown only while cleared and not yet claimed.
    static constexpr int kReviewId = 19;
    static bool isSpecialId(int id);

    static ChallengeList* create(ChallengeListDelegate* delegate, const engine::Size& size);

    // New stamps, and claim buttons for rewards not yet taken.
    void reload();
    void delegateClickedMenuButton(engine::Sprite* button) override;
    // The answer of the "reward" command.
    void responsedReward(JsonMap answer);

    // The panel lets go of the list before it goes; an answer still on its way then tells nobody.
    void setDelegate(ChallengeListDelegate* delegate) { _delegate = delegate; }

    static std::string getChallengeMessage(int id);
    static std::string _getChallengeMessageJa(int id);
    static std::string _getChallengeMessageEn(int id);
    // The scale that lets a long Japanese text fit its row (`inList`) or the pop-up's board.
    static float japaneseTextScale(int id, bool inList);
    // The sheet of the lists and the pop-up, in 16-bit colour.
    static void loadSheet();
    // The icon of a challenge kind (1 to 8); null for any other kind.
    static engine::Sprite* createIcon(int type);

    // A row's text label, on the list at the row's left part.
    static void placeMessageLabel(engine::Node* label, engine::Sprite* board, engine::Node* list);
    // Up to two reward lines of a row, in the order diamonds, coins,
    // experience, likes; `keys` names the row's amounts in that order.
    static void addRewards(const engine::PlistValue& row, engine::Sprite* board, engine::Node* list,
                           const char* const* keys, int keyCount);

protected:
    friend class RowList;
    ChallengeList() = default;
    bool initWithDelegate(ChallengeListDelegate* delegate, const engine::Size& size);

private:
    static void _setPositionRewardItem(engine::Sprite* item, int line);
    static void _setPositionRewardAtlas(engine::Node* atlas, engine::Sprite* board, int line);

    ChallengeListDelegate* _delegate = nullptr;  // the panel, not retained
};
