// The commands of the server client that change what the player owns:
// buying fish, items, experience and aquariums, selling fish and items,
// births from breeding pairs, growth and the fish lock.
#include <cstdint>
#include <cstdio>

#include "engine/Array.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

using RequestValues::formatInt;

namespace {

// The current aquarium of the player's own set, also during a visit; null
// before set-up.
WaterBox* ownCurrentWaterBox() {
    WaterBoxManager* waterBoxes = GameCore::sharedGameCore()->getWaterBoxManager_I();
    // The manager itself may be missing, so both steps can give null, and callers need just one
    // test.
    return waterBoxes ? waterBoxes->getCurrentWaterBox() : nullptr;
}

// Puts the value before the key, in the order setObject takes them.
void addInt(RequestDictionary* dictionary, int value, const std::string& key) {
    dictionary->setObject(formatInt(value), key);
}

// A key pattern with one "%d", filled with an id or a position.
std::string numberedKey(const char* pattern, int number) {
    // Wide enough for the patterns used here: "grow_fish_id_%d" gives at most 13 characters plus
    // 11 for the number and the closing zero byte, 25 of 48. A longer pattern would be cut off,
    // and cut keys could coincide.
    char key[48];
    std::snprintf(key, sizeof key, pattern, number);
    return key;
}

// Visits the fish of the array in order, up to the first slot that holds
// no fish; a missing array is empty.
template <typename Visit>
void forEachFish(engine::Array* fishes, Visit visit) {
    if (!fishes) return;
    // Positions start at 0 and have no gaps, because the walk ends at the first slot that is no
    // fish. With fish, fish, other, fish only positions 0 and 1 are visited.
    for (unsigned index = 0; index < fishes->count(); ++index) {
        // The cast also gives null for an empty slot, which ends the walk in the same way.
        auto* fish = dynamic_cast<Fish*>(fishes->objectAtIndex(index));
        if (!fish) return;
        visit(fish, static_cast<int>(index));
    }
}

}  // namespace

// Sale and birth answer to the caller on a business error and on a lost
// connection too.
using ServerCommandHelpers::sendWithCallerHandlers;

// The three spend amounts and the count are sent as given; nothing here compares them with what
// the player owns.
bool Server::buyFish(int fishType, int kindType, int gold, int diamond, int goldTicket, int count,
                     engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    // The request needs the aquarium id, so without an aquarium nothing is sent and no handler
    // runs.
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("fish_insert");
    addInt(dictionary, fishType, "fish_no");
    addInt(dictionary, kindType, "kind_type");
    addInt(dictionary, gold, "spend_gold");
    addInt(dictionary, diamond, "spend_diamond");
    addInt(dictionary, goldTicket, "spend_gold_ticket");
    addInt(dictionary, count, "buy_count");
    // The player's own aquarium, not the visited one, so a purchase during a visit still goes to
    // the player.
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Follows buyFish field for field, except that an item has one type number and no kind.
bool Server::buyItem(int itemType, int gold, int diamond, int goldTicket, int count, engine::Ref* target,
                     JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("item_insert");
    addInt(dictionary, itemType, "item_no");
    addInt(dictionary, gold, "spend_gold");
    addInt(dictionary, diamond, "spend_diamond");
    addInt(dictionary, goldTicket, "spend_gold_ticket");
    addInt(dictionary, count, "buy_count");
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Experience belongs to no aquarium, so this needs none and sends no aquarium id. Gold tickets are
// not a means of payment here.
bool Server::buyExp(int expNo, int gold, int diamond, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("exp_insert");
    addInt(dictionary, expNo, "buy_exp_no");
    addInt(dictionary, gold, "spend_gold");
    addInt(dictionary, diamond, "spend_diamond");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Works without a current aquarium, so it does not call ownCurrentWaterBox.
bool Server::buyWaterBox(int gold, int diamond, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("buy_waterbox");
    addInt(dictionary, gold, "spend_gold");
    addInt(dictionary, diamond, "spend_diamond");
    return _sendSimple(dictionary, target, callfuncJson);
}

// A false after the online check means a missing fish or aquarium and comes without a handler
// call, so the caller must look at the result as well.
bool Server::sellFish(Fish* fish, engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                      RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!fish || !waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("fish_delete");
    addInt(dictionary, fish->getId(), "fish_id");
    addInt(dictionary, fish->getFishType(), "fish_no");
    addInt(dictionary, fish->getKindType(), "kind_type");
    // The price is taken from the fish, not from the caller, so it must be up to date before the
    // call.
    addInt(dictionary, fish->getLastCalculatePrice(), "fish_sell_price");
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return sendWithCallerHandlers(this, dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}

// Sells several fish in one request. A missing or empty array is not refused: the request then
// goes out with the aquarium id and no fish.
bool Server::sellFishes(engine::Array* fishes, engine::Ref* target, JsonHandler callfuncJson,
                        ErrorHandler callfuncErrorJson, RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("fishes_delete");
    forEachFish(fishes, [dictionary](Fish* fish, int) {
        // The fish id is part of the key and has no field of its own. A fish with id 12 and type 3
        // gives "sfs_no_12" with the value 3, and the price and kind keys end in the same 12.
        addInt(dictionary, fish->getFishType(), numberedKey("sfs_no_%d", fish->getId()));
        addInt(dictionary, fish->getLastCalculatePrice(), numberedKey("sfs_sprice_%d", fish->getId()));
        addInt(dictionary, fish->getKindType(), numberedKey("sfs_kind_%d", fish->getId()));
    });
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return sendWithCallerHandlers(this, dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}

// The fish are not interchangeable: the type and kind come from the first, and the second adds
// only its id. Whether the two match is not checked here.
bool Server::bornFish(Fish* first, Fish* second, engine::Ref* target, JsonHandler callfuncJson,
                      ErrorHandler callfuncErrorJson, RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    // Both fish are read below, so one missing parent is enough to stop the birth.
    if (!first || !second || !waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("fish_born");
    addInt(dictionary, first->getFishType(), "pair_fish_no");
    addInt(dictionary, first->getId(), "pair_1_fish_id");
    addInt(dictionary, second->getId(), "pair_2_fish_id");
    addInt(dictionary, first->getKindType(), "pair_fish_kind_type");
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return sendWithCallerHandlers(this, dictionary, target, callfuncJson, callfuncErrorJson, offlineSelector);
}

// Unlike the fish sales, this takes no error or offline handler; the caller hears only of success.
bool Server::sellItem(Item* item, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!item || !waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("item_delete");
    addInt(dictionary, item->getId(), "item_id");
    addInt(dictionary, item->getItemType(), "item_no");
    // The price depends on the item type alone, so two items of one type sell for the same amount.
    addInt(dictionary, Item::sellPrice(item->getItemType()), "item_sell_price");
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Reports growth without a price; directGrowFish and directGrowFishes are the forms that spend
// diamonds.
bool Server::growFish(engine::Array* fishes, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("grow_fish");
    forEachFish(fishes, [dictionary](Fish* fish, int position) {
        // Numbered by position, with the id as the value, the reverse of the sale: the third fish,
        // with id 41, gives "grow_fish_id_2" with the value 41. The matching "grow_fish_no_2"
        // holds its type, so both keys must use the same position.
        addInt(dictionary, fish->getId(), numberedKey("grow_fish_id_%d", position));
        addInt(dictionary, fish->getFishType(), numberedKey("grow_fish_no_%d", position));
    });
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return _sendSimple(dictionary, target, callfuncJson);
}

// For one fish, with fixed keys; the id is a value here, while the form for several puts it into
// the key.
bool Server::directGrowFish(Fish* fish, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!fish || !waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("direct_grow_fish");
    addInt(dictionary, fish->getId(), "fish_id");
    addInt(dictionary, fish->getFishType(), "fish_no");
    // The cost comes from the fish's own last calculation, so the caller cannot pass a different
    // amount.
    addInt(dictionary, fish->getLastCalculateDirectGrowDiamond(), "spend_diamond");
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Sends one total for all the fish and no price for each. An empty array still sends a request,
// with a total of 0.
bool Server::directGrowFishes(engine::Array* fishes, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    WaterBox* waterBox = ownCurrentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("direct_grow_fishes");
    // Summed in 64 bits and saturated, so that odd cached values cannot wrap
    // into a small or negative price.
    int64_t diamonds = 0;
    // The total is captured by reference because the visitor is passed by value; a copied total
    // would leave the outer one at 0.
    forEachFish(fishes, [dictionary, &diamonds](Fish* fish, int) {
        addInt(dictionary, fish->getFishType(), numberedKey("sfs_no_%d", fish->getId()));
        diamonds += fish->getLastCalculateDirectGrowDiamond();
    });
    // Two fish at 1500000000 each add up to 3000000000, which is sent as 2147483647; a wrapped
    // 32-bit sum would be -1294967296. Both limits must be applied before the cast to int.
    if (diamonds > INT32_MAX) diamonds = INT32_MAX;
    if (diamonds < INT32_MIN) diamonds = INT32_MIN;
    addInt(dictionary, static_cast<int>(diamonds), "spend_diamond");
    addInt(dictionary, waterBox->getWaterBoxId(), "c_w_b_i");
    return _sendSimple(dictionary, target, callfuncJson);
}

// No field says whether to lock or unlock, and the fish is not changed here; a caller that shows
// the state has to update it from the answer.
bool Server::lockFish(Fish* fish, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    // No aquarium is looked up, as the id and type of the fish are all this command adds.
    if (!fish) return false;
    RequestDictionary* dictionary = RequestDictionary::create("fish_lock");
    addInt(dictionary, fish->getId(), "fish_id");
    addInt(dictionary, fish->getFishType(), "fish_no");
    return _sendSimple(dictionary, target, callfuncJson);
}
