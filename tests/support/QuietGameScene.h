#pragma once
// A showing scene as the game core sees it that does nothing with any call;
// tests derive from it and override the calls they watch. The base is the
// interface itself or a scene class that implements it.

#include <string>

#include "model/GameCoreDelegate.h"

namespace testsupport {

template <typename Base = GameCoreDelegate>
class QuietGameScene : public Base {
public:
    bool delegate_executeEventByLoginBonus() override { return true; }
    bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent*) override { return true; }
    bool delegate_executeEventByAchievement(int) override { return true; }
    bool delegate_executeEventByDaily(int) override { return true; }
    bool delegate_executeEventByFavoriteRankIn(int, int, int, int) override { return true; }
    void delegate_showMessage(const std::string&, int) override {}
    void delegate_showConfirmMessage(const std::string&, engine::Ref*, engine::SEL_CallFuncO, engine::SEL_CallFuncO,
                                     engine::Ref*) override {}
    void delegate_showPushMessage(PushEvent*) override {}
    bool delegate_executeEventByInfoEvent(InfoEvent*) override { return true; }
    void delegate_startLevelup() override {}
    void delegate_showLevelupBoard(const JsonMap&) override {}
    void delegate_addBornFish(const JsonMap&) override {}
    void delegate_successTweet() override {}
    void delegate_sendNewFish(Fish*) override {}
    void delegate_capWaterBox(const std::string&) override {}
    void delegate_reloadCap(int) override {}
};

}  // namespace testsupport
