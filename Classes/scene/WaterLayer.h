#pragma once

#include "Util/DelegateLayer.h"
#include "engine/Geometry.h"

class Fish;
class Item;
class WaterBox;

// What the aquarium layer reports to its scene; each operation does nothing
// unless the scene overrides it.
class WaterLayerDelegate {
public:
    virtual ~WaterLayerDelegate() = default;

    virtual void delegate_getExp() {}
    virtual void delegate_clickedFoodModeCancelButton() {}
    virtual void delegate_clickedCleaningModeCancelButton() {}
    virtual void delegate_clickedExitEditModeButton() {}
    virtual void delegate_clickedBoxButton() {}
    virtual void delegate_showBoxHelp() {}
};

// The aquarium layer of both game scenes. So far a stand-in: it shows the
// fish, items, dirt and drops of the shown aquarium (the fish swimming from
// random places) and counts the food it was asked to throw and the depth
// shuffles; the food, cleaning, light and edit mechanics come later.
class WaterLayer : public DelegateLayer<WaterLayerDelegate> {
public:
    static WaterLayer* create(WaterLayerDelegate* delegate) { return createWithDelegate<WaterLayer>(delegate); }

    virtual void step(float /*dt*/) {}
    virtual void stepFoodMode(float /*dt*/) { ++_foodSteps; }
    virtual void checkNoContainItem() { ++_depthShuffles; }
    virtual void memoryThrowFoodPoint(const engine::Vec2& point) { _throwPoint = point; }
    virtual void resetFoodSoundCount() {}
    virtual void throwFood() { ++_thrownFood; }
    virtual void resetMemoryThrowFoodPoint() { _throwPoint = engine::Vec2(); }
    virtual void moveItemForItemEditMode(Item* /*item*/, const engine::Vec2& /*point*/) {}
    virtual void moveFishForFishEditMode(Fish* /*fish*/, const engine::Vec2& /*point*/) {}
    virtual void containsWaterBox(int /*editMode*/, const engine::Vec2& /*point*/) {}
    virtual void touchMoss(const engine::Vec2& /*point*/) {}
    virtual void touchDropItem(const engine::Vec2& /*point*/) {}
    virtual void foodModeStartAutoAdjust() {}
    virtual void startFoodMode() {}
    virtual void startCleaningMode() {}
    virtual bool isTopWaterboxSelectBoard() { return false; }
    // Takes the old aquarium's fish and items off the layer.
    virtual void resetSwitchWaterBox(WaterBox* waterBox);
    // Puts the aquarium's fish and items on the layer, the fish swimming.
    virtual void initSwitchWaterBox(WaterBox* waterBox);
    // The current aquarium's dirt and drops, added when not on screen yet.
    virtual void growMoss();
    virtual void dropItem();
    virtual void reloadLight() {}
    virtual void switchLightItemVisible(bool /*visible*/) {}
    virtual void markCurrentWaterBox() {}
    // Shows the current aquarium.
    virtual void setWaterBoxs();

    int getThrownFood() const { return _thrownFood; }
    int getFoodSteps() const { return _foodSteps; }
    int getDepthShuffles() const { return _depthShuffles; }
    const engine::Vec2& getThrowPoint() const { return _throwPoint; }

protected:
    friend class DelegateLayer<WaterLayerDelegate>;
    WaterLayer() = default;

private:
    void _show(engine::Node* node);

    int _thrownFood = 0;
    int _foodSteps = 0;
    int _depthShuffles = 0;
    engine::Vec2 _throwPoint;
};
