/*
 * Builds the player's own aquarium screen and passes events between its layers. The constructor
 * creates and stacks the layers, and onEnterTransitionDidFinish starts the timers, queued helps
 * and leftover work once the scene is on screen. WindowMode is the shared state that says which
 * panel has the screen: opening a panel locks the aquarium's controls and sets the mode, the
 * opened callback hides what lies beneath, and closing undoes both. The back key is sent by the
 * same mode. Screenshots and aquarium thumbnails are drawn from sorted copies of the visible
 * sprites.
 */
#include "scene/SelfGameScene.h"

#include <algorithm>

#include "Util/BackgroundLayer.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/PNRecordIO.h"
#include "Util/Sound.h"
#include "Util/TouchLayer.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "item/Item.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "fish/FishSpriteFrameManager.h"
#include "model/AtlasManager.h"
#include "model/DropItemHolder.h"
#include "model/EventManager.h"
#include "model/GameCore.h"
#include "model/VisitRow.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/SelfMenuLayer.h"
#include "scene/WindowMode.h"

namespace {

// Loaded in this order, each group in its pixel format.
const char* const kSheets4444[] = {
    "sheet_experience",     "sheet_fish_detail",      "sheet_fish_icon",        "sheet_fish_icon_2",    "sheet_fish_icon_g",
    "sheet_fish_name",      "sheet_fish_name_g",      "sheet_food",           "sheet_image_4444_01",
    "sheet_image_4444_02",  "sheet_light",            "sheet_fish_shop_icon", "sheet_fish_shop_icon_2", "sheet_fish_shop_icon_g",
    "sheet_fish_shop_name", "sheet_fish_shop_name_g", "sheet_item_shop_icon", "sheet_item_shop_name",
    "sheet_dropitem",       "sheet_waterbox",         "sheet_event_icon",     "sheet_event",
};
const char* const kSheets8888[] = {"sheet_cleaning", "sheet_image_8888_01", "sheet_fish_gold_effect",
                                   "sheet_light_type"};

// Names of PNRecordIO records. Apart from the boot count they serve as flags, read as 0 while a
// help has not been shown and written as 1 afterwards, so a renamed record would bring its help
// back.
constexpr char kBootCount[] = "boot_count";
constexpr char kWaterBoxAdd1[] = "waterbox_add_1";
constexpr char kWaterBoxAdd2[] = "waterbox_add_2";
constexpr char kLightAdd1[] = "light_add_1";
constexpr char kLightAdd2[] = "light_add_2";
constexpr char kBoxAdd1[] = "box_add_1";
constexpr char kBoxAdd2[] = "box_add_2";
constexpr char kDropItemHelp[] = "dropitem_help";
constexpr char kFavoriteRankingPage[] = "favorite_ranking_page";
constexpr char kGoldFish[] = "gold_fish";

// Each name stands for a pair of files: "sheet_food" loads sheet_food.plist with the frames and
// sheet_food.png with the texture.
void loadSheets(const char* const* names, std::size_t count) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = names[i];
        frames->addSpriteFramesWithFile(name + ".plist", name + ".png");
    }
}

}  // namespace

// The layer is registered with GameCore after its constructor but before init, so init can already
// reach it there. It is autoreleased only after init succeeds; on failure it is deleted directly,
// and the destructor takes the registration back.
engine::Scene* SelfGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    SelfGameScene* layer = new SelfGameScene();
    GameCore::sharedGameCore()->setSelfGameScene(layer);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

// The default pixel format is a global setting that applies to textures loaded after it, so it
// must be set before each group. RGBA4444 takes 16 bits a pixel and RGBA8888 takes 32: a 1024 x
// 1024 sheet needs 2 MiB in the first and 4 MiB in the second. RGBA8888 stays the default
// afterwards.
void SelfGameScene::loadSpriteFrameCache() {
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    loadSheets(kSheets4444, sizeof kSheets4444 / sizeof kSheets4444[0]);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    loadSheets(kSheets8888, sizeof kSheets8888 / sizeof kSheets8888[0]);
    FishSpriteFrameManager::sharedInstance();
}

// A layer that could not be created is left out and the rest of the screen still comes up. This is
// why the layer pointers are tested before use throughout the class.
void SelfGameScene::_add(engine::Node* layer, int z) {
    if (layer) addChild(layer, z);
}

// Creates the layers first and adds them afterwards, because the order on screen differs from the
// order of creation. WindowMode is no node: it is made with new, and this scene's reference is
// given up in the destructor.
SelfGameScene::SelfGameScene() {
    _windowMode = new WindowMode(this);
    _backgroundLayer = BackgroundLayer::create(this);
    _waterLayer = WaterLayer::create(this);
    _statusLayer = StatusLayer::create(this);
    _fishDetailLayer = FishDetailLayer::create(this);
    _itemEditLayer = ItemEditLayer::create(this);
    _fishEditLayer = FishEditLayer::create(this);
    _menuLayer = SelfMenuLayer::create(this);
    _touchLayer = TouchLayer::create(this);
    _shopLayer = ShopLayer::create(this);
    _purchaseLayer = PurchaseLayer::create(this);
    _challengeLayer = ChallengeLayer::create(this);
    _friendLayer = FriendLayer::create(this);
    _settingLayer = SettingLayer::create(this);
    _infoLayer = InfoLayer::create(this);
    _favoriteLayer = FavoriteLayer::create(this);
    _cameraLayer = CameraLayer::create(this);
    _levelUpLayer = LevelUpLayer::create(this);
    _networkLayer = NetworkLayer::create(this);
    _messageLayer = MessageLayer::create(this);
    _pushLayer = PushLayer::create(this);
    _challengeMessageLayer = ChallengeMessageLayer::create(this);
    _favoriteRankInLayer = FavoriteRankInLayer::create(this);
    _dailyMessageLayer = DailyMessageLayer::create(this);
    _loginBonusLayer = LoginBonusLayer::create(this);
    _pickupEventLayer = PickupEventLayer::create(this);
    _infoEventLayer = InfoEventLayer::create(this);
    _waterBoxLayer = WaterBoxLayer::create(this);
    _fishSellListLayer = FishSellListLayer::create(this);
    _onePointHelpLayer = OnePointHelpLayer::create(this);
    _shopBoardLayer = ShopBoardLayer::create(this);

    // Later children are drawn over earlier ones.
    engine::Node* const bottom[] = {
        _backgroundLayer, _waterLayer,    _statusLayer,         _itemEditLayer,         _fishEditLayer,
        _menuLayer,       _waterBoxLayer, _cameraLayer,         _fishDetailLayer,       _fishSellListLayer,
        _touchLayer,      _shopLayer,     _challengeLayer,      _friendLayer,           _purchaseLayer,
        _settingLayer,    _infoLayer,     _favoriteLayer,       _levelUpLayer,          _shopBoardLayer,
        _challengeMessageLayer, _favoriteRankInLayer, _dailyMessageLayer,
    };
    // With equal z the order of adding decides what lies on top. The purchase layer comes after
    // the shop, challenge and friend layers in the list, so it covers the panels it can be opened
    // from.
    for (engine::Node* layer : bottom) _add(layer, 0);

    GameCore* core = GameCore::sharedGameCore();
    // The aquariums get their water layer before growMoss and dropItem run below. One bought later
    // gets it in delegate_successBuyWaterBox.
    if (WaterBoxManager* manager = core->getWaterBoxManager_I()) {
        for (engine::Ref* waterBox : *manager->getWaterboxes()) static_cast<WaterBox*>(waterBox)->setWaterLayer(_waterLayer);
    }
    core->setMyStatusLayer(_statusLayer);

    const bool tutorialDone = core->haveFinishedTutorial();
    if (!tutorialDone) {
        // During the tutorial the login bonus board lies under the dialog.
        _add(_loginBonusLayer, 2);
        _tutorialLayer = TutorialLayer::create(this);
        _add(_tutorialLayer, 2);
    }
    _add(_messageLayer, 2);
    _add(_pushLayer, 2);
    _add(_onePointHelpLayer, 2);
    // After the tutorial the login bonus goes above the messages and helps at 2, level with the
    // two event layers. Being added first, it lies beneath those two.
    if (tutorialDone) _add(_loginBonusLayer, 3);
    _add(_pickupEventLayer, 3);
    _add(_infoEventLayer, 3);
    // The highest z of all, so the network layer covers every dialog and board while it is shown.
    _add(_networkLayer, 4);

    if (_waterLayer) {
        _waterLayer->growMoss();
        _waterLayer->dropItem();
    }
    // Kept hidden until onEnterTransitionDidFinish shows it; during the tutorial that method
    // returns earlier and the camera stays hidden.
    if (_cameraLayer) _cameraLayer->hidden();
    core->reloadInfoBadge();
    // Both layers are filled with the aquariums before the current one is marked in them.
    if (_waterBoxLayer) _waterBoxLayer->setWaterBoxs();
    if (_waterLayer) _waterLayer->setWaterBoxs();
    if (_waterBoxLayer) _waterBoxLayer->markCurrentWaterBox();
    if (_waterLayer) _waterLayer->markCurrentWaterBox();
}

// The GameCore may already be gone when the scene is torn down, so an existing one is asked for
// and tested.
SelfGameScene::~SelfGameScene() {
    if (GameCore* core = GameCore::existingGameCore()) core->clearSelfGameScene(this);
    if (_windowMode) _windowMode->release();
    _windowMode = nullptr;
}

// Can run several times for one scene, for instance on the return from a visit. _enteredOnce keeps
// the launch count to the first time, while the timers, helps and leftover work are handled on
// each entry. In the tutorial it stops early: no timers, no helps and no back key are started
// here.
void SelfGameScene::onEnterTransitionDidFinish() {
    GameScene::onEnterTransitionDidFinish();
    GameCore* core = GameCore::sharedGameCore();
    if (!core->haveFinishedTutorial()) {
        dovunative::NativeCodeLauncher::releaseMemory();
        // Set here too, so a later entry of this same scene does not count a launch that began
        // with the tutorial.
        _enteredOnce = true;
        _returnFriend = false;
        if (_tutorialLayer) _tutorialLayer->start();
        return;
    }
    if (!_enteredOnce) {
        _enteredOnce = true;
        // The stored count is that of the launches before this one: a record of 4 makes this boot
        // 5, and 5 is written back. On the one launch that equals kAppsAlertBoot the alert takes
        // the place of the notifier.
        const int boot = PNRecordIO::maxRecord(kBootCount) + 1;
        if (boot == kAppsAlertBoot) {
            dovunative::NativeCodeLauncher::showPelnaAppsAlert();
        } else {
            dovunative::NativeCodeLauncher::showAppNotifier();
        }
        PNRecordIO::write(kBootCount, boot);
    }
    schedule(schedule_sel(SelfGameScene::_scheduleCheckPairFish), kPairCheckSeconds);
    _start_schedule_reloadFishHungryPercent();
    _start_schedule_reloadFishGrowSize();
    // The return from a friend skips the event check once. The flag is cleared right after, so the
    // next entry checks again unless it is set anew.
    if (!_returnFriend) core->event();
    _returnFriend = false;
    if (_cameraLayer) _cameraLayer->show(true);
    WaterBox* waterBox = _currentWaterBox();
    if (waterBox) waterBox->formationCheck();
    // A receipt still on hand from an earlier purchase is taken up again here.
    if (core->existOldReceipt()) delegate_restartBuy();
    _followBubbleSound();
    if (core->getEnableTwitterBonus() && _cameraLayer) _cameraLayer->showTwitterBonusBoard();
    // Level-up data kept from earlier is shown now that the board can appear. An empty map is
    // stored afterwards, so the same level-up is not shown again on the next entry.
    const JsonMap kept = core->getOverLevel99Data();
    if (!kept.empty()) {
        if (_levelUpLayer) _levelUpLayer->showLevelUpBoard(kept);
        if (_windowMode) _windowMode->levelupMode();
        core->setOverLevel99Data(JsonMap());
    }
    // These calls only queue helps that are due; the single show below then starts the queue.
    _showHintWaterBox1();
    _showDropItemHint();
    _showHintLight1();
    _showHintBox1();
    if (_onePointHelpLayer) _onePointHelpLayer->show();
    // A thumbnail asked for earlier is taken now, with the aquarium on screen. Clearing the flag
    // keeps it from being taken again on every entry.
    if (waterBox && waterBox->getReservedCap()) {
        core->capCurrentWaterBox();
        waterBox->setReservedCap(false);
    }
    // Comes last, so the back key does nothing until the entry work is done.
    setKeypadEnabled(true);
}

// The base class runs first, then the current aquarium gets its chase step for this frame. The
// other aquariums are not moved.
void SelfGameScene::update(float dt) {
    GameScene::update(dt);
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->chase();
}

void SelfGameScene::buyCancel() {
    if (_networkLayer) _networkLayer->end();
}

// Called every kPairCheckSeconds by the timer started on entry, and looks at the current aquarium
// alone.
void SelfGameScene::_scheduleCheckPairFish(float) {
    if (WaterBox* waterBox = _currentWaterBox()) waterBox->checkPairFish();
}

// Help pictures ----------------------------------------------------------------

void SelfGameScene::_queueHelpOnce(const char* record, int type) {
    // Without a help layer the record is left alone, so the help stays due. Otherwise it is
    // written when the help is queued: the first call finds 0, writes 1 and queues, and a second
    // call finds 1 and returns. The caller, or a later _showHelp, has to show the queue.
    if (!_onePointHelpLayer || PNRecordIO::maxRecord(record) != 0) return;
    PNRecordIO::write(record, 1);
    _onePointHelpLayer->generate(type);
}

void SelfGameScene::_showHintWaterBox1() { _queueHelpOnce(kWaterBoxAdd1, OnePointHelpLayer::OnePointHelpTypeAddWaterBox1); }

void SelfGameScene::_showHintWaterBox2() { _queueHelpOnce(kWaterBoxAdd2, OnePointHelpLayer::OnePointHelpTypeAddWaterBox2); }

void SelfGameScene::_showHintLight1() { _queueHelpOnce(kLightAdd1, OnePointHelpLayer::OnePointHelpTypeAddLight1); }

void SelfGameScene::_showHintLight2() { _queueHelpOnce(kLightAdd2, OnePointHelpLayer::OnePointHelpTypeAddLight2); }

void SelfGameScene::_showHintBox1() { _queueHelpOnce(kBoxAdd1, OnePointHelpLayer::OnePointHelpTypeAddBox1); }

// Shows at once, since this request comes from outside the entry sequence. A help queued earlier
// by another call can come up here too, even when the box help itself has already been seen.
void SelfGameScene::delegate_showBoxHelp() {
    _queueHelpOnce(kBoxAdd2, OnePointHelpLayer::OnePointHelpTypeAddBox2);
    if (_onePointHelpLayer) _onePointHelpLayer->show();
}

// Unlike the other helps this one does not write its record when queued. The record is written in
// delegate_EnableShowHelpTypeDropItem, once the help may really appear, so until then it is queued
// again on each entry.
void SelfGameScene::_showDropItemHint() {
    if (!_onePointHelpLayer) return;
    if (!GameCore::sharedGameCore()->haveFinishedDropItemHelp() || PNRecordIO::maxRecord(kDropItemHelp) != 0) return;
    _onePointHelpLayer->generate(OnePointHelpLayer::OnePointHelpTypeDropItem);
}

bool SelfGameScene::_noEventShowing() { return !GameCore::sharedGameCore()->getEventManager()->isEventing(); }

// More than a question: a yes also writes the record that ends this help, so it should be asked
// only when the help is about to appear. It needs the home aquarium with at least one dropped
// item, no running event, no open camera board, and the normal or cleaning mode.
bool SelfGameScene::delegate_EnableShowHelpTypeDropItem() {
    GameCore* core = GameCore::sharedGameCore();
    WaterBox* waterBox = _currentWaterBox();
    const bool may = core->isHome() && waterBox && waterBox->getDropItemHolder()->getItems()->count() > 0 &&
                     _noEventShowing() && !(_cameraLayer && _cameraLayer->isBoardVisible()) && _windowMode &&
                     (_windowMode->isNormalMode() || _windowMode->isCleaningMode());
    if (may) PNRecordIO::write(kDropItemHelp, 1);
    return may;
}

void SelfGameScene::_adOn() {
    dovunative::NativeCodeAD::displayADynamic(true);
    dovunative::NativeCodeAD::displayDovucon();
}

// The advertisements return only if the shop is still the current mode when its help closes. The
// delegate methods after this one test their own pages in the same way.
void SelfGameScene::delegate_closedShopLimitItemHelp() {
    if (_windowMode && _windowMode->isShopMode()) _adOn();
}

void SelfGameScene::delegate_showAD_FavoriteRankingPage() {
    if (_windowMode && _windowMode->isFavoriteMode()) _adOn();
}

void SelfGameScene::delegate_showAD_DailyMission() {
    if (_windowMode && _windowMode->isADynamicShowPage()) _adOn();
}


void SelfGameScene::delegate_showAD_GoldFish() {
    if (_windowMode && _windowMode->isADynamicShowPage()) _adOn();
}

// Does for a new aquarium what the constructor did for the existing ones, and tells both layers
// about it. A null box changes nothing.
void SelfGameScene::delegate_successBuyWaterBox(WaterBox* box) {
    if (!box) return;
    box->setWaterLayer(_waterLayer);
    // Queued but not shown here; the help appears with the next _showHelp, for example when a
    // panel closes through _closedPanel.
    if (box->getWaterBoxId() == 2) _showHintWaterBox2();
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    const int count = manager ? manager->count() : 0;
    if (_waterBoxLayer) {
        _waterBoxLayer->setWaterBox(count, box->getWaterBoxId());
        _waterBoxLayer->setBuyWaterBox();
    }
    if (_waterLayer) _waterLayer->setWaterBox(count, box->getWaterBoxId());
}

namespace {

// Items drawn over the whole height of the aquarium.
bool fullHeightOverlay(Item::ITEM_TYPE type) { return type == 208 || type == 246; }
// Must match the y scale the aquarium itself gives these overlays: delegate_generateScreenShot
// finds them by comparing for exactly this value.
constexpr float kOverlayScaleY = 2.4f;

// A copy of the sprite at its world place, or null when it shows no frame.
engine::Sprite* copyOf(engine::Sprite* source) {
    // A sprite without a frame gives no copy, and callers skip it.
    engine::SpriteFrame* frame = source->displayFrame();
    engine::Sprite* copy = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!copy) return nullptr;
    copy->setAnchorPoint(source->getAnchorPoint());
    engine::Node* parent = source->getParent();
    // The copies hang on a fresh layer without the original's parents, so the position is
    // converted to world space. Rotation and scale are the sprite's own; those of its parents are
    // not worked in.
    copy->setPosition(parent ? parent->convertToWorldSpace(source->getPosition()) : source->getPosition());
    copy->setRotation(source->getRotation());
    copy->setFlipX(source->isFlipX());
    copy->setOpacity(source->getOpacity());
    // Copies one scale for both directions. Where height and width differ, as with the overlays,
    // the caller sets the scale afterwards.
    copy->setScale(source->getScale());
    return copy;
}

// Nearest last; equal depths keep the order the tree was walked in.
void sortByDepth(std::vector<engine::Sprite*>* list) {
    // A stable sort is needed because many sprites can share a depth. For depths 5, 1, 5 the
    // result is the 1, then the first 5, then the second, and the copies are added and so drawn in
    // that order.
    std::stable_sort(list->begin(), list->end(),
                     [](engine::Sprite* a, engine::Sprite* b) { return a->getVertexZ() < b->getVertexZ(); });
}

// Cuts off fractions, so that the sizes derived from it agree with the whole pixels a render
// texture is made of: a width of 640.5 becomes 640.
engine::Size windowPixels() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Size(static_cast<float>(static_cast<int>(window.width)),
                        static_cast<float>(static_cast<int>(window.height)));
}

}  // namespace

// Appends the sprites below a node to the list, children before the node itself. A hidden node or
// a render texture drops its whole branch. Since the list is only added to, several branches can
// be gathered before one common sort.
void SelfGameScene::_sortNode(engine::Node* node, std::vector<engine::Sprite*>& list) {
    if (!node || !node->isVisible() || dynamic_cast<engine::RenderTexture*>(node)) return;
    // The moss and cleaning marks stay out of every picture.
    if (_waterLayer && node == _waterLayer->getBatchNodeCleaning()) return;
    if (engine::Array* children = node->getChildren()) {
        for (engine::Ref* child : *children) _sortNode(static_cast<engine::Node*>(child), list);
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    // A batch node is a container: its children were collected above, but it is no picture itself.
    if (!sprite || dynamic_cast<engine::SpriteBatchNode*>(node)) return;
    list.push_back(sprite);
}

// Draws a picture of the whole window from background and water layer, mixed by depth. Copies are
// drawn, so the real sprites keep their parents and order. Returns null when the render texture
// cannot be made.
engine::RenderTexture* SelfGameScene::delegate_generateScreenShot() {
    const engine::Size window = windowPixels();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!picture) return nullptr;
    picture->setPosition(window.width / 2, window.height / 2);
    std::vector<engine::Sprite*> list;
    _sortNode(_backgroundLayer, list);
    _sortNode(_waterLayer, list);
    sortByDepth(&list);
    engine::Layer* copies = engine::Layer::create();
    for (engine::Sprite* source : list) {
        engine::Sprite* copy = copyOf(source);
        if (!copy) continue;
        // copyOf has set one scale for both directions, so the greater height of an overlay has to
        // be put back here.
        if (source->getScaleY() == kOverlayScaleY) copy->setScaleY(kOverlayScaleY);
        copies->addChild(copy);
    }
    picture->beginWithClear(0.f, 0.f, 0.f, 0.f, 1.f);
    copies->visit();
    // Drawn between begin and end so that the light lands in the picture, and after the copies so
    // that it lies over them.
    if (_waterLayer) _waterLayer->lightScreenShot();
    picture->end();
    return picture;
}

// Saves a half-size thumbnail of the current aquarium under the given name. Unlike the screenshot
// it does not walk the whole water layer but takes the background, the sand surface and the
// aquarium's items. A window of 640 x 960 gives a picture of 320 x 480.
void SelfGameScene::_capWaterBox(const std::string& name) {
    const engine::Size window = windowPixels();
    engine::RenderTexture* picture = engine::RenderTexture::create(static_cast<int>(window.width) / 2,
                                                                   static_cast<int>(window.height) / 2);
    WaterBox* waterBox = _currentWaterBox();
    if (!picture || !waterBox) return;
    std::vector<engine::Sprite*> list;
    _sortNode(_backgroundLayer, list);
    if (_waterLayer) _sortNode(_waterLayer->getSandSurface(), list);
    engine::Sprite* overlay = nullptr;
    for (engine::Ref* ref : *waterBox->getItems()) {
        auto* item = static_cast<Item*>(ref);
        engine::Sprite* sprite = item->getSprite();
        if (!sprite) continue;
        const Item::ITEM_TYPE type = item->getItemType();
        if (fullHeightOverlay(type)) {
            // Held back from the depth sort, so that it can be added last and cover everything
            // else.
            overlay = sprite;
        } else if (Item::isSpotLight(type) || Item::isLargeLight(type)) {
            // Lights hidden in the aquarium still show in the thumbnail.
            const bool visible = sprite->isVisible();
            sprite->setVisible(true);
            _sortNode(sprite, list);
            // Put back at once, so the light is never seen in the aquarium itself; it was switched
            // on because _sortNode passes over hidden nodes.
            sprite->setVisible(visible);
        } else {
            _sortNode(sprite, list);
        }
    }
    sortByDepth(&list);
    engine::Layer* copies = engine::Layer::create();
    for (engine::Sprite* source : list) {
        if (engine::Sprite* copy = copyOf(source)) copies->addChild(copy);
    }
    if (engine::Sprite* copy = overlay ? copyOf(overlay) : nullptr) {
        copy->setScaleX(1.f);
        copy->setScaleY(kOverlayScaleY);
        copies->addChild(copy);
    }
    // A layer normally scales around its middle. With the anchor at the lower left corner every
    // coordinate is simply halved, so a sprite at (400, 600) lands at (200, 300); around the
    // middle of a 640 x 960 layer it would land at (360, 540), outside the half-size picture.
    copies->ignoreAnchorPointForPosition(false);
    copies->setAnchorPoint(engine::Vec2(0.f, 0.f));
    copies->setPosition(0.f, 0.f);
    copies->setScale(0.5f);
    picture->beginWithClear(0.f, 0.f, 0.f, 0.f, 1.f);
    copies->visit();
    picture->end();
    // Saved only after end, when the drawing into the texture is complete.
    picture->saveToFile(name);
}

void SelfGameScene::delegate_reloadCap(int waterBoxId) {
    if (_waterBoxLayer) _waterBoxLayer->reloadWaterBoxCap(waterBoxId);
    if (_waterLayer) _waterLayer->reloadWaterBoxCap(waterBoxId);
}

// Screen routing ---------------------------------------------------------------

void SelfGameScene::_adOff() {
    dovunative::NativeCodeAD::displayADynamic(false);
    dovunative::NativeCodeAD::nonDisplayDovucon();
}

// Locks the controls around the aquarium but not the touch layer, which _switchSubLayer handles.
// _openPurchase needs this part alone.
void SelfGameScene::_lockHeadsUp() {
    if (_menuLayer) _menuLayer->lock();
    if (_statusLayer) _statusLayer->lock();
    if (_waterBoxLayer) _waterBoxLayer->lock();
}

// Takes touches away from the aquarium and its controls before a panel opens. _resetNormalSetting
// is the counterpart; a path that closes a panel without it leaves the screen locked.
void SelfGameScene::_switchSubLayer() {
    if (_touchLayer) _touchLayer->touchOff();
    _lockHeadsUp();
}

// Returns to the normal mode and undoes _switchSubLayer layer by layer.
void SelfGameScene::_resetNormalSetting() {
    if (_windowMode) _windowMode->normalMode();
    if (_touchLayer) _touchLayer->touchOn();
    if (_menuLayer) _menuLayer->unlock();
    if (_statusLayer) _statusLayer->unlock();
    if (_waterBoxLayer) _waterBoxLayer->unlock();
}

// Hides the layers that a full-screen panel covers. The camera button is not among them and has
// its own show and hide calls.
void SelfGameScene::_setCovered(bool covered) {
    engine::Node* const under[] = {_backgroundLayer, _waterLayer, _statusLayer, _menuLayer};
    for (engine::Node* layer : under) {
        if (layer) layer->setVisible(!covered);
    }
}

void SelfGameScene::_cover() { _setCovered(true); }

void SelfGameScene::_uncover() { _setCovered(false); }

void SelfGameScene::_showHelp() {
    if (_onePointHelpLayer) _onePointHelpLayer->show();
}

void SelfGameScene::_showCameraButton() {
    if (_cameraLayer) _cameraLayer->show(false);
}

void SelfGameScene::_hideCameraButton() {
    if (_cameraLayer) _cameraLayer->hidden();
}

// Counts as open whenever the menu is not reported closed; a missing menu layer counts as closed.
bool SelfGameScene::_menuOpen() const { return _menuLayer && !_menuLayer->isClose(); }

// Shared by the first opening of a panel and the return to it from the purchase screen, so it does
// not call the panel's own open. A mode not listed here gets the lock but no change of mode.
void SelfGameScene::_beginPanel(int mode) {
    _switchSubLayer();
    if (!_windowMode) return;
    switch (mode) {
        case WindowMode::MODE_SHOP: _windowMode->shopMode(); break;
        case WindowMode::MODE_CHALLENGE: _windowMode->challengeMode(); break;
        case WindowMode::MODE_FRIEND: _windowMode->friendMode(); break;
        case WindowMode::MODE_SETTING: _windowMode->settingMode(); break;
        default: break;
    }
}

// Covers first and then closes the menu without animation, as it is hidden by now.
void SelfGameScene::_openedSidePanel() {
    _cover();
    if (_menuLayer) _menuLayer->closeNoAnimation();
}

// Controls are unlocked before a waiting help is shown. With unlessMenuOpen set, an open menu
// keeps the camera button hidden; delegate_endedCloseMenuBoard brings it back once that menu
// closes.
void SelfGameScene::_closedPanel(bool unlessMenuOpen) {
    _resetNormalSetting();
    _showHelp();
    if (!unlessMenuOpen || !_menuOpen()) _showCameraButton();
}

void SelfGameScene::delegate_clickedShopButton() {
    _beginPanel(WindowMode::MODE_SHOP);
    if (_shopLayer) _shopLayer->open();
    // The count board's pictures come from the sheets the shop has just loaded.
    if (_shopBoardLayer) _shopBoardLayer->generate();
    stepTutorial();
}

void SelfGameScene::delegate_clickedChallengeButton() {
    _beginPanel(WindowMode::MODE_CHALLENGE);
    if (_challengeLayer) _challengeLayer->open();
}

void SelfGameScene::delegate_clickedFriendButton() {
    _beginPanel(WindowMode::MODE_FRIEND);
    if (_friendLayer) _friendLayer->open();
}

void SelfGameScene::delegate_clickedSettingButton() {
    _beginPanel(WindowMode::MODE_SETTING);
    if (_settingLayer) _settingLayer->open();
}

// The camera button gives way as soon as the menu starts to open. Panels started from the menu
// therefore find it hidden already, and _beginPanel need not hide it.
void SelfGameScene::delegate_beganOpenMenuBoard() {
    _hideCameraButton();
    _showHelp();
    stepTutorial();
}

void SelfGameScene::delegate_endedCloseMenuBoard() { _showCameraButton(); }

void SelfGameScene::delegate_clickedFoodModeCancelButton() {
    GameScene::delegate_clickedFoodModeCancelButton();
    _showHelp();
    _showCameraButton();
    stepTutorial();
}

void SelfGameScene::delegate_clickedCleaningModeCancelButton() {
    GameScene::delegate_clickedCleaningModeCancelButton();
    _showCameraButton();
    stepTutorial();
}

void SelfGameScene::delegate_clickedBoxButton() {
    if (_waterBoxLayer) _waterBoxLayer->changeVisibleBox();
}

// The info mode is not one that _beginPanel knows, so lock, camera button and mode are handled
// here one by one. delegate_clickedFavoriteButton does the same.
void SelfGameScene::delegate_clickedMailBoxButton() {
    _switchSubLayer();
    _hideCameraButton();
    if (_windowMode) _windowMode->infoMode();
    if (_infoLayer) _infoLayer->open();
    stepTutorial();
}

void SelfGameScene::delegate_clickedFavoriteButton() {
    _switchSubLayer();
    _hideCameraButton();
    if (_windowMode) _windowMode->favoriteMode();
    if (_favoriteLayer) _favoriteLayer->open();
}

void SelfGameScene::delegate_openedShopLayer() {
    if (_menuLayer) _menuLayer->closeNoAnimation();
    _cover();
    stepTutorial();
}

// Only queues the help, once in all; it comes up with the next call that shows the queue.
void SelfGameScene::delegate_switchGoldFishTab() {
    _queueHelpOnce(kGoldFish, OnePointHelpLayer::OnePointHelpTypeGoldFish);
}

// Has no record, so this help appears on each call.
void SelfGameScene::delegate_showLimitItemHelp() {
    if (!_onePointHelpLayer) return;
    _onePointHelpLayer->generate(OnePointHelpLayer::OnePointHelpTypeShopLimitItem);
    _onePointHelpLayer->show();
}

void SelfGameScene::delegate_receivedLevelup() {
    if (_windowMode) _windowMode->levelupMode();
}

void SelfGameScene::delegate_clickedCloseButton() {
    _uncover();
    // The cast holds because the constructor fills _menuLayer with a SelfMenuLayer. The badge is
    // refreshed only while the menu is open.
    if (_menuOpen()) static_cast<SelfMenuLayer*>(_menuLayer)->refreshApprovalBadge();
    stepTutorial();
}

void SelfGameScene::delegate_openedFavoriteLayer() {
    _cover();
    _queueHelpOnce(kFavoriteRankingPage, OnePointHelpLayer::OnePointHelpTypeFavoriteRanking);
}

// WindowMode is switched first; its pre-mode then tells the two closing callbacks which panel the
// purchase screen was opened from.
void SelfGameScene::_openPurchase(PurchaseLayer::PURCHASE_TYPE type) {
    if (_windowMode) _windowMode->purchaseMode();
    _adOff();
    // Unlike the sub-screen setting, the touch layer is left as it is.
    _lockHeadsUp();
    if (_purchaseLayer) _purchaseLayer->open(type);
    _hideCameraButton();
}

// First step of closing. Coming from the shop, isShopPreMode holds and the aquarium stays hidden;
// coming from the aquarium itself, no pre-mode matches and the layers reappear.
void SelfGameScene::delegaet_willClosePurchaseLayer() {
    // The panel the purchase screen was opened from still covers the aquarium.
    if (_windowMode && (_windowMode->isShopPreMode() || _windowMode->isChallengePreMode() ||
                        _windowMode->isFriendPreMode())) {
        return;
    }
    _uncover();
}

// Last step of closing. The pre-modes are read before _beginPanel changes the mode. From the shop,
// back becomes MODE_SHOP: the mode is set again, the aquarium stays locked, and the advertisements
// that _openPurchase switched off return. With no panel to go back to, the normal state is
// restored.
void SelfGameScene::delegate_closedPurchaseLayer() {
    WindowMode::MODE_TYPE back = WindowMode::MODE_NORMAL;
    if (_windowMode && _windowMode->isShopPreMode()) back = WindowMode::MODE_SHOP;
    if (_windowMode && _windowMode->isChallengePreMode()) back = WindowMode::MODE_CHALLENGE;
    if (_windowMode && _windowMode->isFriendPreMode()) back = WindowMode::MODE_FRIEND;
    if (back != WindowMode::MODE_NORMAL) {
        _beginPanel(back);
        _adOn();
        return;
    }
    _closedPanel(true);
}

void SelfGameScene::delegateChangedWindowModeToFishDetailMode() {
    // The mode may have moved on since the tap.
    if (!_windowMode || !_windowMode->isFishDetailMode()) return;
    // The fish is taken from WindowMode, which is why the detail mode has to be confirmed first.
    Fish* fish = _windowMode->getFocusFish();
    Sound::fishDetail();
    _switchSubLayer();
    if (_fishDetailLayer) _fishDetailLayer->showFishWindow(fish);
    stepTutorial();
}

// The sell list belongs to the detail window, so it is removed before the aquarium is unlocked.
void SelfGameScene::delegate_clickedFishDetailModeCancelButton() {
    if (_fishSellListLayer) _fishSellListLayer->destroy();
    _resetNormalSetting();
    _showHelp();
}

void SelfGameScene::delegate_showFishSellListLayer() {
    if (!_fishSellListLayer) return;
    _fishSellListLayer->genarate();
    _fishSellListLayer->show();
}

void SelfGameScene::delegate_autoCloseFishSellListLayer() {
    if (_fishSellListLayer) _fishSellListLayer->autoClose();
}

// Shows the list that delegate_showFishSellListLayer built, without building it again; reload asks
// for its buttons to be refreshed first.
void SelfGameScene::delegate_returnFishSellListLayer(bool reload) {
    if (!_fishSellListLayer) return;
    if (reload) _fishSellListLayer->reloadButton();
    _fishSellListLayer->show();
}

void SelfGameScene::delegate_relayTouchBeganToFishSellListLayer(const engine::Vec2& point) {
    if (_fishSellListLayer) _fishSellListLayer->relayTouchBegan(point);
}

void SelfGameScene::delegate_relayTouchEndedToFishSellListLayer(const engine::Vec2& point) {
    if (_fishSellListLayer) _fishSellListLayer->relayTouchEnded(point);
}

void SelfGameScene::delegate_clickedCloseButtonInFishSellListLayer() {
    if (_fishDetailLayer) _fishDetailLayer->returnFishSellListLayer();
}

// The list only hands over the chosen fishes; the detail layer carries out the sale, and in
// delegate_clickedGrowButton the growth.
void SelfGameScene::delegate_clickedSellButton(engine::Array* fishes) {
    if (_fishDetailLayer) _fishDetailLayer->sellFishes(fishes);
}

void SelfGameScene::delegate_clickedGrowButton(engine::Array* fishes) {
    if (_fishDetailLayer) _fishDetailLayer->growFishes(fishes);
}

// Runs once the black sprite has faded in, so the rebuilding is hidden. The layers and atlases are
// brought up to date before a reserved thumbnail is taken, as that picture is drawn from the
// current sprites.
void SelfGameScene::_callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(engine::Node* cover) {
    GameScene::_callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(cover);
    GameCore* core = GameCore::sharedGameCore();
    WaterBox* current = _currentWaterBox();
    if (_waterLayer) _waterLayer->reloadBox();
    if (_fishDetailLayer) _fishDetailLayer->initSwitchWaterBox(current);
    if (AtlasManager* atlases = core->getAtlasManager()) {
        atlases->refreshFishHolderAtlases();
        atlases->refreshItemHolderAtlases();
    }
    if (current && current->getReservedCap()) {
        core->capCurrentWaterBox();
        current->setReservedCap(false);
    }
    _showHelp();
}

void SelfGameScene::delegate_finishedFriendDelete() {
    if (!_friendLayer) return;
    _friendLayer->reloadFriendList();
    _friendLayer->reloadSearchList();
}

void SelfGameScene::delegate_finishedFriendRequest(VisitRow* row) {
    if (_friendLayer) {
        _friendLayer->reloadFriendList();
        _friendLayer->reloadFriendRequestList();
        _friendLayer->reloadSearchList();
    }
    // The row may be null; the friend lists are still reloaded, but without a member id the like
    // history is left as it is.
    if (_favoriteLayer && row) _favoriteLayer->reloadHistory(row->getMemberId());
}

void SelfGameScene::delegate_finishedFriendRequestDelete() {
    if (!_friendLayer) return;
    _friendLayer->reloadFriendRequestList();
    _friendLayer->reloadSearchList();
}

// Common part of accepting and refusing. A row takes precedence over memberId, and 0 stands for no
// member: (row of member 57, 0) and (null, 57) both reload the history of 57, while (null, 0)
// leaves it alone.
void SelfGameScene::_reloadFriendAnswerLists(VisitRow* row, int memberId) {
    if (_friendLayer) {
        _friendLayer->reloadFriendApprovalList();
        _friendLayer->reloadSearchList();
    }
    if (_infoLayer) {
        _infoLayer->reloadListFriend();
        _infoLayer->reloadListAll();
    }
    if (row) memberId = row->getMemberId();
    if (_favoriteLayer && memberId != 0) _favoriteLayer->reloadHistory(memberId);
}

// Accepting also changes the friend list itself, which a refusal does not.
void SelfGameScene::delegate_finishedFriendApprovalOk(VisitRow* row) {
    if (_friendLayer) _friendLayer->reloadFriendList();
    _reloadFriendAnswerLists(row, 0);
}

void SelfGameScene::delegate_finishedFriendApprovalNg(int memberId) { _reloadFriendAnswerLists(nullptr, memberId); }

// Back key ---------------------------------------------------------------------

namespace {

bool shown(const engine::Node* layer) { return layer && layer->isVisible(); }

}  // namespace

// True means the key is used up and must not reach the panel beneath. The tutorial, network
// activity and the boards tested here swallow it without closing anything.
bool SelfGameScene::_keyBackBlocked() {
    if (!GameCore::sharedGameCore()->haveFinishedTutorial()) return true;
    if (_networkLayer && _networkLayer->runningIndicator()) return true;
    if (shown(_loginBonusLayer) || shown(_pickupEventLayer) || shown(_infoEventLayer) || shown(_pushLayer)) {
        return true;
    }
    if (shown(_messageLayer)) {
        // The message layer is the exception: it gets the key to act on, and true still keeps the
        // key from the panel below.
        _messageLayer->keyBackClickedForLayer();
        return true;
    }
    return shown(_challengeMessageLayer) || shown(_dailyMessageLayer) || shown(_favoriteRankInLayer) ||
           (_levelUpLayer && _levelUpLayer->isShowBoard()) ||
           (_onePointHelpLayer && _onePointHelpLayer->isShowing());
}

// Gives the key to the layer that owns the current mode. Those cases return even when their layer
// is missing; the normal mode and modes not listed go on to the checks below the switch. Without a
// WindowMode the normal mode is assumed.
void SelfGameScene::_keyBackByMode() {
    const WindowMode::MODE_TYPE mode = _windowMode ? _windowMode->getMode() : WindowMode::MODE_NORMAL;
    switch (mode) {
        case WindowMode::MODE_SHOP:
            // The count board lies over the shop, so it is closed first and the shop only by a
            // further press.
            if (_shopBoardLayer && _shopBoardLayer->isVisible()) {
                _shopBoardLayer->keyBackClickedForLayer();
            } else if (_shopLayer) {
                _shopLayer->keyBackClickedForLayer();
            }
            return;
        case WindowMode::MODE_CHALLENGE:
            if (_challengeLayer) _challengeLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_ITEM_EDIT:
            // An open sell board takes the key first; otherwise the water layer handles item
            // editing like feeding, cleaning and fish editing.
            if (_itemEditLayer && _itemEditLayer->isShowSellBoard()) {
                _itemEditLayer->keyBackClickedForLayer();
                return;
            }
            if (_waterLayer) _waterLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_FOOD:
        case WindowMode::MODE_CLEANING:
        case WindowMode::MODE_FISH_EDIT:
            if (_waterLayer) _waterLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_FRIEND:
            if (_friendLayer) _friendLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_SETTING:
            if (_settingLayer) _settingLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_PURCHASE:
            if (_purchaseLayer) _purchaseLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_INFO:
            if (_infoLayer) _infoLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_FAVORITE:
            if (_favoriteLayer) _favoriteLayer->keyBackClickedForLayer();
            return;
        case WindowMode::MODE_FISH_DETAIL:
            if (_fishDetailLayer) _fishDetailLayer->keyBackClickedForLayer();
            return;
        default:
            break;
    }
    // No panel is open here, so the boards over the aquarium are tried in turn, one for each
    // press. The native call is reached only when neither is left to close.
    if (_cameraLayer && _cameraLayer->isBoardVisible()) {
        _cameraLayer->keyBackClickedForLayer();
    } else if (_waterBoxLayer && _waterBoxLayer->isShowSelectBoard()) {
        _waterBoxLayer->keyBackClickedForLayer();
    } else {
        dovunative::NativeCodeAD::displayBead();
    }
}

void SelfGameScene::keyBackClicked() {
    if (_keyBackBlocked()) return;
    _keyBackByMode();
}
