#include "model/WaterBoxManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/Array.h"
#include "model/WaterBox.h"

namespace {
// A player owns at most nine aquariums; a longer list in an answer is cut.
const int kMaxWaterBoxes = 9;
}  // namespace

WaterBoxManager::WaterBoxManager() : _waterboxes(new engine::Array()) {}

WaterBoxManager::~WaterBoxManager() {
    engine::releaseAndClear(_waterboxes);
}

WaterBoxManager* WaterBoxManager::versionFriend() {
    _friendVersion = true;
    return this;
}

void WaterBoxManager::initData(const JsonMap& response) {
    removeAll();
    char key[32];
    for (int index = 0; index < kMaxWaterBoxes; ++index) {
        std::snprintf(key, sizeof key, "waterbox_%d", index);
        JsonMap object;
        if (!readJsonObject(response, key, object)) break;
        auto* waterBox = new WaterBox(object);
        waterBox->convertMoss(object);
        if (!_friendVersion) waterBox->convertDropItem(object);
        waterBox->convertLightDarkLevel(object);
        waterBox->convertBoxFlag(object);
        _waterboxes->addObject(waterBox);
        waterBox->release();
    }
    _currentWaterBoxId = 0;
    bool first = true;
    for (engine::Ref* object : *_waterboxes) {
        const int id = static_cast<WaterBox*>(object)->getWaterBoxId();
        _currentWaterBoxId = first ? id : std::min(_currentWaterBoxId, id);
        first = false;
    }
}

WaterBox* WaterBoxManager::getWaterBox(int id) {
    for (engine::Ref* object : *_waterboxes) {
        auto* waterBox = static_cast<WaterBox*>(object);
        if (waterBox->getWaterBoxId() == id) return waterBox;
    }
    return nullptr;
}

WaterBox* WaterBoxManager::getCurrentWaterBox() {
    return getWaterBox(_currentWaterBoxId);
}

bool WaterBoxManager::switchWaterBox(int id) {
    if (!getWaterBox(id)) return false;
    _currentWaterBoxId = id;
    return true;
}

int WaterBoxManager::count() {
    return static_cast<int>(_waterboxes->count());
}

void WaterBoxManager::removeAll() {
    _waterboxes->removeAllObjects();
}
