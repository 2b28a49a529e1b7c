// Food mode: pellets thrown from the finger sink and drift, hungry fish near
// them chase them, and a bite of a still hungry fish earns 1 experience.
#include <vector>

#include "Util/MenuButton.h"
#include "Util/ProgressBar.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/SpriteBatchNode.h"
#include "item/SystemRandom.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/FoodSprite.h"
#include "scene/WaterLayer.h"

namespace {

// Hunger is compared with this value for equality, so a fish at 99 still bites and chases while
// one at 100 does neither.
constexpr int kFullHunger = 100;
const char* const kFoodFrames[] = {"food_green.png", "food_orange.png", "food_red.png", "food_white.png"};

// Yields 0 to n - 1, so randomBelow(5) can give 4 but not 5. An n of zero or less yields 0, which
// keeps the modulo from dividing by zero.
int randomBelow(int n) { return n <= 0 ? 0 : static_cast<int>(SystemRandom::next() % n); }

// Fish that chase no food of their own accord.
bool keepsItsWay(Fish* fish) {
    // This test governs chasing and the opening move, not biting: a tuna or a paired fish still
    // eats a pellet that touches it, as long as it is hungry.
    return fish->isTunaType() || fish->isHoldType() || fish->getNotControl() || fish->getParing() ||
           fish->getFormation() || fish->getHungryPercent() == kFullHunger;
}

}  // namespace

// Must run before the first bite: the experience noted here is the starting total that
// _clickedFoodEnd later hands to the server.
void WaterLayer::startFoodMode() {
    _foodGainedExp = false;
    _startExp = GameCore::sharedGameCore()->getPlayer()->getTotalExperience();
    if (!_endButton) return;
    _endButton->setTag(kFoodEndTag);
    _endButton->setVisible(true);
    _endButton->touchOn();
}

// Sends fish from the borders into the middle of the window as feeding starts. In an 800 by 480
// window the middle spans x 100 to 700 and y 0 to 420; fish already inside are left alone.
void WaterLayer::foodModeStartAutoAdjust() {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    const engine::Size w = engine::Director::getInstance()->getWinSize();
    const engine::Rect middle(w.width / 8, 0.f, w.width * 3 / 4, w.height * 7 / 8);
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        if (!fish->getSprite() || middle.containsPoint(fish->getSprite()->getPosition()) || keepsItsWay(fish)) continue;
        // The + 1 makes the far edge reachable: at width 800 the offset is 0 to 600, so x lies
        // between 100 and 700.
        const float x = w.width / 8 + randomBelow(static_cast<int>(w.width * 3 / 4) + 1);
        // A drop type fish keeps its height and is only moved sideways.
        const float y = fish->isDropType() ? fish->getSprite()->getPositionY()
                                           : static_cast<float>(randomBelow(static_cast<int>(w.height * 7 / 8) + 1));
        fish->moveToTargetFoodModeStart(engine::Vec2(x, y), nullptr);
    }
}

void WaterLayer::throwFood() {
    ++_thrownFood;
    // The zero point stands for "no finger position", the state emptyFood leaves behind. The throw
    // is counted even when it ends here.
    if (_throwPoint == engine::Vec2() || !_batchNodeFood) return;
    // The flag flips between 0 and 1, so the sound plays on every second throw that gets this far.
    if (_foodSoundCount == 0) Sound::food();
    _foodSoundCount = _foodSoundCount == 0 ? 1 : 0;
    // If 40 scales to 40, side is 41 and side / 2 is 20, so the offsets 0 to 40 scatter pellets
    // evenly from 20 left to 20 right of the finger, and likewise in height.
    const int side = static_cast<int>(WindowUtility::resizeX(40)) + 1;
    const engine::Vec2 corner(_throwPoint.x - side / 2, _throwPoint.y - side / 2);
    for (int i = 0; i < 3; ++i) {
        FoodSprite* food = FoodSprite::createWithSpriteFrameName(kFoodFrames[randomBelow(4)]);
        if (!food) continue;
        // The first pellet lands exactly under the finger, the other two somewhere in the square
        // around it.
        if (i == 0) {
            food->setPosition(_throwPoint);
        } else {
            food->setPosition(corner.x + randomBelow(side), corner.y + randomBelow(side));
        }
        // A pellet lives in two places, the batch node that draws it and _foods that the step
        // walks. Adding and removing must keep both in line.
        _batchNodeFood->addChild(food);
        _foods->addObject(food);
    }
}

// One tick in three passes: pellets are eaten or sink, used ones are removed, then fish choose
// what to chase. Removal comes before the chase so that no fish heads for a pellet that has just
// gone.
void WaterLayer::stepFoodMode(float) {
    ++_foodSteps;
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    engine::Array* fishes = waterBox->getFishes();
    PlayerLevel* level = GameCore::sharedGameCore()->getPlayer()->getPlayerLevel();
    // Every pellet meets every fish: the fish's boxes are taken once a step (nothing moves within it).
    struct Eater {
        Fish* fish;
        engine::Rect box;
        bool hungry;
    };
    std::vector<Eater> eaters;
    eaters.reserve(fishes->count());
    for (engine::Ref* ref : *fishes) {
        Fish* fish = static_cast<Fish*>(ref);
        if (!fish->getSprite()) continue;
        eaters.push_back(Eater{fish, fish->getSprite()->boundingBox(), fish->getHungryPercent() != kFullHunger});
    }
    std::vector<FoodSprite*> gone;
    for (engine::Ref* ref : *_foods) {
        FoodSprite* food = static_cast<FoodSprite*>(ref);
        if (food->checkOverDropLimit()) {
            gone.push_back(food);
            continue;
        }
        const engine::Vec2 at = food->getPosition();
        Eater* eater = nullptr;
        // The first hungry fish in list order whose box holds the pellet gets it, not the nearest
        // one.
        for (Eater& each : eaters) {
            if (each.hungry && each.box.containsPoint(at)) {
                eater = &each;
                break;
            }
        }
        if (eater) {
            // The pellet is used up whatever eat() returns; only a true result brings experience.
            gone.push_back(food);
            if (eater->fish->eat()) {
                if (level) level->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD);
                showGetExperience(1, at);
                _foodGainedExp = true;
            }
            // Hunger is read again because this bite may have filled the fish, which must then
            // leave the next pellet of the same step to others.
            eater->hungry = eater->fish->getHungryPercent() != kFullHunger;
            continue;
        }
        // Of the five values, 4 drifts right, 3 drifts left and 0 to 2 sink straight down.
        const int drift = randomBelow(5);
        engine::Vec2 next(at.x, at.y - WindowUtility::resizeY(0.2f));
        if (drift == 4) next.x += WindowUtility::resizeX(0.2f);
        if (drift == 3) next.x -= WindowUtility::resizeX(0.2f);
        food->setPosition(next);
    }
    // Removal waits until the loop over _foods has ended, since taking entries out during it would
    // disturb the iteration.
    for (FoodSprite* food : gone) {
        food->removeFromParentAndCleanup(true);
        _foods->removeObject(food);
    }

    const float sandTop = GameCore::sharedGameCore()->getSandRect().size.height;
    for (const Eater& each : eaters) {
        Fish* fish = each.fish;
        // Comes before the keepsItsWay test so that it also runs for fish that do not chase.
        fish->stepHungryClippingNodePosition();
        if (keepsItsWay(fish)) continue;
        const engine::Rect sensor = fish->getFoodSensorArea();
        // The first pellet in list order inside the sensor area wins, even if another is closer.
        for (engine::Ref* ref : *_foods) {
            const engine::Vec2 at = static_cast<FoodSprite*>(ref)->getPosition();
            if (!sensor.containsPoint(at)) continue;
            // The target lies below the pellet, in the direction it sinks.
            engine::Vec2 target(at.x, at.y - WindowUtility::resizeY(10));
            // Drop type fish do not rise above the sand for food: with sandTop at 90, a target
            // height of 290 becomes 90.
            if (fish->isDropType() && target.y > sandTop) target.y = sandTop;
            fish->moveToTarget(target, nullptr);
            break;
        }
    }
}

// Ends feeding: fish swim again, pellets vanish, and gained experience is reported. _foodGainedExp
// and _startExp are cleared last because the server call above depends on both.
void WaterLayer::_clickedFoodEnd() {
    _endButton->touchOff();
    _endButton->setVisible(false);
    GameCore* core = GameCore::sharedGameCore();
    if (WaterBox* waterBox = WaterLayer::currentWaterBox()) {
        for (engine::Ref* ref : *waterBox->getFishes()) {
            Fish* fish = static_cast<Fish*>(ref);
            if (fish->getHungryBarNode()) fish->getHungryBarNode()->setVisible(false);
            if (!fish->getNotControl() && !fish->getFormation() && !fish->getParing()) fish->move();
        }
    }
    emptyFood();
    // The server is contacted only after the tutorial and only if a bite earned something.
    if (core->haveFinishedTutorial() && _foodGainedExp) {
        if (Server* server = Server::sharedServer()) {
            server->closeFoodMode(this, _startExp, jsonhandler_sel(WaterLayer::responsed_updateTotalExp),
                                  requesthandler_sel(WaterLayer::_closeFoodCleanOffline),
                                  requesthandler_sel(WaterLayer::_closeFoodCleanTimeout));
        }
    }
    if (_delegate) _delegate->delegate_clickedFoodModeCancelButton();
    _foodGainedExp = false;
    _cleanedSomething = false;
    _startExp = 0;
}

// Resetting the throw point as well stops throwFood from dropping pellets until a new finger
// position is set.
void WaterLayer::emptyFood() {
    if (_batchNodeFood) _batchNodeFood->removeAllChildrenWithCleanup(true);
    _foods->removeAllObjects();
    _throwPoint = engine::Vec2();
}
