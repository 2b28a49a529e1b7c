#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/Fish.h"
#include "fish/FishFactory.h"
#include "fish/FishFixture.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/ModelFixture.h"
#include "support/FrameSteps.h"

namespace aquariumtest {

using modeltest::answer;

// The frames the aquarium model asks for, with plausible HD sizes.
inline const std::vector<draw_test::SheetFrame>& aquariumFrames() {
    using engine::Rect;
    using engine::Size;
    using engine::Vec2;
    static const std::vector<draw_test::SheetFrame> frames = {
        {"stain_a.png", Rect(0, 0, 40, 40), Size(40, 40), Vec2()},
        {"stain_b.png", Rect(40, 0, 40, 40), Size(40, 40), Vec2()},
        {"stain_c.png", Rect(80, 0, 40, 40), Size(40, 40), Vec2()},
        {"stain_gold.png", Rect(120, 0, 40, 40), Size(40, 40), Vec2()},
        {"star_item.png", Rect(0, 40, 20, 20), Size(20, 20), Vec2()},
        {"star_item_m.png", Rect(20, 40, 24, 24), Size(24, 24), Vec2()},
        {"star_item_l.png", Rect(44, 40, 28, 28), Size(28, 28), Vec2()},
        {"diamond_item.png", Rect(72, 40, 20, 20), Size(20, 20), Vec2()},
        {"fish_intank.png", Rect(0, 80, 116, 68), Size(116, 68), Vec2()},
        {"waterbox_cap_sample.png", Rect(116, 80, 100, 60), Size(100, 60), Vec2()},
    };
    return frames;
}

// A model test whose sprite-frame cache holds the aquarium's frames, whose
// writable directory and extra search path are the case's own temporary
// directory (with the golden moss's sparkle definition), and whose random
// source is a given sequence.
class AquariumTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        draw_test::writePng(dir.file("aquarium.png"), 256, 160);
        draw_test::writeSheet(dir.file("aquarium.plist"), "aquarium.png", aquariumFrames());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("aquarium.plist")));
        draw_test::writePng(dir.file("sparkle.png"), 8, 8);
        draw_test::writeText(dir.file("stain_effect.plist"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                             "<key>maxParticles</key><integer>10</integer>"
                             "<key>duration</key><real>-1</real>"
                             "<key>particleLifespan</key><real>1</real>"
                             "<key>emitterType</key><integer>0</integer>"
                             "<key>textureFileName</key><string>sparkle.png</string></dict></plist>");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.push_back("images/common/hd/fish");
        paths.push_back("images/common/hd/item");
        paths.push_back(dir.path());
        files->setSearchPaths(paths);
        files->setWritablePath(dir.path());
        files->purgeCachedEntries();
        loadFishWindowFrames();
    }
    void TearDown() override {
        for (engine::Ref* object : kept) object->release();
        kept.clear();
        test_support::stepFrame();
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        engine::Random::reset();
        ModelTest::TearDown();
    }

    // A new object the case holds until its end.
    template <typename T>
    T* keep(T* object) {
        kept.push_back(object);
        return object;
    }

    // The frames the screens load before they show a fish: its window, gauges and sparkle.
    void loadFishWindowFrames() {
        draw_test::writePng(dir.file("bg_fish_window.png"), 500, 300);
        draw_test::writePng(dir.file("fish_window_parts.png"), 1024, 64);
        std::vector<draw_test::SheetFrame> frames;
        float x = 0;
        for (const std::string& name : fishtest::windowFrames()) {
            frames.push_back({name, engine::Rect(x, 0, 24, 20), engine::Size(24, 20), {}});
            x += 26;
        }
        draw_test::writeSheet(dir.file("fish_window_parts.plist"), "fish_window_parts.png", frames);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("fish_window_parts.plist")));
    }

    // Every draw of the random source from now on comes from `draws` in turn
    // (then 0); `drawsTaken` counts them.
    void useDraws(std::vector<uint32_t> draws) {
        drawsTaken = 0;
        engine::Random::setSource([this, draws] { return drawsTaken < draws.size() ? draws[drawsTaken++] : (++drawsTaken, 0u); });
    }

    static bool shows(engine::Sprite* sprite, const std::string& frameName) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }

    std::size_t drawsTaken = 0;
    std::vector<engine::Ref*> kept;
};

}  // namespace aquariumtest

namespace aquariumtest {

// A fish of that species and kind with that id, held by the current frame only.
inline Fish* makeFish(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kind, int id) {
    Fish* fish = FishFactory::createFish(type, 0, kind);
    EXPECT_NE(fish, nullptr) << type;
    if (fish) fish->setId(id);
    return fish;
}

}  // namespace aquariumtest

namespace aquariumtest {

// A complete "fish_%d" record of a fish bought a while ago and not yet grown,
// whose hunger was set at the tests' clock (1700000000).
class FishRecord {
public:
    FishRecord(int waterBoxId, int id, int type, int kind = 0, int rank = 0) {
        set("c_w_b_i", waterBoxId).set("fish_id", id).set("fish_no", type).set("kind_type", kind).set("fish_rank", rank);
        set("fish_buy_timestamp", 1699990000).set("fish_hungry_percent_update_timestamp", 1700000000);
        set("fish_hungry_percent", 80).set("fish_full_grown", 0).set("fish_full_grown_timestamp", 1700050000);
        set("fish_shortest_born_timestamp", 1700060000).set("fish_born_step", 0).set("fish_lock", 0);
        set("fish_scale_type", 0);
    }
    FishRecord& set(const std::string& key, double value) {
        _object[key] = picojson::value(value);
        return *this;
    }
    FishRecord& setText(const std::string& key, const std::string& text) {
        _object[key] = picojson::value(text);
        return *this;
    }
    FishRecord& erase(const std::string& key) {
        _object.erase(key);
        return *this;
    }
    const picojson::object& object() const { return _object; }

private:
    picojson::object _object;
};

struct ItemRecord {
    int waterBoxId;
    int id;
    int type;
};

// An answer with those fish and item records, numbered in order, and an
// aquarium object for each id given.
inline JsonMap answerWith(const std::vector<FishRecord>& fishes, const std::vector<ItemRecord>& items = {},
                          const std::vector<int>& waterBoxIds = {}) {
    JsonMap answer;
    for (std::size_t i = 0; i < fishes.size(); ++i) {
        answer["fish_" + std::to_string(i)] = picojson::value(fishes[i].object());
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        picojson::object item;
        item["c_w_b_i"] = picojson::value(static_cast<double>(items[i].waterBoxId));
        item["item_id"] = picojson::value(static_cast<double>(items[i].id));
        item["item_no"] = picojson::value(static_cast<double>(items[i].type));
        answer["item_" + std::to_string(i)] = picojson::value(item);
    }
    for (std::size_t i = 0; i < waterBoxIds.size(); ++i) {
        picojson::object box;
        box["w_i"] = picojson::value(static_cast<double>(waterBoxIds[i]));
        answer["waterbox_" + std::to_string(i)] = picojson::value(box);
    }
    return answer;
}

}  // namespace aquariumtest
