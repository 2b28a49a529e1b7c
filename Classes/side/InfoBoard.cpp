/*
 * Supplies what the mailbox's row boards share. initBoard has to come first: it sets the unread
 * background and takes hold of the notice. buildParts then runs the subclass's mark, message and
 * button hooks before making the time label. The label helpers and showReadLook use _infoRow
 * without a check, so they depend on initBoard having succeeded.
 */
#include "side/InfoBoard.h"

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/InfoRow.h"

namespace {
constexpr char kReadFrame[] = "bg_letter_off.png";
constexpr int kRowButtonPriority = -111;
}  // namespace

InfoBoard::~InfoBoard() {
    engine::releaseAndClear(_timeAtlas);
    engine::releaseAndClear(_infoRow);
}

void InfoBoard::setInfoRow(InfoRow* row) { engine::assignRetained(_infoRow, row); }

bool InfoBoard::initBoard(MenuButtonDelegate* delegate, InfoRow* row, int kind, const char* unreadFrame) {
    // Fails before the notice is retained, so on a new board a false return leaves _infoRow null.
    if (!row || !initWithSpriteFrameName(unreadFrame)) return false;
    _delegate = delegate;
    setInfoRow(row);
    _kind = kind;
    _unreadFrame = unreadFrame;
    return true;
}

void InfoBoard::buildParts() {
    _setMark();
    _setMessage();
    _setButton();
    _generateTime();
}

void InfoBoard::_generateTime() {
    // The old label goes first, so the time can be generated again without leaking the retained
    // one.
    engine::releaseAndClear(_timeAtlas);
    _timeAtlas = VisitRow::createElapsedTimeSprite(_infoRow->getModifyTimestamp(), VisitRow::MODIFY_TIMESTAMP_COLOR_INFO);
    if (_timeAtlas) _timeAtlas->retain();
}

engine::Sprite* InfoBoard::addPicture(const std::string& frameName, const engine::Vec2& anchor,
                                      const engine::Vec2& position) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    addChild(picture);
    return picture;
}

MenuButton* InfoBoard::addButton(const char* frameName, int tag, const engine::Vec2& position) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, _delegate);
    if (!button) return nullptr;
    button->changeTouchPriority(kRowButtonPriority);
    // The rows scroll: hit boxes follow at each touch.
    button->autoRefreshFixBoundingBox();
    button->setTag(tag);
    button->setPosition(position);
    addChild(button);
    return button;
}

engine::Sprite* InfoBoard::createTextLabel() const {
    engine::Texture2D* texture = _infoRow->getLabelTexture();
    if (!texture) return nullptr;
    engine::Sprite* label = engine::Sprite::createWithTexture(texture);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The extra reference belongs to the caller, who must release it.
    label->retain();
    return label;
}

void InfoBoard::showReadLook() {
    // Whatever is not unread counts as read. _readLook starts false to match the background set by
    // initBoard, and it changes only after the frame was found, so a missing frame is tried again
    // at the next call.
    const bool read = _infoRow->getStatus() != InfoRow::INFO_TABLE_STATUS_UNREAD;
    if (read == _readLook) return;
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(read ? kReadFrame : _unreadFrame);
    if (!frame) return;
    setDisplayFrame(frame);
    _readLook = read;
}

void InfoBoard::touchButtons(std::initializer_list<MenuButton*> buttons, bool on) {
    for (MenuButton* button : buttons) {
        // addButton may have returned null for a missing picture.
        if (!button) continue;
        if (on) {
            button->touchOn();
        } else {
            button->touchOff();
        }
    }
}
