/*
 * Runs the fish detail mode as a small state machine in _state: browsing the pager, asking about
 * the single fish on view, showing the sell list, or asking about several fish chosen there.
 * Buttons arrive in delegateClickedMenuButton(); a yes sends a request to the server, and its
 * response method updates the aquarium, saves the player and chooses where to go next. The fish in
 * question travel as user objects, on the board's picture for one fish and on the yes button for
 * several. Pager touch, layer touch and board visibility must change together with _state.
 */
#include "scene/FishDetailLayer.h"

#include <cstring>
#include <string>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/ScrollSprite.h"
#include "Util/Sound.h"
#include "Util/TToggleSprite.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "fish/Fish.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/ClippingLayer.h"
#include "scene/FishBoardParts.h"
#include "scene/WaterLayer.h"

using FishBoardParts::forEachFish;

namespace {

float resizeX(float value) { return WindowUtility::resizeX(value); }
float resizeY(float value) { return WindowUtility::resizeY(value); }

constexpr int kMessageBreeding = 2;
constexpr int kMessageAdult = 3;
constexpr int kMessageNoDiamonds = 4;
constexpr int kMessageLocked = 99;
constexpr int kMessageCannotSellChosen = 100;
constexpr int kMessageChosenAdult = 101;

bool japanese() { return std::strcmp(Language::lanIdentifier(), "ja") == 0; }

engine::Vec2 design(float x, float y) { return engine::Vec2(resizeX(x), resizeY(y)); }

WaterBox* currentWaterBox() { return FishBoardParts::shownWaterBox(); }

void message(int id) { GameCore::sharedGameCore()->showMessage(Language::lan(id), 0); }

bool lockedFish(const Fish* fish) { return fish->getLock() && fish->getLock()->isOn(); }

const char* nameFile(const Fish* fish) {
    return Fish::isGoldKind(fish->getKindType()) ? Fish::shopNameFileG(fish->getFishType())
                                                 : Fish::shopNameFile(fish->getFishType());
}

void setAtlasInt(engine::LabelAtlas* label, PNAtlas::PNATLAS_TYPE type, int value) {
    if (label) label->setString(PNAtlas::createAtlasIntToString(type, value));
}

// Prices of six digits and more are drawn a little smaller to fit the board.
void scalePrice(engine::LabelAtlas* label) {
    // Counts characters of the label: 99999 stays at full size, 100000 is drawn at 0.9.
    if (label) label->setScale(label->getString().size() < 6 ? 1.f : 0.9f);
}

// Takes the node's position as its middle, so it suits nodes anchored at their centre. A missing
// node, or one without a parent, gives an empty rectangle.
engine::Rect screenRect(const engine::Node* node) {
    if (!node || !node->getParent()) return engine::Rect();
    const engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Size size = node->getContentSize();
    return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

// The fixed answer of a direct growth during the tutorial.
std::string tutorialGrowAnswer(int diamond) {
    // Passes through the same handler as a real answer, so its keys must stay those of the
    // server's answer. Only the diamond count varies.
    return "{\"diamond\":" + std::to_string(diamond) +
           ",\"fish_0\":{\"c_w_b_i\":1,\"fish_id\":1,\"fish_no\":1,\"kind_type\":0,"
           "\"fish_hungry_percent_update_timestamp\":0,\"fish_hungry_percent\":50,\"fish_full_grown\":1,"
           "\"fish_full_grown_timestamp\":9999999999,\"fish_shortest_born_timestamp\":9999999999,"
           "\"fish_born_step\":0,\"fish_lock\":0,\"fish_scale_type\":0}}";
}

}  // namespace

// Fails only without the base layer or the detail board; the other parts may be missing and are
// tested where they are used. The order of adding matters for drawing: the dim sheet lies over the
// detail board and under both confirmation boards. The layer takes no touches until
// _boardOpened().
bool FishDetailLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2 - resizeY(20));

    _detailBoard = engine::Sprite::createWithSpriteFrameName("bg_fish_window_under.png");
    if (!_detailBoard) return false;
    _detailBoard->setPosition(centre);
    _detailBoard->setVisible(false);
    addChild(_detailBoard);
    const engine::Size board = _detailBoard->getContentSize();

    // The board's box serves as the clip rectangle, so the board must have its position by now.
    _clippingLayer = ClippingLayer::create(this, _detailBoard->getBoundingBox());
    if (_clippingLayer) _detailBoard->addChild(_clippingLayer);
    // The arrows sit 22 design units outside the board's left and right edges, halfway up.
    _previousButton = _button("btn_back.png", TAG_PREVIOUS, _detailBoard, engine::Vec2(-resizeX(22), board.height / 2));
    _nextButton = _button("btn_go.png", TAG_NEXT, _detailBoard, engine::Vec2(board.width + resizeX(22), board.height / 2));
    _sellButton = _button("btn_sell.png", TAG_SELL, _detailBoard, design(142, 42));
    _sellCover = _cover(_sellButton, "btn_sell.png");
    _growButton = _button("btn_grow.png", TAG_GROW, _detailBoard, engine::Vec2(board.width - resizeX(170), resizeY(42)));
    _growCover = _cover(_growButton, "btn_grow.png");
    if (_growButton) {
        _growButtonDiamondLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT, 0);
        if (_growButtonDiamondLabel) {
            _growButtonDiamondLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _growButtonDiamondLabel->setPosition(design(186, 36));
            _growButton->addChild(_growButtonDiamondLabel);
        }
    }
    _listButton = _button("btn_list.png", TAG_LIST, _detailBoard, engine::Vec2(board.width, board.height));

    _dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 204));
    if (_dim) {
        _dim->setContentSize(win);
        _dim->setVisible(false);
        addChild(_dim);
    }

    const bool ja = japanese();
    _sellingBoard = engine::Sprite::createWithSpriteFrameName("bg_selling_window.png");
    if (_sellingBoard) {
        _sellingBoard->setPosition(centre);
        _sellingBoard->setVisible(false);
        addChild(_sellingBoard);
        const engine::Size size = _sellingBoard->getContentSize();
        _sellPriceLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, 0);
        if (_sellPriceLabel) {
            // Anchored at its right end, so a longer price grows to the left and the last digit
            // keeps its place.
            _sellPriceLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            _sellPriceLabel->setPosition(ja ? design(250, 158) : design(306, 141));
            _sellingBoard->addChild(_sellPriceLabel);
        }
        _sellYesButton = _button("btn_yes.png", TAG_SELL_YES, _sellingBoard, engine::Vec2(size.width / 2 - resizeX(114), resizeY(48)));
        _sellNoButton = _button("btn_no.png", TAG_SELL_NO, _sellingBoard, engine::Vec2(size.width / 2 + resizeX(114), resizeY(48)));
    }
    _growingBoard = engine::Sprite::createWithSpriteFrameName("bg_growing_window.png");
    if (_growingBoard) {
        _growingBoard->setPosition(centre);
        _growingBoard->setVisible(false);
        addChild(_growingBoard);
        const engine::Size size = _growingBoard->getContentSize();
        _growDiamondLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT, 0);
        if (_growDiamondLabel) {
            // Centred in Japanese, while in the other languages the number starts at a fixed left
            // edge and grows to the right.
            _growDiamondLabel->setAnchorPoint(ja ? engine::Vec2(0.5f, 0.5f) : engine::Vec2(0.f, 0.5f));
            _growDiamondLabel->setPosition(ja ? design(150, 158) : design(384, 176));
            _growingBoard->addChild(_growDiamondLabel);
        }
        _growYesButton = _button("btn_yes.png", TAG_GROW_YES, _growingBoard, engine::Vec2(size.width / 2 - resizeX(114), resizeY(48)));
        _growNoButton = _button("btn_no.png", TAG_GROW_NO, _growingBoard, engine::Vec2(size.width / 2 + resizeX(114), resizeY(48)));
    }

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(false);
    return true;
}

MenuButton* FishDetailLayer::_button(const char* frame, int tag, engine::Node* parent, const engine::Vec2& at) {
    return FishBoardParts::addButton(frame, tag, this, parent, at, kButtonTouchPriority);
}

// A black, partly transparent copy of the button's own picture, anchored at the lower left so that
// it lies exactly over the button. It only darkens the button; the lock methods must switch the
// touch as well.
engine::Sprite* FishDetailLayer::_cover(MenuButton* button, const char* frame) {
    if (!button) return nullptr;
    engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName(frame);
    if (!cover) return nullptr;
    cover->setColor(engine::Color3B(0, 0, 0));
    cover->setOpacity(140);
    cover->setAnchorPoint(engine::Vec2(0.f, 0.f));
    cover->setVisible(false);
    button->addChild(cover);
    return cover;
}

// Searches by tag and skips buttons that could not be made, so null means either an unknown tag or
// a missing button.
MenuButton* FishDetailLayer::getButton(int tag) const {
    for (MenuButton* button : {_sellButton, _growButton, _previousButton, _nextButton, _listButton, _sellYesButton,
                               _sellNoButton, _growYesButton, _growNoButton}) {
        if (button && button->getTag() == tag) return button;
    }
    return nullptr;
}

// --- opening and closing

void FishDetailLayer::_boardOpened() {
    if (_clippingLayer) _clippingLayer->touchOn();
    setTouchEnabled(true);
    if (_detailBoard) _detailBoard->setVisible(true);
    _state = STATE_BROWSING;
}

// The pager is refreshed and moved before the board appears, so the buttons already fit the fish
// when it is seen. Only here does _shown become true, which lets the back key work.
void FishDetailLayer::showFishWindow(Fish* fish) {
    if (_clippingLayer) _clippingLayer->showFishWindow(fish);
    _boardOpened();
    _shown = true;
}

// The common way out of the whole mode, used by a tap outside the board, the back key, a finished
// sale and the owner. The delegate is called last, when touches are off and the state is reset.
void FishDetailLayer::_close() {
    _shown = false;
    if (_clippingLayer) _clippingLayer->touchOff();
    setTouchEnabled(false);
    if (_detailBoard) _detailBoard->setVisible(false);
    if (_dim) _dim->setVisible(false);
    _state = STATE_BROWSING;
    if (_delegate) _delegate->delegate_clickedFishDetailModeCancelButton();
}

void FishDetailLayer::forceClose() { _close(); }

void FishDetailLayer::returnFishSellListLayer() { _close(); }

// Goes back one level at a time: an open question is answered with no, the list is left to the
// delegate to close, and only the plain detail board closes the mode. The boards are tested before
// _state because a question lies in front of everything else.
void FishDetailLayer::keyBackClickedForLayer() {
    if (!_shown) return;
    if (_sellingBoard && _sellingBoard->isVisible()) {
        _no(_sellingBoard, TAG_SELL_YES);
    } else if (_growingBoard && _growingBoard->isVisible()) {
        _no(_growingBoard, TAG_GROW_YES);
    } else if (_state == STATE_LIST) {
        if (_delegate) _delegate->delegate_autoCloseFishSellListLayer();
    } else {
        Sound::knock();
        _close();
    }
}

// --- pages

void FishDetailLayer::addPage(Fish* fish) {
    if (_clippingLayer) _clippingLayer->addPage(fish);
}

void FishDetailLayer::removePage(Fish* fish) {
    if (_clippingLayer) _clippingLayer->removePage(fish);
}

// Replaces the pages with those of another aquarium, in purchase order. With a null aquarium the
// pager simply ends up empty.
void FishDetailLayer::initSwitchWaterBox(WaterBox* waterBox) {
    if (!_clippingLayer) return;
    _clippingLayer->removeAll();
    if (waterBox) forEachFish(waterBox->getFishesOrderBuy(), [this](Fish* fish) { _clippingLayer->addPage(fish); });
}

// The fish leave the aquarium only after the walk, so that the array being walked does not change
// under the loop. Pages and sprites go first, while the fish are still held there.
void FishDetailLayer::removeAll() {
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return;
    forEachFish(waterBox->getFishes(), [this](Fish* fish) {
        removePage(fish);
        fish->removeFishSprite();
    });
    waterBox->removeFishAll();
}

// --- touches

bool FishDetailLayer::onTouchBegan(engine::Touch* touch) {
    if (_clippingLayer && _clippingLayer->isTouchOn()) {
        if (!_detailBoard->getBoundingBox().containsPoint(touch->getLocation())) {
            Sound::knock();
            _close();
        }
    } else if (_state == STATE_LIST && _delegate) {
        _delegate->delegate_relayTouchBeganToFishSellListLayer(touch->getLocation());
    }
    return true;
}

void FishDetailLayer::onTouchEnded(engine::Touch* touch) {
    if (_clippingLayer && _clippingLayer->isTouchOn()) return;
    if (_state == STATE_LIST && _delegate) _delegate->delegate_relayTouchEndedToFishSellListLayer(touch->getLocation());
}

// --- buttons

void FishDetailLayer::delegateClickedMenuButton(engine::Sprite* sender) {
    if (!sender) return;
    switch (sender->getTag()) {
        // The pager is switched off before the state changes; with its touch still on,
        // onTouchBegan() would treat taps on the list as taps beside the detail board.
        case TAG_LIST:
            if (_clippingLayer) _clippingLayer->touchOff();
            _detailBoard->setVisible(false);
            _state = STATE_LIST;
            if (_dim) _dim->setVisible(true);
            if (_delegate) _delegate->delegate_showFishSellListLayer();
            break;
        case TAG_SELL: _openSingle(true); break;
        case TAG_GROW: _openSingle(false); break;
        case TAG_PREVIOUS:
            if (_clippingLayer) _clippingLayer->clickLeftButton();
            break;
        case TAG_NEXT:
            if (_clippingLayer) _clippingLayer->clickRightButton();
            break;
        case TAG_SELL_YES: _sellYes(); break;
        case TAG_GROW_YES: _growYes(); break;
        case TAG_SELL_NO: _no(_sellingBoard, TAG_SELL_YES); break;
        case TAG_GROW_NO: _no(_growingBoard, TAG_GROW_YES); break;
        default: break;
    }
}

// Opens the sell or grow question for the fish on the current page. The amounts are those last
// calculated for the fish, in showFishWindow() for example, and are not worked out again here.
// Does nothing without a current fish or without the board, and the detail board then stays open.
void FishDetailLayer::_openSingle(bool sell) {
    Fish* fish = _clippingLayer ? _clippingLayer->getCurrentFish() : nullptr;
    engine::Sprite* board = sell ? _sellingBoard : _growingBoard;
    if (!fish || !board) return;
    if (_clippingLayer) _clippingLayer->touchOff();
    _detailBoard->setVisible(false);
    _state = STATE_SINGLE;
    const float top = board->getContentSize().height - resizeY(56);
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(FishBoardParts::salePicture(fish))) {
        picture->setTag(TAG_PICTURE);
        // The picture carries the fish to the yes handler. If its frame is missing nothing carries
        // the fish, and yes then acts like no.
        picture->setUserObject(fish);
        picture->setPosition(engine::Vec2(resizeX(186), top));
        board->addChild(picture);
    }
    if (engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(nameFile(fish))) {
        name->setTag(TAG_NAME);
        name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        name->setPosition(engine::Vec2(resizeX(246), top));
        board->addChild(name);
    }
    if (sell) {
        setAtlasInt(_sellPriceLabel, PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, fish->getLastCalculatePrice());
        scalePrice(_sellPriceLabel);
        board->setVisible(true);
    } else {
        setAtlasInt(_growDiamondLabel, PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT,
                    fish->getLastCalculateDirectGrowDiamond());
        // growFishes() may have left the shared label at 0.75.
        if (_growDiamondLabel) _growDiamondLabel->setScale(1.f);
        board->setVisible(true);
        if (_delegate) _delegate->delegate_clickedDirectGrowButton();
    }
}

// A refused sale shows a message and leaves the board open; a missing fish or an empty list counts
// as no. Fish are marked as selling before the request goes out, and each outcome, be it answer,
// error or offline, ends in _unmarkSelling(). The board and its user objects stay in place until
// the answer or a no clears them.
void FishDetailLayer::_sellYes() {
    Server* server = Server::sharedServer();
    if (_state == STATE_SINGLE) {
        engine::Node* picture = _sellingBoard->getChildByTag(TAG_PICTURE);
        auto* fish = picture ? dynamic_cast<Fish*>(picture->getUserObject()) : nullptr;
        if (!fish) {
            _no(_sellingBoard, TAG_SELL_YES);
            return;
        }
        if (lockedFish(fish)) {
            message(kMessageLocked);
        } else if (fish->getParing()) {
            message(kMessageBreeding);
        } else {
            fish->setSelling(true);
            server->sellFish(fish, this, jsonhandler_sel(FishDetailLayer::response_sellFish),
                             errorhandler_sel(FishDetailLayer::_sellError),
                             requesthandler_sel(FishDetailLayer::_sellOffline));
        }
        return;
    }
    auto* list = _sellYesButton ? dynamic_cast<engine::Array*>(_sellYesButton->getUserObject()) : nullptr;
    if (!list || list->count() == 0) {
        _no(_sellingBoard, TAG_SELL_YES);
        return;
    }
    // Pairing is tested again at the moment of the yes, so of three chosen fish with one now
    // pairing, two are marked and sent. If none is left, nothing is sent and the list remains on
    // the button.
    engine::Array* taken = engine::Array::create();
    forEachFish(list, [taken](Fish* fish) {
        if (fish->getParing()) return;
        fish->setSelling(true);
        taken->addObject(fish);
    });
    if (taken->count() == 0) {
        message(kMessageCannotSellChosen);
        return;
    }
    server->sellFishes(taken, this, jsonhandler_sel(FishDetailLayer::response_sellFishes),
                       errorhandler_sel(FishDetailLayer::_sellError),
                       requesthandler_sel(FishDetailLayer::_sellOffline));
}

// Compares the cost with the player's diamonds before asking the server; having exactly the cost
// is enough. As with selling, a refusal shows a message and leaves the question open, and missing
// data counts as no.
void FishDetailLayer::_growYes() {
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    if (_state == STATE_SINGLE) {
        engine::Node* picture = _growingBoard->getChildByTag(TAG_PICTURE);
        auto* fish = picture ? dynamic_cast<Fish*>(picture->getUserObject()) : nullptr;
        if (!fish || !player) {
            _no(_growingBoard, TAG_GROW_YES);
            return;
        }
        if (!core->haveFinishedTutorial()) {
            // The tutorial's growth costs one diamond and asks the server nothing.
            // The answer's "diamond" is the free part only, so it is the free
            // diamonds that drop; bought ones stay as they are.
            const int free = player->getSystemDiamond();
            // Five free diamonds put 4 into the answer; none puts 0, not -1.
            response_directGrowFish(Server::convertPicoJson(tutorialGrowAnswer(free > 0 ? free - 1 : 0)));
        } else if (fish->getFullGrown()) {
            message(kMessageAdult);
        } else if (player->getDiamond() < fish->getLastCalculateDirectGrowDiamond()) {
            message(kMessageNoDiamonds);
        } else {
            Server::sharedServer()->directGrowFish(fish, this, jsonhandler_sel(FishDetailLayer::response_directGrowFish));
        }
        return;
    }
    auto* list = _growYesButton ? dynamic_cast<engine::Array*>(_growYesButton->getUserObject()) : nullptr;
    if (!list || list->count() == 0 || !player) {
        _no(_growingBoard, TAG_GROW_YES);
        return;
    }
    engine::Array* taken = engine::Array::create();
    int64_t sum = 0;
    // Adults are left out of both list and sum, so the total can be lower than the one on the
    // board. If all are adults the sum is 0, the diamond test passes and the adult message is the
    // one shown.
    forEachFish(list, [&](Fish* fish) {
        if (fish->getFullGrown()) return;
        taken->addObject(fish);
        sum += fish->getLastCalculateDirectGrowDiamond();
    });
    if (player->getDiamond() < sum) {
        message(kMessageNoDiamonds);
    } else if (taken->count() == 0) {
        message(kMessageChosenAdult);
    } else {
        Server::sharedServer()->directGrowFishes(taken, this, jsonhandler_sel(FishDetailLayer::response_directGrowFishes));
    }
}

// Undoes whatever the question put on the board and returns to where it was asked: the detail
// board for a single fish, the sell list for several. It relies on _state still being the one set
// on opening. The user object is cleared in both cases, so a later yes cannot find the old fish.
// The false tells the delegate that nothing was grown.
void FishDetailLayer::_no(engine::Sprite* board, int yesTag) {
    if (!board) return;
    if (_state == STATE_SINGLE) {
        if (engine::Node* picture = board->getChildByTag(TAG_PICTURE)) {
            picture->setUserObject(nullptr);
            picture->removeFromParent();
        }
        if (engine::Node* name = board->getChildByTag(TAG_NAME)) name->removeFromParent();
        board->setVisible(false);
        _boardOpened();
        return;
    }
    _removeSeveral(board);
    if (MenuButton* yes = getButton(yesTag)) yes->setUserObject(nullptr);
    board->setVisible(false);
    _state = STATE_LIST;
    if (_dim) _dim->setVisible(true);
    if (_delegate) _delegate->delegate_returnFishSellListLayer(false);
}

// --- several fish

void FishDetailLayer::_putSeveral(engine::Sprite* board, int count) {
    // Measured on the selling board, so that both boards look alike.
    const engine::Size size = _sellingBoard ? _sellingBoard->getContentSize() : board->getContentSize();
    engine::Sprite* charge = engine::Sprite::createWithSpriteFrameName("x_charge.png");
    // The picture's height serves as the base line for the icon and the count; without the picture
    // they move down to the bottom.
    const float y = charge ? charge->getContentSize().height : 0.f;
    if (charge) {
        charge->setTag(TAG_SEVERAL);
        charge->setPosition(engine::Vec2(size.width / 2, size.height - resizeY(56)));
        board->addChild(charge);
    }
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("shop_icon_fish.png")) {
        icon->setTag(TAG_SEVERAL);
        icon->setPosition(engine::Vec2(resizeX(194), y - resizeY(2)));
        board->addChild(icon);
    }
    if (engine::LabelAtlas* amount = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_CHARGE_AMOUNT, count)) {
        amount->setTag(TAG_SEVERAL);
        amount->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        amount->setPosition(engine::Vec2(resizeX(308), y - resizeY(1)));
        board->addChild(amount);
    }
}

void FishDetailLayer::_removeSeveral(engine::Sprite* board) {
    engine::Array* children = board ? board->getChildren() : nullptr;
    if (!children) return;
    // Walks from the end because a removal shifts later children down: going forwards, taking out
    // index 4 would bring the old index 5 there and skip it.
    for (unsigned i = children->count(); i > 0; --i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(i - 1));
        if (child->getTag() == TAG_SEVERAL) child->removeFromParent();
    }
}

// Called with the fish chosen in the list. Locked and pairing fish are left out, so five chosen
// with one locked and one pairing show a count of 3 and the price of those three. With none left,
// or no board, the player gets a message and goes back to the list.
void FishDetailLayer::sellFishes(engine::Array* fishes) {
    engine::Array* taken = engine::Array::create();
    int64_t sum = 0;
    forEachFish(fishes, [&](Fish* fish) {
        if (lockedFish(fish) || fish->getParing()) return;
        taken->addObject(fish);
        sum += fish->getLastCalculatePrice();
    });
    if (taken->count() == 0 || !_sellingBoard) {
        message(kMessageCannotSellChosen);
        if (_delegate) _delegate->delegate_returnFishSellListLayer(false);
        return;
    }
    _state = STATE_SEVERAL;
    _putSeveral(_sellingBoard, static_cast<int>(taken->count()));
    // The sum is kept in 64 bits and cut to the label's int range: three prices of 1000000000 add
    // up to 3000000000 and show as 2147483647.
    setAtlasInt(_sellPriceLabel, PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum));
    scalePrice(_sellPriceLabel);
    // Hands the filtered list to _sellYes(). The array is autoreleased, so it has to be attached
    // to something that outlives this call.
    if (_sellYesButton) _sellYesButton->setUserObject(taken);
    if (_dim) _dim->setVisible(false);
    _sellingBoard->setVisible(true);
}

// The same course as sellFishes(), except that only adults are left out; a locked or pairing fish
// may still be grown.
void FishDetailLayer::growFishes(engine::Array* fishes) {
    engine::Array* taken = engine::Array::create();
    int64_t sum = 0;
    forEachFish(fishes, [&](Fish* fish) {
        if (fish->getFullGrown()) return;
        taken->addObject(fish);
        sum += fish->getLastCalculateDirectGrowDiamond();
    });
    if (taken->count() == 0 || !_growingBoard) {
        message(kMessageChosenAdult);
        if (_delegate) _delegate->delegate_returnFishSellListLayer(false);
        return;
    }
    _state = STATE_SEVERAL;
    _putSeveral(_growingBoard, static_cast<int>(taken->count()));
    setAtlasInt(_growDiamondLabel, PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT,
                sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum));
    // In Japanese a sum of 99 keeps full size and 100 shrinks to 0.75; other languages stay at
    // full size. The scale is set either way because the label is shared with the single-fish
    // question.
    if (_growDiamondLabel) _growDiamondLabel->setScale(sum > 99 && japanese() ? 0.75f : 1.f);
    if (_growYesButton) _growYesButton->setUserObject(taken);
    if (_dim) _dim->setVisible(false);
    _growingBoard->setVisible(true);
}

// --- the pager's reports

void FishDetailLayer::_sellButtonLock() {
    if (_sellCover) _sellCover->setVisible(true);
    if (_sellButton) _sellButton->touchOff();
}

void FishDetailLayer::_sellButtonUnlock() {
    if (_sellCover) _sellCover->setVisible(false);
    if (_sellButton) _sellButton->touchOn();
}

void FishDetailLayer::_directGrowButtonLock() {
    if (_growCover) _growCover->setVisible(true);
    if (_growButton) _growButton->touchOff();
}

void FishDetailLayer::_directGrowButtonUnlock() {
    if (_growCover) _growCover->setVisible(false);
    if (_growButton) _growButton->touchOn();
}

// Without a fish the button keeps its present state. Pairing and locked fish cannot be sold, and
// _sellYes() refuses them again for a single fish.
void FishDetailLayer::_sellCheck(Fish* fish) {
    if (!fish) return;
    if (fish->getParing() || lockedFish(fish)) {
        _sellButtonLock();
    } else {
        _sellButtonUnlock();
    }
}

// Between two pages it is unclear which fish a tap would mean, so both buttons are shut until
// delegate_finishedScroll() sets them for the new one.
void FishDetailLayer::delegate_startScroll() {
    _sellButtonLock();
    _directGrowButtonLock();
}

void FishDetailLayer::delegate_finishedScroll(Fish* fish) {
    if (!fish) return;
    setAtlasInt(_growButtonDiamondLabel, PNAtlas::PNATLAS_TYPE_GROW_BUTTON_AMOUNT,
                fish->getLastCalculateDirectGrowDiamond());
    // During the tutorial the grow button is left as it is; afterwards it is open for any fish
    // that is not yet an adult.
    if (GameCore::sharedGameCore()->haveFinishedTutorial()) {
        if (fish->getFullGrown()) {
            _directGrowButtonLock();
        } else {
            _directGrowButtonUnlock();
        }
    }
    _sellCheck(fish);
}

// Only sends the request. The lock and the sell button change when response_lockFish() brings the
// answer.
void FishDetailLayer::delegate_requestLock(Fish* fish) {
    if (!fish) return;
    Sound::button2();
    Server::sharedServer()->lockFish(fish, this, jsonhandler_sel(FishDetailLayer::response_lockFish));
}

void FishDetailLayer::delegate_visibleLeftButton() {
    if (_previousButton) _previousButton->setVisible(true);
}

void FishDetailLayer::delegate_invisibleLeftButton() {
    if (_previousButton) _previousButton->setVisible(false);
}

void FishDetailLayer::delegate_visibleRightButton() {
    if (_nextButton) _nextButton->setVisible(true);
}

void FishDetailLayer::delegate_invisibleRightButton() {
    if (_nextButton) _nextButton->setVisible(false);
}

// --- highlights

engine::Rect FishDetailLayer::getFishDetailWindowOnGrowGaugeRect() const {
    if (!_detailBoard) return engine::Rect();
    const engine::Vec2 at = _detailBoard->getPosition();
    const engine::Size size = _detailBoard->getContentSize();
    return engine::Rect(at.x - size.width / 2 + resizeX(237), at.y - size.height / 2 + resizeY(191), resizeX(274),
                        resizeY(33));
}

engine::Rect FishDetailLayer::getFishDetailWindowOnDirectGrowButtonRect() const { return screenRect(_growButton); }

engine::Rect FishDetailLayer::getFishDetailWindowExecuteDirectGrowButtonRect() const {
    return screenRect(_growYesButton);
}

// --- answers

void FishDetailLayer::_unmarkSelling() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager_I();
    WaterBox* waterBox = manager ? manager->getCurrentWaterBox() : nullptr;
    if (waterBox) forEachFish(waterBox->getFishes(), [](Fish* fish) { fish->setSelling(false); });
}

// The caller must hold a reference, because the fish is still read after the aquarium has let it
// go. The page goes first so that the window board is detached from it, and the batch node last,
// since its fate depends on which fish remain.
void FishDetailLayer::_dropSold(Fish* fish) {
    removePage(fish);
    fish->removeFishSprite();
    WaterBox* waterBox = currentWaterBox();
    if (!waterBox) return;
    waterBox->removeFish(fish);
    // The kind's batch node and sheet go once no aquarium holds such a fish.
    if (WaterLayer* water = waterBox->getWaterLayer()) {
        water->removeBatchNodeFish(fish->getFishType(), fish->getRank(), fish->getKindType());
    }
}

// Closes the question, takes the sold fish out of page, aquarium and atlases, then saves the
// answer and leaves the mode altogether. A sale does not return to the detail board, unlike a
// growth.
void FishDetailLayer::response_sellFish(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    if (_sellingBoard) _sellingBoard->setVisible(false);
    if (engine::Node* picture = _sellingBoard ? _sellingBoard->getChildByTag(TAG_PICTURE) : nullptr) {
        picture->setUserObject(nullptr);
        picture->removeFromParent();
    }
    Player* player = core->getPlayer();
    if (Fish* fish = player ? player->getFishByJson(response) : nullptr) {
        // Leaving the page and the aquarium could free the fish while _dropSold() still works with
        // it.
        fish->retain();
        _dropSold(fish);
        if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshFishHolderAtlases();
        fish->release();
    }
    // The coins are the server's whether or not the fish was found here, and
    // a fish the answer did not name stays unsold and free to pair.
    if (player) player->save(response);
    _unmarkSelling();
    Sound::cashier();
    if (engine::Node* name = _sellingBoard ? _sellingBoard->getChildByTag(TAG_NAME) : nullptr) name->removeFromParent();
    core->event();
    _close();
}

void FishDetailLayer::response_sellFishes(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    _removeSeveral(_sellingBoard);
    if (_sellingBoard) _sellingBoard->setVisible(false);
    if (_sellYesButton) _sellYesButton->setUserObject(nullptr);
    Player* player = core->getPlayer();
    if (engine::Array* sold = player ? player->getFishesByJson(response) : nullptr) {
        // The retained array keeps its fish alive while _dropSold() takes them out one by one. The
        // atlases are refreshed once after the loop instead of once per fish.
        sold->retain();
        for (unsigned i = sold->count(); i > 0; --i) _dropSold(static_cast<Fish*>(sold->objectAtIndex(i - 1)));
        sold->release();
    }
    if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshFishHolderAtlases();
    if (player) player->save(response);
    // Fish the answer left out stay; none of them may stay marked.
    _unmarkSelling();
    Sound::cashier();
    core->event();
    _close();
}

void FishDetailLayer::_sellError() { _unmarkSelling(); }

// Marks are cleared before the request is handed on to the server's own offline handling.
void FishDetailLayer::_sellOffline(engine::Ref* request) {
    _unmarkSelling();
    Server::sharedServer()->_observeOffline(request);
}

// Also receives the tutorial's made-up answer. The fish and the player are updated first, then the
// question is cleared and the detail board comes back with the same fish on view.
void FishDetailLayer::response_directGrowFish(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    if (WaterBox* waterBox = currentWaterBox()) waterBox->convertFish(response);
    if (Player* player = core->getPlayer()) player->save(response);
    if (_growingBoard) {
        if (engine::Node* picture = _growingBoard->getChildByTag(TAG_PICTURE)) {
            picture->setUserObject(nullptr);
            picture->removeFromParent();
        }
        if (engine::Node* name = _growingBoard->getChildByTag(TAG_NAME)) name->removeFromParent();
        _growingBoard->setVisible(false);
    }
    // No page move follows, so delegate_finishedScroll() will not set the button for the grown
    // fish and it is locked here.
    _directGrowButtonLock();
    _boardOpened();
    core->event();
    if (_delegate) _delegate->delegate_successedDirectGrowFish();
}

// Returns to the sell list, where the several fish were chosen, and passes true so that the
// delegate can tell a finished growth from a cancelled question.
void FishDetailLayer::response_directGrowFishes(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    if (WaterBox* waterBox = currentWaterBox()) waterBox->convertFish(response);
    if (Player* player = core->getPlayer()) player->save(response);
    _removeSeveral(_growingBoard);
    if (_growingBoard) _growingBoard->setVisible(false);
    if (_growYesButton) _growYesButton->setUserObject(nullptr);
    _state = STATE_LIST;
    if (_dim) _dim->setVisible(true);
    core->event();
    if (_delegate) _delegate->delegate_returnFishSellListLayer(true);
}

void FishDetailLayer::response_lockFish(JsonMap response) {
    if (WaterBox* waterBox = currentWaterBox()) waterBox->convertFish(response);
    // Checks the fish now on view, not the one the request was for, because the player may have
    // turned the page before the answer came.
    _sellCheck(_clippingLayer ? _clippingLayer->getCurrentFish() : nullptr);
}
