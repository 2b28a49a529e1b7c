/*
 * Builds the aquarium scene and keeps its picture in step with the current aquarium. Setup creates
 * the sand, the light shimmer, the effect batches, a darkness texture and the buttons, then places
 * the aquarium's fish and items. Sprites are grouped in one batch node per fish type, rank and
 * kind or per item type, so a batch may go only when no aquarium needs it. Lamps also feed two
 * beam batches that stay out of the node tree and are drawn into the darkness texture. On a switch
 * the old aquarium's sprites must be detached first, because placing skips sprites that still have
 * a parent.
 */
#include "scene/WaterLayer.h"

#include <cstdio>
#include <vector>

#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "Util/ProgressBar.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/HostSurface.h"
#include "engine/NotificationCenter.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ParticleBatchNode.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/FishBatchManager.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/BaseLight.h"
#include "item/ItemBatchManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "item/SystemRandom.h"
#include "model/DropItemHolder.h"
#include "model/DropItemSprite.h"
#include "model/FishGroup.h"
#include "model/GameCore.h"
#include "model/MossSprite.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/BGLightSprite.h"
#include "scene/FoodSprite.h"

namespace {

constexpr unsigned kSmallBatch = 29;
constexpr unsigned kObjectBatch = 100;
constexpr unsigned kParticleBatch = 200;
constexpr float kMarkSeconds = 1.2f;
// putItem never computes a depth for this type, not even when forced; its sprite keeps the depth
// it already has.
constexpr Item::ITEM_TYPE kSnowOverlay = 208;
// This type gets a fixed depth of -100, behind the -86 at which itemVertexZ stops the other items.
constexpr Item::ITEM_TYPE kNightSkyOverlay = 246;

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }

// SystemRandom's number modulo (n + 1): 0 to n.
engine::GLProgram* alphaTest() {
    // Batched sprites carry their own vertex z. The alpha test discards transparent pixels, which
    // would otherwise write depth too and cut rectangular holes into sprites drawn later behind
    // them.
    return engine::ShaderCache::getInstance()->programForKey(engine::kShaderPositionTextureColorAlphaTest);
}

// A failed load gives null, which is passed on; callers must check it or go through addTo, which
// ignores null.
engine::SpriteBatchNode* batchOn(const char* picture, unsigned capacity, bool alphaTested) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(picture, capacity);
    if (batch && alphaTested) batch->setShaderProgram(alphaTest());
    return batch;
}

// A batch for particles on the texture their definition names.
engine::ParticleBatchNode* particleBatchFor(const char* definition) {
    // The sample system is made only to read its texture. A particle batch draws with a single
    // texture, so systems added to it later must use the same one.
    engine::ParticleSystemQuad* sample = AppToolBox::createParticle(definition);
    if (!sample || !sample->getTexture()) return nullptr;
    return engine::ParticleBatchNode::createWithTexture(sample->getTexture(), kParticleBatch);
}

// A child that already has a parent is left where it is, since adding a parented node is an error
// in the engine. This also makes repeated calls harmless, and a null on either side does nothing.
void addTo(engine::Node* parent, engine::Node* child, int z = 0) {
    if (parent && child && !child->getParent()) parent->addChild(child, z);
}

// With cleanup true the children's running actions and schedules are stopped as well; with false
// they are only detached.
void emptyBatch(engine::Node* batch, bool cleanup) {
    if (batch) batch->removeAllChildrenWithCleanup(cleanup);
}

// Bounding boxes are in the coordinates of each sprite's parent, so the result holds only while
// both batches share the same origin and scale. A missing sprite counts as no overlap.
bool boxesOverlap(engine::Sprite* a, engine::Sprite* b) {
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

}  // namespace

// Releases just the objects this layer holds a reference of its own to. The other nodes belong to
// the tree through addChild and must not be released here.
WaterLayer::~WaterLayer() {
    engine::releaseAndClear(_foods);
    engine::releaseAndClear(_fishBatchManager);
    engine::releaseAndClear(_itemBatchManager);
    engine::releaseAndClear(_beamCutBatch);
    engine::releaseAndClear(_colorBeamBatch);
}

// The nodes added directly here share z order 0, so the order of the addChild calls is the drawing
// order: the darkness covers fish, items and food, while hungry bars, experience marks and buttons
// stay bright above it. Moving a block changes what covers what. The managers and batches must
// also exist before _placeObjects runs, because putFish and putItem fill them.
bool WaterLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size w = window();

    // 1. The sand, and the band of it the bottom dwellers keep to.
    _sandSurface = engine::Sprite::createWithSpriteFrameName("bg_1.png");
    if (_sandSurface) {
        _sandSurface->setPosition(w.width / 2, _sandSurface->getContentSize().height / 2);
        _sandSurface->setVertexZ(kSandDepth);
        addChild(_sandSurface, 0);
        _sandRect = _sandSurface->boundingBox();
    }
    // Only the height is replaced; the x, y and width still come from the sand sprite's box.
    _sandRect.size.height = WindowUtility::resizeY(66);
    GameCore::sharedGameCore()->setSandRect(_sandRect);

    // 2. The shimmer.
    if (engine::SpriteBatchNode* light = batchOn("sheet_light.png", kSmallBatch, false)) {
        addChild(light, 0);
        _shimmer = BGLightSprite::create();
        if (_shimmer) {
            _shimmer->setPosition(w.width / 2, w.height / 2);
            _shimmer->setScale(2.f);
            _shimmer->setVertexZ(kShimmerDepth);
            light->addChild(_shimmer);
            _shimmer->startShimmer();
        }
    }

    // 3. The edit modes' tank board.
    _initSelectBoard();

    // 4. The fish and item batch nodes live under the object node.
    _objectNode = engine::Node::create();
    addChild(_objectNode, 0);
    _fishBatchManager = FishBatchManager::create();
    // create() hands back an object this layer does not own yet, hence the retain. The item
    // manager below comes from new and already carries its reference, so a retain there would leak
    // it.
    if (_fishBatchManager) _fishBatchManager->retain();
    _itemBatchManager = new ItemBatchManager();

    // 5.
    _batchNodeGoldEffect = batchOn("sheet_fish_gold_effect.png", kObjectBatch, true);
    addTo(this, _batchNodeGoldEffect);
    _batchNodeDropitem = batchOn("sheet_dropitem.png", kObjectBatch, false);
    addTo(this, _batchNodeDropitem);
    _batchNodeFood = batchOn("sheet_food.png", kSmallBatch, false);
    addTo(this, _batchNodeFood);
    _foods = engine::Array::create();
    _foods->retain();

    // 6.
    _batchNodeCleaning = batchOn("sheet_cleaning.png", 60, true);
    addTo(this, _batchNodeCleaning);
    _particleBatchNodeHeart = particleBatchFor("heart.plist");
    addTo(this, _particleBatchNodeHeart);
    _particleBatchNodeMoss = particleBatchFor("stain_effect.plist");
    addTo(this, _particleBatchNodeMoss);

    // 7. The darkness is redrawn from the light level, never saved.
    _darkness = engine::RenderTexture::create(static_cast<int>(w.width), static_cast<int>(w.height));
    if (_darkness) {
        _darkness->setPosition(w.width / 2, w.height / 2);
        engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
        // Render textures listen to these two events to save and restore their pixels around a
        // trip to the background. This one can be rebuilt by _drawLight, so it drops that costly
        // copy.
        center->removeObserver(_darkness, engine::HostSurface::kEventComeToBackground);
        center->removeObserver(_darkness, engine::HostSurface::kEventComeToForeground);
        addChild(_darkness, 0);
    }

    // 8. The beams cut the darkness away and tint what lies under them.
    _beamCutBatch = batchOn("sheet_light_type.png", kSmallBatch, true);
    if (_beamCutBatch) {
        // Neither beam batch is added to the layer; _drawLight visits them by hand. Without a
        // parent to hold them, the retain is what keeps them alive.
        _beamCutBatch->retain();
        // The beam's own colour is dropped and what is already in the texture is multiplied by one
        // minus the beam's alpha. Darkness of 0.7 under a beam pixel of alpha 0.5 becomes 0.35,
        // and under alpha 1 it becomes 0.
        _beamCutBatch->setBlendFunc(engine::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    }
    _colorBeamBatch = batchOn("sheet_light_type.png", kSmallBatch, true);
    if (_colorBeamBatch) {
        _colorBeamBatch->retain();
        // A screen blend: result = beam * (1 - texture) + texture. Two halves give 0.5 * 0.5 + 0.5
        // = 0.75, so overlapping colour beams brighten without passing 1.
        _colorBeamBatch->setBlendFunc(engine::BlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE});
    }

    // 9.
    _hungryNode = engine::Node::create();
    addChild(_hungryNode, 0);
    _batchNodeExperience = batchOn("sheet_experience.png", kSmallBatch, false);
    addTo(this, _batchNodeExperience);

    // 10.
    _placeObjects(WaterLayer::currentWaterBox());

    // 11. The buttons, hidden.
    _closeButton = _addButton("btn_cancel_big.png", kCloseTag);
    if (_closeButton) {
        _closeButton->setPosition(w.width - WindowUtility::resizeX(68),
                                  w.height - _closeButton->getContentSize().height / 2);
    }
    _lightButton = _addButton("btn_light_0.png", kLightTag);
    _boxButton = _addButton("btn_inventory_off.png", kBoxTag);
    // Stacks the buttons downwards from the close button. A button that could not be made is
    // skipped and the next hangs from the last one placed; without a close button neither gets a
    // position.
    MenuButton* above = _closeButton;
    for (MenuButton* button : {_lightButton, _boxButton}) {
        if (!button || !above) continue;
        // Positions are centres, so both half heights count. With the upper button at y 600 and 80
        // high, a gap of 18 and a button 60 high, the new y is 600 - 40 - 18 - 30 = 512.
        button->setPosition(above->getPositionX(), above->getPositionY() - above->getContentSize().height / 2 -
                                                       WindowUtility::resizeY(18) -
                                                       button->getContentSize().height / 2);
        above = button;
    }
    // The frames given above are only starting pictures; these calls set the ones matching the
    // aquarium's state, and they need the buttons to exist already.
    reloadLight();
    reloadBox();
    _boardFlipButton = _addButton("btn_up.png", kBoardFlipTag);
    if (_boardFlipButton) {
        _boardFlipButton->setPosition(WindowUtility::resizeX(68),
                                      w.height - _boardFlipButton->getContentSize().height / 2);
    }
    // One button serves both the feeding and the cleaning mode. Its tag tells
    // delegateClickedMenuButton which mode to end, and the invalid tag it starts with ends
    // neither.
    _endButton = _addButton("btn_cancel_big.png", engine::Node::INVALID_TAG);
    if (_endButton) {
        _endButton->setPosition(w.width - WindowUtility::resizeX(68), _endButton->getContentSize().height / 2);
        _endButton->touchOn();
    }
    _nextWaterBox = nullptr;
    return true;
}

// The button comes back hidden and deaf to touches, so whoever shows it must also call touchOn.
// Clicks arrive at delegateClickedMenuButton because the layer is passed as the delegate. Null
// when the button cannot be created.
MenuButton* WaterLayer::_addButton(const char* frame, int tag) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frame, this);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setVisible(false);
    button->touchOff();
    addChild(button, 0);
    return button;
}

WaterBox* WaterLayer::currentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

// Placing --------------------------------------------------------------------

void WaterLayer::_placeObjects(WaterBox* waterBox) {
    // May be called repeatedly: fish and items whose sprite already has a parent are passed over,
    // so only newcomers are placed. Fish get a fresh random position, while items keep the one
    // they have.
    if (!waterBox) return;
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        if (!fish->getSprite() || fish->getSprite()->getParent()) continue;
        fish->setRandomPosition();
        putFish(fish);
    }
    for (engine::Ref* ref : *waterBox->getItems()) {
        Item* item = static_cast<Item*>(ref);
        if (!item->getSprite() || item->getSprite()->getParent()) continue;
        putItem(item, false);
    }
}

void WaterLayer::putFish(Fish* fish) {
    if (!fish || !fish->getSprite() || !_fishBatchManager) return;
    const Fish::FISH_TYPE type = fish->getFishType();
    const Fish::FISH_RANK rank = fish->getRank();
    const Fish::FISH_KIND_TYPE kind = fish->getKindType();
    engine::SpriteBatchNode* batch = _fishBatchManager->getBatchNode(type, rank, kind);
    // The first fish of a type, rank and kind creates the batch node, and later ones share it. It
    // stays under the object node until removeBatchNodeFish takes it away.
    if (!batch) {
        batch = _fishBatchManager->createBatchNode(type, rank, kind);
        if (batch) {
            batch->setShaderProgram(alphaTest());
            _objectNode->addChild(batch, 1);
        }
    }
    fish->refreshRandomFishVertexZ();
    fish->refreshFishSize();
    if (batch && !fish->getSprite()->getParent()) batch->addChild(fish->getSprite());
    if (fish->getHungryBarNode()) addTo(_hungryNode, static_cast<engine::Node*>(fish->getHungryBarNode()));
    // The gold effect goes into its own batch because it uses another texture than the fish. It
    // starts out hidden.
    if (kind == 1 && fish->getGoldEffect()) {
        fish->getGoldEffect()->setVisible(false);
        addTo(_batchNodeGoldEffect, fish->getGoldEffect());
    }
    fish->startSwimAnimation();
    fish->move();
}

// The higher an item stands, the further back it is drawn: y 30 gives -50. The depth stops at -86,
// reached at y 66, so y 100 also gives -86 and not -120, which would fall behind the night sky at
// -100.
float WaterLayer::itemVertexZ(Item::ITEM_TYPE type, float y) {
    if (type == kNightSkyOverlay) return -100.f;
    const float z = -20.f - y;
    return z < -86.f ? -86.f : z;
}

void WaterLayer::refreshItemVertexZ(Item* item) {
    if (!item || !item->getSprite()) return;
    item->getSprite()->setVertexZ(itemVertexZ(item->getItemType(), item->getSprite()->getPositionY()));
}

// Puts the item's sprite into the batch of its type, creating the batch on first use. With force
// the depth is worked out again from the current y; otherwise only a sprite without an item depth
// yet gets one.
void WaterLayer::putItem(Item* item, bool force) {
    if (!item || !item->getSprite() || !_itemBatchManager) return;
    engine::Sprite* sprite = item->getSprite();
    const Item::ITEM_TYPE type = item->getItemType();
    engine::SpriteBatchNode* batch = _itemBatchManager->getBatchNode(type);
    if (!batch) {
        batch = _itemBatchManager->createBatchNode(type);
        if (batch) {
            batch->setShaderProgram(alphaTest());
            // Items in the RGBA8888 format get z order 2, so their batches draw after the fish and
            // the other items at 1.
            _objectNode->addChild(batch, item->isPicFormatRGBA8888() ? 2 : 1);
        }
    }
    BaseLight* light = dynamic_cast<BaseLight*>(item);
    if (light) {
        // Lamps show only in edit mode; a new one hangs from the top edge.
        sprite->setVisible(false);
        // A depth of exactly 0 is the engine's default and marks a lamp not placed before. This
        // must run ahead of the depth refresh below, which reads the new y and then replaces the
        // 0.
        if (sprite->getVertexZ() == 0.f) sprite->setPositionY(window().height - sprite->boundingBox().size.height);
    }
    // itemVertexZ gives -20 or less for any y from 0 up, so a value above -20 means no depth was
    // set. An item at y 0 has exactly -20 and is left alone.
    if (type != kSnowOverlay && (force || sprite->getVertexZ() > -20.f)) refreshItemVertexZ(item);
    item->reloadFocusVertexZ();
    item->resizeSpriteScale();
    if (batch && !sprite->getParent()) batch->addChild(sprite);
    item->startItemAnimation();
    if (light) {
        _reloadLightSprite(light);
        // The beams live apart from the lamp's sprite, in the batches drawn into the darkness.
        // Taking the lamp's sprite away therefore does not remove them; removeLightItem does that.
        addTo(_beamCutBatch, light->getLightSprite());
        if (light->isColorLight()) addTo(_colorBeamBatch, light->getColorLightSprite());
    }
}

void WaterLayer::_reloadLightSprite(BaseLight* light) {
    if (light) light->placeBeams();
}

void WaterLayer::_reloadLightSprites() {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    // The cast gives null for items that are not lamps, and _reloadLightSprite ignores null.
    for (engine::Ref* ref : *waterBox->getItems()) _reloadLightSprite(dynamic_cast<BaseLight*>(ref));
}

// Batch nodes after a sale ---------------------------------------------------

bool WaterLayer::existFish(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    if (!manager) return false;
    // All aquariums are searched, not just the current one, because they share the batch nodes and
    // sprite frames.
    for (engine::Ref* boxRef : *manager->getWaterboxes()) {
        for (engine::Ref* groupRef : *static_cast<WaterBox*>(boxRef)->getFishGroups()) {
            FishGroup* group = static_cast<FishGroup*>(groupRef);
            if (group->getType() != type || group->getKindType() != kind) continue;
            // A group holds every rank of its species and kind.
            for (engine::Ref* fish : *group->getRowset()) {
                if (static_cast<Fish*>(fish)->getRank() == rank) return true;
            }
            // Ends the search of this aquarium only: its one group for the species and kind had no
            // such rank. The next aquarium is still searched.
            break;
        }
    }
    return false;
}

bool WaterLayer::existItem(Item::ITEM_TYPE type) {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    if (!manager) return false;
    for (engine::Ref* boxRef : *manager->getWaterboxes()) {
        for (engine::Ref* item : *static_cast<WaterBox*>(boxRef)->getItems()) {
            if (static_cast<Item*>(item)->getItemType() == type) return true;
        }
    }
    return false;
}

// Call this after the fish has left its aquarium's lists, or existFish still finds it and nothing
// is freed. The node is detached before the manager forgets it, since it is looked up there, and
// the frames are unloaded last, once the batch is gone.
void WaterLayer::removeBatchNodeFish(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    if (!_fishBatchManager || existFish(type, rank, kind)) return;
    if (engine::SpriteBatchNode* batch = _fishBatchManager->getBatchNode(type, rank, kind)) batch->removeFromParent();
    _fishBatchManager->removeBatchNode(type, rank, kind);
    FishSpriteFrameManager::sharedInstance()->unLoadSpriteFrame(type, rank, kind);
}

// The same rule as for fish: the item must be out of its aquarium's list first, and one item of
// the type in any aquarium keeps the batch and its frames.
void WaterLayer::removeBatchNodeItem(Item::ITEM_TYPE type) {
    if (!_itemBatchManager || existItem(type)) return;
    if (engine::SpriteBatchNode* batch = _itemBatchManager->getBatchNode(type)) batch->removeFromParent();
    _itemBatchManager->removeBatchNode(type);
    ItemSpriteFrameManager::sharedInstance()->unLoadSpriteFrame(type);
}

void WaterLayer::removeLightItem(Item* item) {
    BaseLight* light = dynamic_cast<BaseLight*>(item);
    if (!light) return;
    if (light->getLightSprite()) light->getLightSprite()->removeFromParentAndCleanup(true);
    if (light->isColorLight() && light->getColorLightSprite()) {
        light->getColorLightSprite()->removeFromParentAndCleanup(true);
    }
}

// Every frame and every 5 s ---------------------------------------------------

float WaterLayer::darknessOpacity(unsigned lightLevel) {
    // Level 1 dims by 0.4 and level 2 by 0.7; level 0 and any level above 2 leave the water fully
    // lit.
    if (lightLevel == 1) return 0.4f;
    if (lightLevel == 2) return 0.7f;
    return 0.f;
}

void WaterLayer::step(float) {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    const float opacity = _darknessOn && waterBox ? darknessOpacity(waterBox->getLightDarkLevelTmp()) : 0.f;
    // Redrawing the texture is costly, so it happens only when the opacity changes. The exact
    // comparison of floats works because darknessOpacity returns the same few constants each time.
    if (opacity == _lastDarkOpacity) return;
    _lastDarkOpacity = opacity;
    _drawLight(opacity);
}

// Fills the texture with black at the given opacity, then draws the beams into it between begin
// and end. The cut must come before the colour, or it would also wipe out the tint just added. At
// opacity 0 the texture stays fully transparent and the beams are left out.
void WaterLayer::_drawLight(float opacity) {
    if (!_darkness) return;
    _darkness->beginWithClear(0.f, 0.f, 0.f, opacity);
    if (opacity > 0.f) {
        if (_beamCutBatch) _beamCutBatch->visit();
        if (_colorBeamBatch) _colorBeamBatch->visit();
    }
    _darkness->end();
}

// Draws the darkness once more into whatever target is being rendered, and does nothing while the
// scene is fully lit.
void WaterLayer::lightScreenShot() {
    if (_darkness && _darknessOn && _lastDarkOpacity != 0.f) _darkness->visit();
}

// Gives a new random depth to each fish whose box touches no other fish and no item. A fish
// changing depth while overlapping something would visibly jump in front of it or behind it. Each
// fish is compared with the others, so the cost grows with the square of their number.
void WaterLayer::checkNoContainItem() {
    ++_depthShuffles;
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    engine::Array* fishes = waterBox->getFishes();
    for (engine::Ref* ref : *fishes) {
        Fish* fish = static_cast<Fish*>(ref);
        engine::Sprite* sprite = fish->getSprite();
        if (!sprite) continue;
        bool overlaps = false;
        for (engine::Ref* other : *fishes) {
            // A fish's box always meets itself, so without the first test no fish would ever count
            // as free.
            if (other != ref && boxesOverlap(sprite, static_cast<Fish*>(other)->getSprite())) {
                overlaps = true;
                break;
            }
        }
        for (engine::Ref* item : *waterBox->getItems()) {
            if (overlaps) break;
            overlaps = boxesOverlap(sprite, static_cast<Item*>(item)->getSprite());
        }
        if (!overlaps) fish->refreshRandomFishVertexZ();
    }
}

void WaterLayer::showHeartParticle(engine::ParticleSystem* particle) {
    addTo(_particleBatchNodeHeart, particle);
}

// Switching aquariums --------------------------------------------------------

void WaterLayer::initSwitchWaterBox(WaterBox* waterBox) {
    if (!waterBox) return;
    // Placing comes before drawing because putItem fills the beam batches that _drawLight visits.
    _placeObjects(waterBox);
    // Recording the opacity here keeps step from drawing the same picture again on the next frame.
    // The draw itself is unconditional, since the new aquarium may have the same level but other
    // lamps.
    _lastDarkOpacity = _darknessOn ? darknessOpacity(waterBox->getLightDarkLevelTmp()) : 0.f;
    _drawLight(_lastDarkOpacity);
}

// Clears the per-visit counters and flags and takes the given aquarium off the screen. With null
// the shared batches, the food and the darkness are still emptied.
void WaterLayer::resetSwitchWaterBox(WaterBox* waterBox) {
    _foodGainedExp = false;
    _cleanedSomething = false;
    _startExp = 0;
    _foodSoundCount = 0;
    _successBuyItemEditMode = false;
    if (waterBox) {
        for (engine::Ref* ref : *waterBox->getFishes()) {
            Fish* fish = static_cast<Fish*>(ref);
            if (fish->getHungryBarNode()) {
                static_cast<engine::Node*>(fish->getHungryBarNode())->removeFromParentAndCleanup(true);
            }
            fish->removeFishSprite();
        }
        for (engine::Ref* ref : *waterBox->getItems()) {
            // Only the link to the batch is cut; the item keeps its sprite. Being without a parent
            // is what lets _placeObjects put it back later.
            if (engine::Sprite* sprite = static_cast<Item*>(ref)->getSprite()) sprite->removeFromParentAndCleanup(true);
        }
    }
    emptyBatch(_beamCutBatch, true);
    emptyBatch(_colorBeamBatch, true);
    if (_darkness) _darkness->clear(0.f, 0.f, 0.f, 0.f);
    if (_endButton) _endButton->setVisible(false);
    emptyBatch(_batchNodeDropitem, true);
    emptyFood();
    emptyBatch(_batchNodeCleaning, true);
    emptyBatch(_particleBatchNodeMoss, false);
    emptyBatch(_batchNodeGoldEffect, false);
}

void WaterLayer::setWaterBoxs() {
    _placeObjects(WaterLayer::currentWaterBox());
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    if (!manager || manager->isFriendVersion()) return;
    // Places on the board are numbered without gaps, whatever ids are missing. With aquariums 1, 3
    // and 4 the calls are (1, 1), (2, 3) and (3, 4), because the index rises only when one is
    // found.
    int index = 0;
    for (int id = 1; id <= 9; ++id) {
        if (manager->getWaterBox(id)) setWaterBox(++index, id);
    }
}

void WaterLayer::reload() {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    for (engine::Ref* ref : *waterBox->getFishes()) {
        Fish* fish = static_cast<Fish*>(ref);
        if (fish->getNotControl()) continue;
        fish->setRandomPosition();
        fish->move();
    }
    for (engine::Ref* ref : *waterBox->getItems()) {
        Item* item = static_cast<Item*>(ref);
        engine::Sprite* sprite = item->getSprite();
        // Only items not on screen are put in, so those already placed keep their depth. The
        // forced call works out the depth again from the item's present y.
        if (sprite && !sprite->isRunning() && !sprite->getParent()) putItem(item, true);
    }
    growMoss();
}

// The picture's name is built from the level, so level 2 shows btn_light_2.png. If no such frame
// is loaded the button keeps its present picture.
void WaterLayer::reloadLight() {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!_lightButton || !waterBox) return;
    char frame[32];
    std::snprintf(frame, sizeof frame, "btn_light_%u.png", waterBox->getLightDarkLevelTmp());
    if (engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) {
        _lightButton->setDisplayFrame(picture);
    }
}

void WaterLayer::reloadBox() {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!_boxButton || !waterBox) return;
    const char* frame = waterBox->getBoxFlagTmp() ? "btn_inventory_on.png" : "btn_inventory_off.png";
    if (engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) {
        _boxButton->setDisplayFrame(picture);
    }
}

// Acts on the lamp bodies only, which putItem hides; their beams sit in other batches and are not
// touched.
void WaterLayer::switchLightItemVisible(bool visible) {
    WaterBox* waterBox = WaterLayer::currentWaterBox();
    if (!waterBox) return;
    for (engine::Ref* ref : *waterBox->getItems()) {
        BaseLight* light = dynamic_cast<BaseLight*>(ref);
        if (light && light->getSprite()) light->getSprite()->setVisible(visible);
    }
}

void WaterLayer::switchMossVisible(bool on) {
    if (_batchNodeCleaning) _batchNodeCleaning->setVisible(on);
    if (_particleBatchNodeMoss) _particleBatchNodeMoss->setVisible(on);
}

void WaterLayer::switchDropItemVisible(bool on) {
    if (_batchNodeDropitem) _batchNodeDropitem->setVisible(on);
}

// The end button -------------------------------------------------------------

engine::Rect WaterLayer::getFoodAndCleanModeEndButtonRect() {
    return _endButton ? _endButton->boundingBox() : engine::Rect();
}

// Stops touches but leaves the button visible, and keyBackClickedForLayer goes by visibility
// alone.
void WaterLayer::lockFoodAndCleanModeEndButtonRect() {
    if (_endButton) _endButton->touchOff();
}

void WaterLayer::unlockFoodAndCleanModeEndButtonRect() {
    if (_endButton) _endButton->touchOn();
}

void WaterLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button) return;
    if (button != _endButton) {
        _clickedEditButton(button);
        return;
    }
    if (button->getTag() == kFoodEndTag) {
        _clickedFoodEnd();
    } else if (button->getTag() == kCleaningEndTag) {
        _clickedCleaningEnd();
    }
}

// During a switch the key is swallowed so that no mode can end halfway through it. Otherwise it
// acts as a click on the visible end button or, failing that, the close button; false means the
// layer had no use for it.
bool WaterLayer::keyBackClickedForLayer() {
    if (_switching) return true;
    if (_endButton && _endButton->isVisible()) {
        delegateClickedMenuButton(_endButton);
        return true;
    }
    if (_closeButton && _closeButton->isVisible()) {
        delegateClickedMenuButton(_closeButton);
        return true;
    }
    return false;
}

void WaterLayer::_showFloatingMark(const char* frame, const engine::Vec2& point) {
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(frame);
    if (!mark || !_batchNodeExperience) return;
    mark->setPosition(point.x, point.y + WindowUtility::resizeY(8));
    _batchNodeExperience->addChild(mark);
    // The mark rises and fades over the same 1.2 seconds, then removes itself; without that last
    // step invisible marks would pile up in the batch.
    mark->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kMarkSeconds, engine::Vec2(0.f, WindowUtility::resizeY(20))),
                              engine::FadeOut::create(kMarkSeconds)),
        engine::RemoveSelf::create()));
}

void WaterLayer::showGetExperience(int amount, const engine::Vec2& point) {
    const char* frame = amount == 1 ? "ex_star.png" : amount == 10 ? "ex_star10.png" : amount == 100 ? "ex_star100.png"
                                                                                                    : nullptr;
    // Only amounts of 1, 10 and 100 have a picture. Any other amount shows nothing and does not
    // reach the delegate either.
    if (!frame) return;
    _showFloatingMark(frame, point);
    if (_delegate) _delegate->delegate_getExp();
}

void WaterLayer::showGetDiamond(int amount, const engine::Vec2& point) {
    if (amount == 1) _showFloatingMark("ex_diamond.png", point);
}

// The reply's contents are not read; the reported score is the total held by the local player.
void WaterLayer::responsed_updateTotalExp(JsonMap) {
    GameCore* core = GameCore::sharedGameCore();
    core->event();
    dovunative::NativeCodeLauncher::reportScore(core->getPlayer()->getTotalExperience());
}

void WaterLayer::_closeFoodCleanOffline(engine::Ref* request) {
    if (Server* server = Server::sharedServer()) server->_observeReboot(request);
}

void WaterLayer::_closeFoodCleanTimeout(engine::Ref*) {}
