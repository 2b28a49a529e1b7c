/*
 * Turns button clicks into board, switch and purchase actions. A click arrives at
 * delegateClickedMenuButton and is told apart by its tag; the board reports the end of its moves
 * through delegate_opendSelectBoard and delegate_closedSelectBoard; the scene is told of switches
 * and completed purchases through _delegate. Tank buttons carry their aquarium id as user object,
 * and the board looks them up by it. They are built with touch off, and the board's reloadToches
 * decides which of them can be pressed. From a tank click until the scene calls
 * finishedReplaceWaterBox, _switching blocks tank clicks, outside touches and the back key.
 */
#include "scene/WaterBoxLayer.h"

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/input/Touch.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"

namespace {

constexpr int kMessageNoDiamonds = 4;
constexpr auto kPriceType = static_cast<PNAtlas::PNATLAS_TYPE>(17);

bool japanese() { return std::string(Language::lanIdentifier()) == "ja"; }

// The centre anchor makes the position given to this label the middle of the number. Null comes
// back when the atlas can't be made, and both callers then leave the price out.
engine::LabelAtlas* priceLabel() {
    engine::LabelAtlas* label = PNAtlas::createAtlasInt(kPriceType, WaterBoxLayer::kPrice);
    if (label) label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

}  // namespace

WaterBoxLayer* WaterBoxLayer::create(WaterBoxLayerDelegate* delegate) {
    return createWithDelegate<WaterBoxLayer>(delegate);
}

// Without a manager this answers false, so the layer is laid out as at home.
bool WaterBoxLayer::visiting() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager && manager->isFriendVersion();
}

// Gives 0 when no aquarium is current. Tank ids start at 1, so 0 matches no button, and no tank is
// then marked or held back as the current one.
int WaterBoxLayer::currentId() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    WaterBox* box = manager ? manager->getCurrentWaterBox() : nullptr;
    return box ? box->getWaterBoxId() : 0;
}

bool WaterBoxLayer::init() {
    if (!MasterLayer::init()) return false;
    // Off until the switcher is clicked: onTouchBegan returns true on every path, so an enabled
    // layer claims whatever touch reaches it.
    setTouchEnabled(false);
    setTouchPriority(kLayerTouchPriority);
    _switching = false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const bool home = !visiting();

    _switcher = MenuButton::createWithSpriteFrameName("btn_aquarium.png", this);
    if (_switcher) {
        const engine::Size size = _switcher->getContentSize();
        _switcher->setTag(kSwitcherTag);
        _switcher->soundOff();
        _switcher->changeTouchPriority(kTouchPriority);
        _switcher->touchOn();
        // The numbers are the left edge and the gap to the top of the screen; half the button's
        // size turns them into its centre.
        _switcher->setPosition(WindowUtility::resizeX(home ? 510 : 388) + size.width / 2,
                               window.height - WindowUtility::resizeY(24) - size.height / 2);
        addChild(_switcher);
    }

    // The last argument is the number of tanks at which paging starts. It is lower at home because
    // the buy button takes a place in the strip too: three tanks and the buy button fill as many
    // places as four tanks on a visit.
    _board = WaterBoxSelectBoardSprite::createWithSpriteFrameName("bg_tank.png", kBoardTouchPriority, home ? 3 : 4);
    float boardHeight = 0.f;
    if (_board) {
        _board->setDelegate(this);
        _board->directTop();
        _board->setVisible(false);
        boardHeight = _board->getContentSize().height;
        addChild(_board, 1);
    }

    _window = engine::Sprite::createWithSpriteFrameName("bg_tank_window.png");
    if (_window) {
        const engine::Size size = _window->getContentSize();
        // Hangs the window just below the open board. With a screen 960 high, a board of 200, a
        // window of 300 and a scale of 1, the centre is at 960 - 200 - 14 - 150 = 596.
        _window->setPosition(window.width / 2, window.height - boardHeight - WindowUtility::resizeY(14) - size.height / 2);
        _window->setVisible(false);
        if (engine::LabelAtlas* price = priceLabel()) {
            const engine::Size at = japanese() ? WindowUtility::resize(137, 155) : WindowUtility::resize(440, 174);
            price->setPosition(at.width, at.height);
            _window->addChild(price);
        }
        _yes = MenuButton::createWithSpriteFrameName("btn_yes.png", this);
        _no = MenuButton::createWithSpriteFrameName("btn_no.png", this);
        const float offsets[] = {-WindowUtility::resizeX(114), WindowUtility::resizeX(114)};
        MenuButton* const buttons[] = {_yes, _no};
        const int tags[] = {kYesTag, kNoTag};
        for (int i = 0; i < 2; ++i) {
            if (!buttons[i]) continue;
            buttons[i]->setTag(tags[i]);
            buttons[i]->changeTouchPriority(kTouchPriority);
            // The window starts hidden, so its buttons take no touch until the buy button opens
            // it.
            buttons[i]->touchOff();
            buttons[i]->setPosition(size.width / 2 + offsets[i], WindowUtility::resizeY(48));
            _window->addChild(buttons[i]);
        }
        addChild(_window, 2);
    }
    return true;
}

void WaterBoxLayer::lock() {
    if (_switcher) _switcher->touchOff();
}

void WaterBoxLayer::unlock() {
    if (_switcher) _switcher->touchOn();
}

void WaterBoxLayer::hidden() {
    if (_switcher) _switcher->setVisible(false);
}

void WaterBoxLayer::show() {
    if (_switcher) _switcher->setVisible(true);
}

void WaterBoxLayer::setWaterBoxs() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    if (!manager || !_board) return;
    // Ids may have gaps: aquariums 1, 2 and 5 give three buttons, which the board numbers 1, 2 and
    // 3.
    int index = 0;
    for (int id = 1; id <= kMaxWaterBoxes; ++id) {
        if (manager->getWaterBox(id)) setWaterBox(++index, id);
    }
    if (!visiting()) setBuyWaterBox();
}

void WaterBoxLayer::setWaterBox(int /*index*/, int waterBoxId) {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    WaterBox* box = manager ? manager->getWaterBox(waterBoxId) : nullptr;
    // A tank already in the strip is left alone, so setWaterBoxs can run again and adds just the
    // aquariums that have no button yet.
    if (!_board || !box || _board->getTank(waterBoxId)) return;
    MenuButton* button = MenuButton::createWithSpriteFrameName("btn_tank.png", this);
    if (!button) return;
    button->setTag(kTankTag);
    button->soundOff();
    // Has to be set before setTank and _dressTank: the board finds the button by this id, and
    // without it the storage mark and the frame would not be applied.
    button->setUserObject(engine::Integer::create(waterBoxId));
    button->changeTouchPriority(kTouchPriority);
    button->touchOff();
    // The board's place is the strip's next one: the index follows the count of tanks.
    _board->setTank(button);
    _dressTank(button, box);
    button->refreshFixBoundingBox();
}

void WaterBoxLayer::setBuyWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    // With nine aquariums there is nothing left to buy, so eight is the highest count that still
    // gets the button. An existing buy button is kept.
    if (!_board || !manager || manager->count() > kMaxWaterBoxes - 1 || _board->getBuyTank()) return;
    MenuButton* buy = MenuButton::createWithSpriteFrameName("btn_tank_add.png", this);
    if (!buy) return;
    buy->setTag(kBuyTag);
    buy->changeTouchPriority(kTouchPriority);
    buy->touchOff();
    if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("btn_add_tank_on.png")) {
        plate->setScale(0.9f);
        plate->setPosition(buy->getContentSize().width / 2, buy->getContentSize().height / 2);
        if (engine::LabelAtlas* price = priceLabel()) {
            const engine::Size at = WindowUtility::resize(98, 35);
            price->setPosition(at.width, at.height);
            plate->addChild(price);
        }
        buy->addChild(plate);
    }
    _board->setBuyTank(buy);
}

void WaterBoxLayer::_dressTank(MenuButton* button, WaterBox* box) {
    if (engine::Sprite* cap = box->getCap()) {
        cap->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(cap);
    }
    // setBox creates the storage mark hidden, and changeVisibleBox then sets its visibility and
    // the button's frame, so the order matters. The button must already be in the board's list.
    _board->setBox(box->getWaterBoxId());
    _board->changeVisibleBox(box);
}

void WaterBoxLayer::changeVisibleBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    if (_board && manager) _board->changeVisibleBox(manager->getCurrentWaterBox());
}

void WaterBoxLayer::reloadWaterBoxCap(int waterBoxId) {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    WaterBox* box = manager ? manager->getWaterBox(waterBoxId) : nullptr;
    MenuButton* button = _board ? _board->getTank(waterBoxId) : nullptr;
    if (!box || !button) return;
    // Clears the old thumbnail and storage mark, which _dressTank would otherwise add a second
    // time. The mask goes with them, hence its return below for the current aquarium.
    _board->removeSprite(button);
    _dressTank(button, box);
    if (waterBoxId == currentId()) _board->addMask(button);
}

void WaterBoxLayer::markCurrentWaterBox() {
    if (!_board) return;
    const int current = currentId();
    for (engine::Ref* ref : *_board->getTanks()) {
        auto* button = static_cast<MenuButton*>(ref);
        auto* id = dynamic_cast<engine::Integer*>(button->getUserObject());
        if (id && id->getValue() == current) {
            _board->currentDisplayFrame(button);
            _board->addMask(button);
        } else {
            _board->normalDisplayFrame(button);
            _board->removeMask(button);
        }
    }
    // Comes last so that the tank just marked as current loses its touch and the former one can be
    // pressed again.
    _board->reloadToches(current);
}

void WaterBoxLayer::_tankTouchesOff() {
    if (!_board) return;
    for (engine::Ref* ref : *_board->getTanks()) static_cast<MenuButton*>(ref)->touchOff();
    if (_board->getBuyTank()) _board->getBuyTank()->touchOff();
}

// Undoes _tankTouchesOff, though not blindly: the current tank and the buttons scrolled out of
// view stay off.
void WaterBoxLayer::_restoreTankTouches() {
    if (!_board) return;
    _board->reloadBoundingBox();
    _board->reloadToches(currentId());
}

// Leaves the tank buttons as they are; callers pair it with _restoreTankTouches.
void WaterBoxLayer::_closeWindow() {
    if (_yes) _yes->touchOff();
    if (_no) _no->touchOff();
    if (_window) _window->setVisible(false);
}

void WaterBoxLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button) return;
    GameCore* core = GameCore::sharedGameCore();
    switch (button->getTag()) {
    case kSwitcherTag:
        Sound::button2();
        // The layer's touch goes on and the switcher's goes off for as long as the board is out;
        // delegate_closedSelectBoard reverses both.
        setTouchEnabled(true);
        if (_switcher) _switcher->touchOff();
        if (_board) {
            // Puts the board back above the screen, unflipped, so that open slides it in from the
            // top wherever it was left.
            _board->directTop();
            _board->setVisible(true);
            _board->open();
        }
        if (_delegate) _delegate->delegate_beginOpenWaterBoxSelectBoard();
        break;
    case kTankTag: {
        if (_switching) return;
        Sound::button2();
        WaterBoxManager* manager = core->getWaterBoxManager();
        WaterBox* current = manager ? manager->getCurrentWaterBox() : nullptr;
        // The switch is refused while the current aquarium reports such a pair.
        if (current && current->checkBornSoonPair()) return;
        auto* id = dynamic_cast<engine::Integer*>(button->getUserObject());
        if (!id) return;
        // Set after the last early return, or a refused click would block the layer for good, and
        // before the delegate call, so that a scene that finishes the switch within that call can
        // clear it.
        _switching = true;
        if (_delegate) _delegate->delegate_replaceWaterBox(id->getValue());
        break;
    }
    case kBuyTag:
        // Exactly 100 diamonds are enough; 99 bring the message and no window.
        if (core->getPlayer()->getDiamond() < kPrice) {
            core->showMessage(Language::lan(kMessageNoDiamonds), 0);
            return;
        }
        // The strip stays silent behind the window until the answer is no or the purchase ends.
        _tankTouchesOff();
        if (_window) _window->setVisible(true);
        if (_yes) _yes->touchOn();
        if (_no) _no->touchOn();
        break;
    case kYesTag:
        // Checked again because the balance can have changed while the window was open.
        if (core->getPlayer()->getDiamond() < kPrice) {
            core->showMessage(Language::lan(kMessageNoDiamonds), 0);
            return;
        }
        if (Server* server = Server::sharedServer()) {
            server->buyWaterBox(0, kPrice, this, jsonhandler_sel(WaterBoxLayer::_successBuyWaterBox));
        }
        break;
    case kNoTag:
        _closeWindow();
        _restoreTankTouches();
        break;
    default:
        break;
    }
}

void WaterBoxLayer::_successBuyWaterBox(JsonMap response) {
    Sound::cashier();
    GameCore* core = GameCore::sharedGameCore();
    // The player's data is taken over before the new aquarium is looked at, so it is saved even
    // when the answer brings none.
    core->getPlayer()->save(response);
    WaterBoxManager* manager = core->getWaterBoxManager();
    WaterBox* box = manager ? manager->buyData(response) : nullptr;
    // An answer without a new aquarium still ends the purchase: a window left
    // open would offer a second purchase of what the answer did not bring.
    if (!box) {
        _closeWindow();
        _restoreTankTouches();
        return;
    }
    if (_board) {
        if (MenuButton* buy = _board->getBuyTank()) {
            // setBuyTank(nullptr) gives up the board's reference and the removal gives up the
            // parent's; this extra one keeps the button alive until both are done. With the
            // board's pointer cleared, setBuyWaterBox can later make a new button.
            buy->retain();
            _board->setBuyTank(nullptr);
            buy->removeFromParentAndCleanup(true);
            buy->release();
        }
    }
    // Told before the touches are restored, so that buttons the scene adds during this call are
    // included in the refresh.
    if (_delegate) _delegate->delegate_successBuyWaterBox(box);
    _restoreTankTouches();
    _closeWindow();
    core->capCurrentWaterBox();
    core->event();
}

void WaterBoxLayer::delegate_opendSelectBoard() {
    if (!_board) return;
    // The board has reached its place by now, so the boxes are taken at the final position, and
    // after them the touches.
    _board->reloadBoundingBox();
    _board->reloadToches(currentId());
}

void WaterBoxLayer::delegate_closedSelectBoard() {
    setTouchEnabled(false);
    if (_switcher) _switcher->touchOn();
    if (_delegate) _delegate->delegate_endedCloseWaterBoxSelectBoard();
}

bool WaterBoxLayer::onTouchBegan(engine::Touch* touch) {
    if ((_window && _window->isVisible()) || _switching) return true;
    // Status 2 is fully open. While the board is moving the touch is swallowed without effect, so
    // a close can't be started twice.
    if (!_board || _board->getStatus() != 2) return true;
    const engine::Vec2 point = touch->getLocation();
    const engine::Rect box = _board->getBoundingBox();
    // The bounding box is in the parent's space and the touch in screen space, so the box's corner
    // is converted before the two are compared.
    const engine::Vec2 origin = _board->getParent()->convertToWorldSpace(box.origin);
    if (!engine::Rect(origin.x, origin.y, box.size.width, box.size.height).containsPoint(point)) {
        _tankTouchesOff();
        _board->close();
    }
    return true;
}

void WaterBoxLayer::keyBackClickedForLayer() {
    if (!_board || _board->getStatus() == 0) return;
    // A board in motion or a switch under way ignores the key.
    if (_board->getStatus() == 1 || _switching) return;
    if (_window && _window->isVisible()) {
        // The key answers the purchase window first, exactly as its no button would; closing the
        // board takes a second press.
        delegateClickedMenuButton(_no);
        return;
    }
    _tankTouchesOff();
    _board->close();
}
