#pragma once
// The purchase, sale, birth and growth commands as their callers send them,
// over fish and an item the test keeps, with a signed-in player whose own
// aquariums are 3 (current) and 5.

#include "commands/CommandsFixture.h"
#include "engine/Array.h"
#include "fish/Fish.h"

namespace tradetest {

using commandtest::Command;
using commandtest::CommandTest;

// Every money field of every purchase, sale and growth below carries its own
// non-zero value, so that a field sent under another field's key shows.

// A fish as the fish window leaves it: its id and the prices it last worked out.
class PricedFish : public Fish {
public:
    PricedFish(int id, FISH_TYPE type, FISH_KIND_TYPE kind, int sellPrice, int growDiamond) {
        _id = id;
        _fishType = type;
        _kindType = kind;
        _lastCalculatePrice = sellPrice;
        _lastCalculateDirectGrowDiamond = growDiamond;
    }
    void setLastPrices(int sellPrice, int growDiamond) {
        _lastCalculatePrice = sellPrice;
        _lastCalculateDirectGrowDiamond = growDiamond;
    }
    void startSwimAnimation() override {}
};

// An item as a species class makes it; its own fields say nothing of price.
class TypedItem : public Item {
public:
    TypedItem(int id, ITEM_TYPE type) {
        _id = id;
        _itemType = type;
    }
    void startItemAnimation() override {}
};

// A new array of the fish, released at the end of the frame.
inline engine::Array* fishArray(std::initializer_list<Fish*> fishes) {
    engine::Array* array = engine::Array::create();
    for (Fish* fish : fishes) array->addObject(fish);
    return array;
}

struct Stock {
    Stock() = default;
    ~Stock() {
        for (engine::Ref* object : {static_cast<engine::Ref*>(gold), static_cast<engine::Ref*>(plain),
                                    static_cast<engine::Ref*>(third), static_cast<engine::Ref*>(item)}) {
            object->release();
        }
    }
    Stock(const Stock&) = delete;
    Stock& operator=(const Stock&) = delete;

    PricedFish* gold = new PricedFish(12, 9, 1, 400, 1);
    PricedFish* plain = new PricedFish(40, 150, 0, 2500, 3);
    PricedFish* third = new PricedFish(41, 7, 0, 80, 5);
    TypedItem* item = new TypedItem(88, 166);
};

inline std::vector<Command> tradeCommands(Stock& s) {
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    const ErrorHandler error = errorhandler_sel(RecordingTarget::onError);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    return {
        {"buyFish", "fish_insert",
         [success](Server* sv, RecordingTarget* t) { return sv->buyFish(150, 1, 1100, 13, 3, 2, t, success); }},
        {"buyItem", "item_insert",
         [success](Server* sv, RecordingTarget* t) { return sv->buyItem(166, 1200, 7, 4, 2, t, success); }},
        {"buyExp", "exp_insert", [success](Server* sv, RecordingTarget* t) { return sv->buyExp(4, 250, 30, t, success); }},
        {"buyWaterBox", "buy_waterbox",
         [success](Server* sv, RecordingTarget* t) { return sv->buyWaterBox(1500, 100, t, success); }},
        {"sellFish", "fish_delete",
         [&s, success, error, offline](Server* sv, RecordingTarget* t) {
             return sv->sellFish(s.gold, t, success, error, offline);
         }},
        {"sellFishes", "fishes_delete",
         [&s, success, error, offline](Server* sv, RecordingTarget* t) {
             return sv->sellFishes(fishArray({s.gold, s.plain}), t, success, error, offline);
         }},
        {"bornFish", "fish_born",
         [&s, success, error, offline](Server* sv, RecordingTarget* t) {
             return sv->bornFish(s.plain, s.gold, t, success, error, offline);
         }},
        {"sellItem", "item_delete", [&s, success](Server* sv, RecordingTarget* t) { return sv->sellItem(s.item, t, success); }},
        {"growFish", "grow_fish",
         [&s, success](Server* sv, RecordingTarget* t) {
             return sv->growFish(fishArray({s.plain, s.gold}), t, success);
         }},
        {"directGrowFish", "direct_grow_fish",
         [&s, success](Server* sv, RecordingTarget* t) { return sv->directGrowFish(s.plain, t, success); }},
        {"directGrowFishes", "direct_grow_fishes",
         [&s, success](Server* sv, RecordingTarget* t) {
             return sv->directGrowFishes(fishArray({s.gold, s.plain, s.third}), t, success);
         }},
        {"lockFish", "fish_lock", [&s, success](Server* sv, RecordingTarget* t) { return sv->lockFish(s.third, t, success); }},
    };
}

class TradeCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        signedInPlayer(77, "c77");
        setUpAquariums({3, 5});
        answerAll();
    }

    Stock stock;
    std::vector<Command> commands = tradeCommands(stock);
    const std::string account = "&member_id=77&code=c77";
};

}  // namespace tradetest
