#pragma once

#include "Util/DelegateLayer.h"
#include "network/JsonMap.h"

// What LevelUpLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class LevelUpLayerDelegate {
public:
    virtual ~LevelUpLayerDelegate() = default;

    virtual void delegate_clickedLevelUpCloseButton() {}
    virtual void delegate_receivedLevelup() {}
};

// The level-up board, shown with the level-up answer. So far a stand-in that shows nothing: the scene
// builds, places and calls it, and the calls do nothing yet.
class LevelUpLayer : public DelegateLayer<LevelUpLayerDelegate> {
public:
    static LevelUpLayer* create(LevelUpLayerDelegate* delegate) { return createWithDelegate<LevelUpLayer>(delegate); }

    virtual void showLevelUpBoard(const JsonMap& /*response*/) {}

protected:
    friend class DelegateLayer<LevelUpLayerDelegate>;
    LevelUpLayer() = default;
};
