// The items of an aquarium from the "item_%d" records of an answer, on the
// HD and then the SD layout, each with its own art. The aquarium asked for is
// the first record's, so that realistic records are used; every sheet loaded
// for an input is unloaded after it.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "item/ItemFactory.h"
#include "item/ItemSpriteFrameManager.h"

namespace {

void useLayout(bool hd) {
    const float width = hd ? 1136.f : 568.f;
    const float height = hd ? 640.f : 320.f;
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("fuzz items");
        view->setFrameSize(1136.f, 640.f);
        director->setOpenGLView(view);
    }
    director->getOpenGLView()->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
    WindowUtility::calculateDisplayScale(width, height);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string art = hd ? "hd" : "sd";
    files->setSearchPaths({"images", "images/common", "images/common/" + art, "images/common/" + art + "/item"});
    files->purgeCachedEntries();
}

int firstAquariumId(const JsonMap& answer) {
    int id = 0;
    if (const JsonMap* record = findJsonObject(answer, "item_0")) readJsonInt(*record, "c_w_b_i", id);
    return id;
}

// Every item made is a whole one: a known type with its picture.
void checkItems(engine::Array* items) {
    if (!items) std::abort();
    for (engine::Ref* object : *items) {
        Item* item = static_cast<Item*>(object);
        if (!item->getSprite() || item->getItemType() < 1 || item->getItemType() > 316) std::abort();
    }
}

}  // namespace

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    const int aquariumId = firstAquariumId(answer);
    for (bool hd : {true, false}) {
        useLayout(hd);
        checkItems(ItemFactory::createRowset(aquariumId, answer));
        engine::AutoreleasePool::getInstance()->clear();
        ItemSpriteFrameManager::sharedInstance()->reset();
    }
}
