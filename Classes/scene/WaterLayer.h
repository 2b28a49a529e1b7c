#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "network/JsonMap.h"
#include "scene/WaterBoxSelectBoardSprite.h"

namespace engine {
class Array;
class Node;
class ParticleBatchNode;
class ParticleSystem;
class RenderTexture;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

class BaseLight;
class BGLightSprite;
class FishBatchManager;
class ItemBatchManager;
class MenuButton;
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

// The aquarium layer of both game scenes: the sand, the shimmer, every fish
// and item of the shown aquarium in batch nodes by species and type, the
// darkness with its light beams cut out, the food of food mode, the dirt and
// drops of cleaning mode, the hearts of breeding pairs and the floating
// experience marks. Depth is the sprites' vertex z; larger is nearer.
class WaterLayer : public DelegateLayer<WaterLayerDelegate>,
                   public MenuButtonDelegate,
                   public WaterBoxSelectBoardSpriteDelegate {
public:
    static constexpr int kFoodEndTag = 100;
    static constexpr int kCleaningEndTag = 101;
    static constexpr int kCloseTag = 102;
    static constexpr int kBoardFlipTag = 103;
    static constexpr int kLightTag = 105;
    static constexpr int kBoxTag = 106;
    static constexpr float kSandDepth = -110.15f;
    static constexpr float kShimmerDepth = -110.1f;

    static WaterLayer* create(WaterLayerDelegate* delegate) { return createWithDelegate<WaterLayer>(delegate); }
    // The aquarium shown: the player's own, or the friend's while visiting.
    static WaterBox* currentWaterBox();
    ~WaterLayer() override;
    bool init() override;

    virtual engine::SpriteBatchNode* getBatchNodeCleaning() { return _batchNodeCleaning; }
    virtual engine::SpriteBatchNode* getBatchNodeDropitem() { return _batchNodeDropitem; }
    virtual engine::ParticleBatchNode* getParticleBatchNodeHeart() { return _particleBatchNodeHeart; }
    virtual engine::Sprite* getSandSurface() { return _sandSurface; }
    void delegateClickedMenuButton(engine::Sprite* button) override;
    virtual bool getSuccessBuyItemEditMode() { return _successBuyItemEditMode; }
    virtual void setSuccessBuyItemEditMode(bool on) { _successBuyItemEditMode = on; }
    virtual WaterBox* getNextWaterBox() { return _nextWaterBox; }
    virtual void setNextWaterBox(WaterBox* waterBox) { _nextWaterBox = waterBox; }

    // Placing one object on the layer.
    void putFish(Fish* fish);
    void putItem(Item* item, bool force);
    // max(-20 - y, -86); the night sky overlay -100.
    static float itemVertexZ(Item::ITEM_TYPE type, float y);
    void refreshItemVertexZ(Item* item);

    // Whether any aquarium of the player holds such a fish or item.
    bool existFish(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    bool existItem(Item::ITEM_TYPE type);
    // After a sale: the node and sheet go when no aquarium holds the kind any more.
    void removeBatchNodeFish(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    void removeBatchNodeItem(Item::ITEM_TYPE type);
    void removeLightItem(Item* item);

    virtual void step(float dt);
    // The 5 s depth reshuffle of the fish that overlap nothing.
    virtual void checkNoContainItem();
    void lightScreenShot();
    void showHeartParticle(engine::ParticleSystem* particle);
    // The darkness by the pending light level: 0.4 for 1, 0.7 for 2, else 0.
    static float darknessOpacity(unsigned lightLevel);
    float getDarknessOpacity() const { return _lastDarkOpacity; }
    void setDarknessOn(bool on) { _darknessOn = on; }
    engine::RenderTexture* getDarknessTexture() const { return _darkness; }

    // Food mode.
    virtual void stepFoodMode(float dt);
    virtual void memoryThrowFoodPoint(const engine::Vec2& point) { _throwPoint = point; }
    virtual void resetFoodSoundCount() { _foodSoundCount = 0; }
    virtual void throwFood();
    virtual void resetMemoryThrowFoodPoint() { _throwPoint = engine::Vec2(); }
    virtual void foodModeStartAutoAdjust();
    virtual void startFoodMode();
    void showGetExperience(int amount, const engine::Vec2& point);
    // Every pellet gone, the throw point too.
    void emptyFood();
    engine::Array* getFoods() const { return _foods; }

    // Cleaning mode.
    virtual void touchMoss(const engine::Vec2& point);
    virtual void touchDropItem(const engine::Vec2& point);
    virtual void startCleaningMode();
    void showGetDiamond(int amount, const engine::Vec2& point);
    // The current aquarium's dirt and drops laid out anew.
    virtual void growMoss();
    virtual void dropItem();
    void switchMossVisible(bool on);
    void switchDropItemVisible(bool on);

    // Edit modes (WaterLayerEdit.cpp) -------------------------------------
    // The two edit modes as this layer counts them (not the screen mode's numbers).
    enum edit_mode_type { EDIT_MODE_TYPE_FISH = 0, EDIT_MODE_TYPE_ITEM = 1 };
    static constexpr int kTankTag = 104;
    static constexpr int kBoardTouchPriority = -3;
    static constexpr float kBoardDepth = -110.05f;
    static constexpr int kGrowActionTag = 1;
    static constexpr int kShrinkActionTag = 2;
    static constexpr float kLitScale = 1.1f;
    static constexpr float kLightSeconds = 0.2f;

    // The scene's start of an edit mode: the edit buttons, and with more than
    // one aquarium (unless the shop opened the mode) the tank board.
    virtual void startEditMode(edit_mode_type type);
    // Drag steps of the focus object; the sprite stays within the window,
    // and an item on the sand band unless it may rise to the tank board.
    virtual void moveItemForItemEditMode(Item* item, const engine::Vec2& point);
    virtual void moveFishForFishEditMode(Fish* fish, const engine::Vec2& point);
    // Lights the tank button under the point when its aquarium has room for
    // one more and returns that aquarium's id; 0 for none (and always with
    // one aquarium). Buttons the point left go back to rest.
    virtual int containsWaterBox(edit_mode_type type, const engine::Vec2& point);
    // The tank button of that aquarium back at rest; nothing for an unknown id.
    void resetFocusWaterBox(int waterBoxId);
    // The count label of that aquarium: its objects and incoming ones against
    // the player's limit, orange at the limit. Nothing with one aquarium.
    void reloadHolderAtlas(edit_mode_type type, int waterBoxId);
    // The tank board's box in this layer's coordinates; empty without a board.
    engine::Rect getSelectBoardRect();
    virtual bool isTopWaterboxSelectBoard();
    // As a click on the close button (also the tutorial's end in an edit mode).
    void clickCloseButtonForEditMode();
    void finishedReplaceWaterBox() { _switching = false; }
    bool isSwitchingInEditMode() const { return _switching; }
    // The tank board, filled at home as the switcher fills its own.
    void setWaterBox(int index, int waterBoxId);
    void reloadWaterBoxCap(int waterBoxId);
    void delegate_opendSelectBoard() override;
    void delegate_closedSelectBoard() override {}
    WaterBoxSelectBoardSprite* getSelectBoard() const { return _selectBoard; }
    MenuButton* getCloseButton() const { return _closeButton; }
    MenuButton* getLightButton() const { return _lightButton; }
    MenuButton* getBoxButton() const { return _boxButton; }
    MenuButton* getBoardFlipButton() const { return _boardFlipButton; }

    // Takes the old aquarium's objects out / puts the aquarium's in.
    virtual void resetSwitchWaterBox(WaterBox* waterBox);
    virtual void initSwitchWaterBox(WaterBox* waterBox);
    // After the tutorial: every fish swims from a new place, every item is placed.
    void reload();
    virtual void reloadLight();
    void reloadBox();
    virtual void switchLightItemVisible(bool visible);
    // The edit board's buttons follow the current aquarium.
    virtual void markCurrentWaterBox();
    // Places whatever of the current aquarium is not on the layer yet; at
    // home also fills the edit board, one tank button per aquarium id 1 to 9.
    virtual void setWaterBoxs();

    engine::Rect getFoodAndCleanModeEndButtonRect();
    void lockFoodAndCleanModeEndButtonRect();
    void unlockFoodAndCleanModeEndButtonRect();
    MenuButton* getEndButton() const { return _endButton; }
    // True when the back key was taken.
    bool keyBackClickedForLayer();

    // Answers of the close commands.
    void responsed_updateTotalExp(JsonMap answer);
    void _closeFoodCleanOffline(engine::Ref* request);
    void _closeFoodCleanTimeout(engine::Ref* request);

    FishBatchManager* getFishBatchManager() const { return _fishBatchManager; }
    ItemBatchManager* getItemBatchManager() const { return _itemBatchManager; }
    engine::Node* getObjectNode() const { return _objectNode; }
    engine::SpriteBatchNode* getFoodBatchNode() const { return _batchNodeFood; }
    engine::SpriteBatchNode* getExperienceBatchNode() const { return _batchNodeExperience; }
    engine::ParticleBatchNode* getMossSparkleBatchNode() const { return _particleBatchNodeMoss; }
    bool getFoodGainedExperience() const { return _foodGainedExp; }
    bool getCleanedSomething() const { return _cleanedSomething; }
    int getStartExperience() const { return _startExp; }

    // Counters for tests.
    int getThrownFood() const { return _thrownFood; }
    int getFoodSteps() const { return _foodSteps; }
    int getDepthShuffles() const { return _depthShuffles; }
    const engine::Vec2& getThrowPoint() const { return _throwPoint; }

protected:
    friend class DelegateLayer<WaterLayerDelegate>;
    WaterLayer() = default;

private:
    // Edit modes (WaterLayerEdit.cpp).
    void _initSelectBoard();
    void _clickedEditButton(engine::Sprite* button);
    void _clickedBoxButton();
    void _clickedTankButton(engine::Sprite* button);
    void _clickedClose();
    void _showEditButton(MenuButton* button, bool shown);
    void _tankTouchesOff();
    static bool _severalWaterBoxes();
    WaterBoxSelectBoardSprite* _selectBoard = nullptr;  // child

    void _placeObjects(WaterBox* waterBox);
    void _reloadLightSprite(BaseLight* light);
    void _reloadLightSprites();
    void _reloadLightButton() { reloadLight(); }
    void _drawLight(float opacity);
    void _clickedFoodEnd();
    void _clickedCleaningEnd();
    void _showFloatingMark(const char* frame, const engine::Vec2& point);
    MenuButton* _addButton(const char* frame, int tag);

    bool _foodGainedExp = false;
    bool _cleanedSomething = false;
    int _startExp = 0;
    int _foodSoundCount = 0;
    MenuButton* _endButton = nullptr;
    MenuButton* _closeButton = nullptr;
    MenuButton* _lightButton = nullptr;
    MenuButton* _boxButton = nullptr;
    MenuButton* _boardFlipButton = nullptr;
    engine::SpriteBatchNode* _batchNodeFood = nullptr;
    engine::SpriteBatchNode* _batchNodeExperience = nullptr;
    engine::ParticleBatchNode* _particleBatchNodeMoss = nullptr;
    engine::ParticleBatchNode* _particleBatchNodeHeart = nullptr;
    engine::Node* _objectNode = nullptr;
    FishBatchManager* _fishBatchManager = nullptr;  // owned
    ItemBatchManager* _itemBatchManager = nullptr;  // owned
    engine::SpriteBatchNode* _batchNodeGoldEffect = nullptr;
    engine::Rect _sandRect;
    engine::Sprite* _sandSurface = nullptr;
    engine::Vec2 _throwPoint;
    engine::Array* _foods = nullptr;  // owned
    engine::Node* _hungryNode = nullptr;
    bool _switching = false;
    bool _darknessOn = true;
    float _lastDarkOpacity = 0.f;
    engine::RenderTexture* _darkness = nullptr;
    engine::SpriteBatchNode* _beamCutBatch = nullptr;    // retained, drawn only into the darkness
    engine::SpriteBatchNode* _colorBeamBatch = nullptr;  // retained, drawn only into the darkness
    engine::SpriteBatchNode* _batchNodeCleaning = nullptr;
    engine::SpriteBatchNode* _batchNodeDropitem = nullptr;
    bool _successBuyItemEditMode = false;
    WaterBox* _nextWaterBox = nullptr;  // not retained
    BGLightSprite* _shimmer = nullptr;

    int _thrownFood = 0;
    int _foodSteps = 0;
    int _depthShuffles = 0;
};
