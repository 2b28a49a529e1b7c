#pragma once

#include <string>

#include "Util/DelegateLayer.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace engine

// What LoginBonusLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class LoginBonusLayerDelegate {
public:
    virtual ~LoginBonusLayerDelegate() = default;

    virtual void delegate_closedLoginBonusLayer() {}
};

// The login bonus board: the 18-day calendar of the player's login count,
// the received days stamped and today's cell popping out. It only shows (the
// bonus itself comes as a mailbox present); a tap once today's animation has
// ended closes it and tells the delegate.
class LoginBonusLayer : public DelegateLayer<LoginBonusLayerDelegate> {
public:
    static constexpr int kDays = 18;
    static constexpr int kDaysPerRow = 6;
    static constexpr int kTouchPriority = -308;
    // During the tutorial the tutorial's own touch layer (-298) is asked first.
    static constexpr int kTutorialTouchPriority = -296;

    // Hidden and empty.
    static LoginBonusLayer* create(LoginBonusLayerDelegate* delegate);

    // Builds and shows the board for the player's login count; a board
    // already shown is torn down first, without telling the delegate.
    void show();
    // The fixed part: the sheet, the dimmer and the board; hidden, not busy.
    void generateLayer();

    // Clears the busy flag at the end of today's animation.
    void _callfunc_finishedLoginBonusAnimation();
    // The tear-down of a close, without telling the delegate: hidden, emptied,
    // the sheet and digit pictures dropped, the host asked to free memory.
    void destoryLayer();
    // Removes every day cell, icon and label; keeps the board, the batch node and the dimmer.
    void _deleteSprite();
    void _nullParams() {}

    bool onTouchBegan(engine::Touch* touch) override;

    // "login_bonus_01.plist" for the first 18 logins, "login_bonus_02.plist" for every later one.
    static std::string tableFileName(int loginCount);
    // The day of the 18-day cycle: a positive multiple of 18 is day 18.
    static int todayOf(int loginCount);

    bool getBusy() const { return _busy; }
    engine::Sprite* getBoard() const { return _board; }
    engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }
    engine::Sprite* getDimmer() const { return _dimmer; }
    // Today's cell while the board shows it, else null.
    engine::Sprite* getTodayCell() const { return _todayCell; }

protected:
    friend class DelegateLayer<LoginBonusLayerDelegate>;
    LoginBonusLayer() = default;

private:
    void _placeDay(int day, int today, int gold, int diamond);

    bool _busy = false;
    // Held by the display tree while shown, else null.
    engine::SpriteBatchNode* _batchNode = nullptr;
    engine::Sprite* _dimmer = nullptr;
    engine::Sprite* _board = nullptr;
    engine::Sprite* _todayCell = nullptr;
};
