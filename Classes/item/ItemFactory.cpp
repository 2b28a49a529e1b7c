#include "item/ItemFactory.h"

#include <cfloat>

#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "item/ItemSpeciesConstructors.h"
#include "item/ItemSpriteFrameManager.h"
#include "network/JsonRecords.h"

namespace {

constexpr Item::ITEM_TYPE kFirstType = 1;
constexpr Item::ITEM_TYPE kLastType = 316;

// A finite number within the range of float; false leaves `out` untouched.
bool readJsonFloat(const JsonMap& record, const char* key, float& out) {
    double value = 0;
    if (!readJsonDouble(record, key, value) || value < -FLT_MAX || value > FLT_MAX) return false;
    out = static_cast<float>(value);
    return true;
}

// The item of one record, placed and oriented, or null when the record is
// not one of the aquarium's or lacks what an item needs.
Item* itemOfRecord(int aquariumId, const JsonMap& record, float windowWidth) {
    int waterBoxId = 0;
    int id = 0;
    int type = 0;
    if (!readJsonInt(record, "c_w_b_i", waterBoxId) || waterBoxId != aquariumId) return nullptr;
    if (!readJsonInt(record, "item_id", id) || !readJsonInt(record, "item_no", type)) return nullptr;
    Item* item = ItemFactory::createItem(type);
    if (!item) return nullptr;
    item->setId(id);

    engine::Sprite* sprite = item->getSprite();
    float x = 0.f;
    float y = 0.f;
    if (readJsonFloat(record, "item_x", x) && readJsonFloat(record, "item_y", y)) {
        // Records are in HD units.
        const float factor = WindowUtility::isHD() ? 1.f : 0.5f;
        sprite->setPosition(x * factor + windowWidth * 0.5f, y * factor);
    } else {
        sprite->setPosition(windowWidth * 0.5f, 0.f);
    }
    float z = 0.f;
    if (readJsonFloat(record, "item_z", z)) sprite->setVertexZ(z);
    // After the placing: the step scales the sprite by its height.
    int scaleType = 0;
    if (readJsonInt(record, "item_scale_type", scaleType)) item->setScaleType(scaleType);
    int flip = 0;
    if (readJsonInt(record, "item_flip_x", flip)) sprite->setFlipX(flip != 0);
    return item;
}

}  // namespace

Item* ItemFactory::createItem(Item::ITEM_TYPE type) {
    if (type < kFirstType || type > kLastType) return nullptr;
    ItemSpriteFrameManager* sheets = ItemSpriteFrameManager::sharedInstance();
    if (!sheets->hasLoadSpriteFrame(type)) sheets->loadSpriteFrame(type);
    Item* item = constructItemSpecies(type);
    if (!item) return nullptr;
    if (!item->getSprite()) {
        // Its sheet lacks the first frame: an item without a picture is no item.
        item->release();
        return nullptr;
    }
    item->init();
    item->autorelease();
    return item;
}

engine::Array* ItemFactory::createRowset(int aquariumId, const JsonMap& response) {
    return createRowset(aquariumId, numberedJsonObjects(response, "item_%d"));
}

engine::Array* ItemFactory::createRowset(int aquariumId, const std::vector<const JsonMap*>& records) {
    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    engine::Array* items = engine::Array::create();
    for (const JsonMap* record : records) {
        if (Item* item = itemOfRecord(aquariumId, *record, windowWidth)) items->addObject(item);
    }
    return items;
}
