// The edit-mode sync commands of the server client: the server learns what
// fish and item edit mode already changed in the player's aquariums.
#include <cstdio>
#include <string>

#include "engine/Array.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/FishHolder.h"
#include "model/GameCore.h"
#include "model/ItemHolder.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/CustomHttpRequest.h"
#include "network/OfflineAsErrorAdapter.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

using RequestValues::formatInt;

namespace {

// A key pattern with one "%d", filled with a fish or item id.
std::string idKey(const char* pattern, int id) {
    // Room for the longest pattern used here: "fish_%d_destination_waterbox_id" with an
    // 11-character id takes 40 characters and the terminator. snprintf would cut a longer key
    // short, so check the size when adding a pattern.
    char key[64];
    std::snprintf(key, sizeof key, pattern, id);
    return key;
}

// Null when there is no manager or no current aquarium; the commands below then return false
// without building a request.
WaterBox* currentWaterBox() {
    WaterBoxManager* waterBoxes = GameCore::sharedGameCore()->getWaterBoxManager();
    return waterBoxes ? waterBoxes->getCurrentWaterBox() : nullptr;
}

// Visits the aquariums by id from 1 to the count; an id without an aquarium
// is passed over.
template <typename Visit>
void forEachWaterBoxById(Visit visit) {
    WaterBoxManager* waterBoxes = GameCore::sharedGameCore()->getWaterBoxManager();
    if (!waterBoxes) return;
    const int count = waterBoxes->count();
    for (int id = 1; id <= count; ++id) {
        if (WaterBox* waterBox = waterBoxes->getWaterBox(id)) visit(id, waterBox);
    }
}

void addFishMoves(RequestDictionary* dictionary) {
    // The visits finish before forEachWaterBoxById returns, so capturing the plain dictionary
    // pointer is enough.
    forEachWaterBoxById([dictionary](int id, WaterBox* waterBox) {
        for (engine::Ref* object : *waterBox->getWillFishHolder()->getRowset()) {
            auto* fish = dynamic_cast<Fish*>(object);
            if (!fish) continue;
            // The holder belongs to the receiving aquarium, so the visited id is the destination:
            // fish 12 waiting in aquarium 3 gives "fish_12_destination_waterbox_id" the value 3.
            dictionary->setObject(formatInt(id), idKey("fish_%d_destination_waterbox_id", fish->getId()));
            // The size goes with every move, even when the caller reports no resizing, because
            // addFishSizes looks at the current aquarium only.
            dictionary->setObject(formatInt(fish->getScaleType()), idKey("fish_%d_scale_type", fish->getId()));
        }
    });
}

// Adds the size of every fish in the aquarium, not just the changed ones. A fish also listed by
// addFishMoves gets the same key and the same value again.
void addFishSizes(RequestDictionary* dictionary, WaterBox* waterBox) {
    for (engine::Ref* object : *waterBox->getFishes()) {
        auto* fish = dynamic_cast<Fish*>(object);
        if (!fish) continue;
        dictionary->setObject(formatInt(fish->getScaleType()), idKey("fish_%d_scale_type", fish->getId()));
    }
}

// An aquarium that receives items shows them only on a new thumbnail.
void addItemMoves(RequestDictionary* dictionary) {
    forEachWaterBoxById([dictionary](int id, WaterBox* waterBox) {
        engine::Array* incoming = waterBox->getWillItemHolder()->getRowset();
        // Changes the aquarium while the request is still being put together, so the mark is set
        // before the command is queued and does not wait for its success.
        if (incoming->count() > 0) waterBox->setReservedCap(true);
        for (engine::Ref* object : *incoming) {
            auto* item = dynamic_cast<Item*>(object);
            if (!item) continue;
            dictionary->setObject(formatInt(id), idKey("item_%d_destination_waterbox_id", item->getId()));
        }
    });
}

// Decides both whether addWaterBoxStatus names the aquarium and whether
// changeWaterBoxStatusFishEditMode sends anything; a new kind of pending status has to be added
// here too.
bool statusChanged(WaterBox* waterBox) {
    return waterBox->hasChangedLightDarkLevel() || waterBox->hasChangedBoxFlag();
}

// The pending values that differ from the committed ones, and then which
// aquarium they belong to.
void addWaterBoxStatus(RequestDictionary* dictionary, WaterBox* waterBox) {
    // Each value is added on its own. If only the box flag of aquarium 2 changed to true, the
    // request gets "w_b_f" = 1 and "w_s_w_i" = 2 and no "w_l_d_l"; with no change it gets none of
    // the three.
    if (waterBox->hasChangedLightDarkLevel()) {
        dictionary->setObject(formatInt(static_cast<int>(waterBox->getLightDarkLevelTmp())), "w_l_d_l");
    }
    if (waterBox->hasChangedBoxFlag()) dictionary->setObject(waterBox->getBoxFlagTmp() ? "1" : "0", "w_b_f");
    if (statusChanged(waterBox)) dictionary->setObject(formatInt(waterBox->getWaterBoxId()), "w_s_w_i");
}

// The sync commands: no failure message; a business error is the caller's
// offline handler, with no request.
bool sendSync(Server* server, RequestDictionary* dictionary, engine::Ref* target, JsonHandler callfuncJson,
              RequestHandler offlineSelector) {
    // Held by the request alone, so the caller goes when the request lets go.
    auto* adapter = new OfflineAsErrorAdapter(target, callfuncJson, offlineSelector);
    // The adapter stands in as the request's target, so both the answer and a business error pass
    // through it before they reach the caller.
    CustomHttpRequest* request =
        server->_createPostRequest(dictionary, adapter, jsonhandler_sel(OfflineAsErrorAdapter::success),
                                   errorhandler_sel(OfflineAsErrorAdapter::error));
    // Gives up the reference that new created. This must come after the request has been built
    // with the adapter, or the adapter would be destroyed before the request could hold it.
    adapter->release();
    request->setNeedErrorMessage(false);
    // A lost connection goes straight to the caller's target, not through the adapter, so the same
    // handler serves both kinds of failure.
    ServerCommandHelpers::useCallerOfflineHandler(request, target, offlineSelector);
    server->_send(request);
    return true;
}

}  // namespace

// Sends the moves of all aquariums, but sizes and status of the current one only. False means
// nothing was queued: either the online check failed or there is no current aquarium.
bool Server::closeFishEditModeTypeSync(bool resized, engine::Ref* target, JsonHandler callfuncJson,
                                       RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("fish_update_sync");
    addFishMoves(dictionary);
    if (resized) addFishSizes(dictionary, waterBox);
    addWaterBoxStatus(dictionary, waterBox);
    return sendSync(this, dictionary, target, callfuncJson, offlineSelector);
}

bool Server::changeWaterBoxStatusFishEditMode(bool resized, engine::Ref* target, JsonHandler callfuncJson,
                                              RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = currentWaterBox();
    // Without a pending status change nothing is sent, whatever resized says, so false here does
    // not have to mean a lost connection.
    if (!waterBox || !statusChanged(waterBox)) return false;
    // The command name and the sizes added below depend on the same flag and must stay in step:
    // the fish variant is the one that carries sizes.
    RequestDictionary* dictionary =
        RequestDictionary::create(resized ? "change_waterbox_status_and_fish" : "change_waterbox_status");
    if (resized) addFishSizes(dictionary, waterBox);
    addWaterBoxStatus(dictionary, waterBox);
    return sendSync(this, dictionary, target, callfuncJson, offlineSelector);
}

bool Server::closeFishEditMode(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector,
                               RequestHandler timeoutSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("change_waterbox_status_and_fish");
    // Set directly because addWaterBoxStatus names the aquarium only when a status value is
    // pending, while this command always sends the sizes and has to say where they belong.
    dictionary->setObject(formatInt(waterBox->getWaterBoxId()), "w_s_w_i");
    addFishSizes(dictionary, waterBox);
    return ServerCommandHelpers::sendSilently(this, dictionary, target, callfuncJson, offlineSelector,
                                              timeoutSelector);
}

// Combines the placement of the items in the current aquarium, the moves into any aquarium and the
// current aquarium's pending status in one request.
bool Server::closeItemEditModeTypeSync(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("item_update_sync");
    // The dictionary is filled in place and the same pointer comes back, so the result can be
    // ignored.
    _createItemEditJsonSupport(dictionary, waterBox->getItems());
    addItemMoves(dictionary);
    addWaterBoxStatus(dictionary, waterBox);
    return sendSync(this, dictionary, target, callfuncJson, offlineSelector);
}

// Sends placements alone, without moves or pending status. It goes out silently with a time-out
// handler, and no error handler is attached, so a business error is not passed to the caller.
bool Server::closeItemEditMode(engine::Ref* target, JsonHandler callfuncJson, RequestHandler offlineSelector,
                               RequestHandler timeoutSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return false;
    RequestDictionary* dictionary = RequestDictionary::create("item_update");
    _createItemEditJsonSupport(dictionary, waterBox->getItems());
    return ServerCommandHelpers::sendSilently(this, dictionary, target, callfuncJson, offlineSelector,
                                              timeoutSelector);
}

// A null dictionary or list is no error: the dictionary comes back as it was given.
RequestDictionary* Server::_createItemEditJsonSupport(RequestDictionary* dictionary, engine::Array* items) {
    if (!dictionary || !items) return dictionary;
    for (engine::Ref* object : *items) {
        auto* item = dynamic_cast<Item*>(object);
        if (!item) break;
        // The id in the prefix keeps the items apart in one flat dictionary: item 7 gets
        // "item_7_x", "item_7_y" and so on. An item without a sprite adds no keys.
        ServerCommandHelpers::addItemPlacement(dictionary, item, idKey("item_%d_", item->getId()));
    }
    return dictionary;
}
