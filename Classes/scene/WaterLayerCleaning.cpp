// Cleaning mode: a moving finger wipes one dirt per step and picks up every
// star and diamond under it.
#include <vector>

#include "Util/MenuButton.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/ParticleBatchNode.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteBatchNode.h"
#include "item/SystemRandom.h"
#include "model/DropItemHolder.h"
#include "model/DropItemSprite.h"
#include "model/GameCore.h"
#include "model/MossSprite.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/WaterLayer.h"

namespace {

constexpr int kPlainMossExp = 1;
constexpr int kGoldMossExp = 10;

// The result can be n itself, because the modulus is n + 1. A negative n, which a narrow window
// can produce in the callers' ranges, gives 0; without that guard n = -1 would divide by zero.
int randomUpTo(int n) { return n < 0 ? 0 : static_cast<int>(SystemRandom::next() % (n + 1)); }

}  // namespace

// The total experience is noted before the first wipe, so that _clickedCleaningEnd can hand the
// server the value from which this round started.
void WaterLayer::startCleaningMode() {
    _cleanedSomething = false;
    GameCore* core = GameCore::sharedGameCore();
    _startExp = core->getPlayer()->getTotalExperience();
    if (core->isHome()) {
        if (WaterBox* waterBox = WaterLayer::currentWaterBox()) waterBox->getDropItemHolder()->memory();
    }
    if (!_endButton) return;
    // Food mode and cleaning mode share one end button, and the tag tells which of the two a click
    // ends. It is set before the button takes touches.
    _endButton->setTag(kCleaningEndTag);
    _endButton->setVisible(true);
    _endButton->touchOn();
}

// The old dirt leaves the layer before the checks, so it goes even when there is no aquarium to
// lay out. The sprites come from the aquarium's own list; the batch nodes only show them.
void WaterLayer::growMoss() {
    if (_batchNodeCleaning) _batchNodeCleaning->removeAllChildrenWithCleanup(true);
    if (_particleBatchNodeMoss) _particleBatchNodeMoss->removeAllChildrenWithCleanup(true);
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox || !_batchNodeCleaning || !_endButton) return;
    const engine::Vec2 end = _endButton->getPosition();
    const float h = engine::Director::getInstance()->getWinSize().height;
    for (engine::Ref* ref : *waterBox->getMosses()) {
        MossSprite* moss = static_cast<MossSprite*>(ref);
        // The end button's position is the lower right corner of the area. With the button at
        // (900, 60) and a window 640 high, x falls in 0 to 900 and y in 60 to 640.
        const engine::Vec2 at(static_cast<float>(randomUpTo(static_cast<int>(end.x))),
                              end.y + randomUpTo(static_cast<int>(h - end.y)));
        moss->setPosition(at);
        if (!moss->getParent()) _batchNodeCleaning->addChild(moss);
        // Only golden dirt has a sparkle to place. It goes to the same point but into the particle
        // batch, which is why that batch is emptied separately above.
        if (engine::ParticleSystem* sparkle = moss->isGold() ? moss->getParticle() : nullptr) {
            sparkle->setPosition(at);
            if (_particleBatchNodeMoss && !sparkle->getParent()) _particleBatchNodeMoss->addChild(sparkle);
        }
    }
}

void WaterLayer::dropItem() {
    if (_batchNodeDropitem) _batchNodeDropitem->removeAllChildrenWithCleanup(true);
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox || !_batchNodeDropitem || !_endButton) return;
    engine::Array* drops = waterBox->getDropItemHolder()->getItems();
    if (drops->count() == 0) return;
    const float buttonWidth = _endButton->getContentSize().width;
    const float w = engine::Director::getInstance()->getWinSize().width;
    const float sandHeight = WindowUtility::resizeY(66);
    for (engine::Ref* ref : *drops) {
        DropItemSprite* drop = static_cast<DropItemSprite*>(ref);
        // The lowest y keeps a drop's lower edge just above the window's bottom. With a scale of 1
        // and a drop 20 high, bottom is 14 and y falls in 14 to 66. A drop 130 high gives 69 and a
        // negative range, so it stays at 69.
        const int bottom = static_cast<int>(WindowUtility::resizeY(4) + drop->getContentSize().height / 2);
        // One button width stays free on either side: in a window 960 wide with a button of 100, x
        // falls in 100 to 860.
        drop->setPosition(buttonWidth + randomUpTo(static_cast<int>(w - 2 * buttonWidth)),
                          static_cast<float>(bottom + randomUpTo(static_cast<int>(sandHeight - bottom))));
        if (!drop->getParent()) _batchNodeDropitem->addChild(drop);
    }
}

void WaterLayer::touchMoss(const engine::Vec2& point) {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    MossSprite* wiped = nullptr;
    for (engine::Ref* ref : *waterBox->getMosses()) {
        MossSprite* moss = static_cast<MossSprite*>(ref);
        // Dirt that is not on the layer cannot be wiped. The first hit in list order wins, so
        // overlapping dirt needs one call for each piece.
        if (moss->getParent() && moss->boundingBox().containsPoint(point)) {
            wiped = moss;
            break;
        }
    }
    if (!wiped) return;
    _cleanedSomething = true;
    const int exp = wiped->isGold() ? kGoldMossExp : kPlainMossExp;
    // Without a level object the experience is not credited, but the mark is still shown and the
    // dirt still goes.
    if (PlayerLevel* level = GameCore::sharedGameCore()->getPlayer()->getPlayerLevel()) {
        level->plusExperience(exp, PlayerLevel::EXP_TYPE_CLEAN);
    }
    showGetExperience(exp, wiped->getPosition());
    Sound::clean();
    // The holder may hold the last reference.
    wiped->retain();
    wiped->removeFromParentAndCleanup(true);
    // A golden dirt's sparkle goes with it.
    if (engine::ParticleSystem* sparkle = wiped->isGold() ? wiped->getParticle() : nullptr) {
        sparkle->removeFromParentAndCleanup(true);
    }
    waterBox->cleanMoss(wiped);
    // This balances the retain above; the sprite may be freed here, so nothing after this line may
    // use it.
    wiped->release();
}

void WaterLayer::touchDropItem(const engine::Vec2& point) {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    DropItemHolder* holder = waterBox->getDropItemHolder();
    // Hits are gathered first and removed in a second loop, so the holder's list does not change
    // while it is being walked.
    std::vector<DropItemSprite*> picked;
    int exp = 0;
    int diamonds = 0;
    for (engine::Ref* ref : *holder->getItems()) {
        DropItemSprite* drop = static_cast<DropItemSprite*>(ref);
        if (!drop->getParent() || !drop->boundingBox().containsPoint(point)) continue;
        picked.push_back(drop);
        // The tag decides the reward. Two stars worth 5 each and a diamond worth 1 show three
        // marks but are credited as one sum of 10 experience and one of 1 diamond.
        if (drop->getTag() == DROP_ITEMS_EXP) {
            exp += drop->getValue();
            showGetExperience(drop->getValue(), drop->getPosition());
        } else if (drop->getTag() == DROP_ITEMS_DIAMOND) {
            diamonds += drop->getValue();
            showGetDiamond(drop->getValue(), drop->getPosition());
        }
    }
    if (picked.empty()) return;
    _cleanedSomething = true;
    Sound::getDropItem();
    for (DropItemSprite* drop : picked) {
        // The extra reference keeps the drop alive between leaving the holder and leaving its
        // parent.
        drop->retain();
        holder->remove(drop);
        drop->removeFromParentAndCleanup(true);
        drop->release();
    }
    Player* player = GameCore::sharedGameCore()->getPlayer();
    if (exp > 0 && player->getPlayerLevel()) player->getPlayerLevel()->plusExperience(exp, PlayerLevel::EXP_TYPE_CLEAN);
    if (diamonds > 0) player->plusSystemDiamond(diamonds);
}

void WaterLayer::_clickedCleaningEnd() {
    _endButton->touchOff();
    _endButton->setVisible(false);
    // The server hears of the round only after the tutorial and only if something was wiped or
    // picked up; the scene is told in either case.
    if (GameCore::sharedGameCore()->haveFinishedTutorial() && _cleanedSomething) {
        if (Server* server = Server::sharedServer()) {
            server->closeCleanMode(this, _startExp, jsonhandler_sel(WaterLayer::responsed_updateTotalExp),
                                   requesthandler_sel(WaterLayer::_closeFoodCleanOffline),
                                   requesthandler_sel(WaterLayer::_closeFoodCleanTimeout));
        }
    }
    if (_delegate) _delegate->delegate_clickedCleaningModeCancelButton();
    // The reset comes last: the server call needs _startExp, and the scene can still read the
    // round's values during its callback.
    _foodGainedExp = false;
    _cleanedSomething = false;
    _startExp = 0;
}
