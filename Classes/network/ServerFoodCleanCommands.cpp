// The food, cleaning and level-up commands of the server client: what food
// or cleaning mode changed in the shown aquarium, told when the mode ends or
// when its experience crossed a level line.
#include <cstdio>
#include <string>

#include "engine/Array.h"
#include "fish/Fish.h"
#include "model/DropItemHolder.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

using RequestValues::formatInt;
using RequestValues::formatInt64;

namespace {

// Where the mode was played: the shown set's current aquarium and, during a
// visit, the friend it belongs to.
struct ModePlace {
    WaterBox* waterBox = nullptr;
    const Player* visited = nullptr;  // null at home
};

// False when there is no aquarium to report on.
bool findModePlace(ModePlace& place) {
    GameCore* core = GameCore::sharedGameCore();
    WaterBoxManager* waterBoxes = core->getWaterBoxManager();
    place.waterBox = waterBoxes ? waterBoxes->getCurrentWaterBox() : nullptr;
    place.visited = core->isHome() ? nullptr : core->getFriend();
    return place.waterBox && (core->isHome() || place.visited);
}

// The command's dictionary, or null when there is no aquarium to report on.
RequestDictionary* modeDictionary(const char* page, ModePlace& place) {
    return findModePlace(place) ? RequestDictionary::create(page) : nullptr;
}

int totalExperience() {
    return GameCore::sharedGameCore()->getPlayer()->getTotalExperience();
}

void addStartAndTotalExperience(RequestDictionary* dictionary, int startExp) {
    const int total = totalExperience();
    dictionary->setObject(formatInt(startExp < 0 ? total : startExp), "start_exp");
    dictionary->setObject(formatInt(total), "total_experience");
}

void addFriendId(RequestDictionary* dictionary, const ModePlace& place) {
    if (place.visited) dictionary->setObject(formatInt(place.visited->getId()), "friend_member_id");
}

void addWaterBoxId(RequestDictionary* dictionary, const ModePlace& place) {
    dictionary->setObject(formatInt(place.waterBox->getWaterBoxId()), "c_w_b_i");
}

// Each fish's hunger and the time it was last counted, in the aquarium's order.
void addFishHunger(RequestDictionary* dictionary, const ModePlace& place) {
    engine::Array* fishes = place.waterBox->getFishes();
    char key[64];
    for (engine::Ref* object : *fishes) {
        auto* fish = dynamic_cast<Fish*>(object);
        if (!fish) continue;
        std::snprintf(key, sizeof key, "fish_%d_hungry_percent_update_timestamp", fish->getId());
        dictionary->setObject(formatInt64(fish->getHungryPercentUpdateTimestamp()), key);
        std::snprintf(key, sizeof key, "fish_%d_hungry_percent", fish->getId());
        dictionary->setObject(formatInt(fish->getHungryPercent()), key);
    }
}

// The moss left and, at home, the stars and diamonds picked up; a visitor's
// pickings are not the aquarium owner's, so the friend is named instead.
void addCleaningResult(RequestDictionary* dictionary, const ModePlace& place) {
    dictionary->setObject(formatInt(place.waterBox->countMoss()), "m_c");
    if (place.visited) {
        addFriendId(dictionary, place);
        return;
    }
    DropItemHolder* drops = place.waterBox->getDropItemHolder();
    dictionary->setObject(formatInt(drops ? drops->diffCount(DROP_ITEMS_EXP) : 0), "d_e_g_c");
    dictionary->setObject(formatInt(drops ? drops->diffCount(DROP_ITEMS_DIAMOND) : 0), "d_d_g_c");
}

}  // namespace

bool Server::closeFoodMode(engine::Ref* target, int startExp, JsonHandler callfuncJson,
                           RequestHandler offlineSelector, RequestHandler timeoutSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    ModePlace place;
    RequestDictionary* dictionary = modeDictionary("close_food_mode", place);
    if (!dictionary) return false;
    addStartAndTotalExperience(dictionary, startExp);
    addFriendId(dictionary, place);
    addWaterBoxId(dictionary, place);
    addFishHunger(dictionary, place);
    return ServerCommandHelpers::sendSilently(this, dictionary, target, callfuncJson, offlineSelector, timeoutSelector);
}

bool Server::closeCleanMode(engine::Ref* target, int startExp, JsonHandler callfuncJson,
                            RequestHandler offlineSelector, RequestHandler timeoutSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    ModePlace place;
    RequestDictionary* dictionary = modeDictionary("close_clean_mode", place);
    if (!dictionary) return false;
    addStartAndTotalExperience(dictionary, startExp);
    addWaterBoxId(dictionary, place);
    addCleaningResult(dictionary, place);
    return ServerCommandHelpers::sendSilently(this, dictionary, target, callfuncJson, offlineSelector, timeoutSelector);
}

bool Server::levelupFoodMode(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                             RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    ModePlace place;
    RequestDictionary* dictionary = modeDictionary("level_up", place);
    if (!dictionary) return false;
    dictionary->setObject("1", "level_up_type_food");
    dictionary->setObject(formatInt(totalExperience()), "total_experience");
    addFriendId(dictionary, place);
    addWaterBoxId(dictionary, place);
    addFishHunger(dictionary, place);
    return ServerCommandHelpers::sendWithCallerHandlers(this, dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}

bool Server::levelupCleanMode(engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                              RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    ModePlace place;
    RequestDictionary* dictionary = modeDictionary("level_up", place);
    if (!dictionary) return false;
    dictionary->setObject("1", "level_up_type_clean");
    dictionary->setObject(formatInt(totalExperience()), "total_experience");
    addWaterBoxId(dictionary, place);
    addCleaningResult(dictionary, place);
    return ServerCommandHelpers::sendWithCallerHandlers(this, dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}
