/*
 * Builds the rows of a friend list and answers presses on their buttons. A rebuild empties the
 * list, stacks one sprite per record from the bottom up and lets the subclass add its buttons
 * through addRowButtons. Each button carries its record as user object and its action as tag. A
 * press reads both back from the button, so no row index has to stay valid, and passes the record
 * to FriendCloud.
 */
#include "side/FriendListBase.h"

#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "model/OtherPlayerInfo.h"
#include "model/PlayerLevel.h"
#include "model/VisitRow.h"
#include "side/FriendCloud.h"

namespace {

constexpr const char* kNameFont = "Arial";
constexpr float kNameFontSize = 24.f;
// Three-digit levels shrink to fit the star.
constexpr int kLargeLevel = 99;
constexpr float kLargeLevelScale = 0.85f;

}  // namespace

void FriendListBase::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button) return;
    const engine::Size size = button->getContentSize();
    // The button moves with the scrolled list, so its centre is turned into world coordinates
    // before it is compared with the band's edges.
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // A row scrolled (partly) out of the band takes no press.
    if (centre.y >= getTopY() || centre.y <= getBottomY()) return;
    // This is the record that addRowButton stored; a button without one does nothing.
    auto* row = dynamic_cast<VisitRow*>(button->getUserObject());
    if (!row) return;
    FriendCloud* cloud = FriendCloud::sharedFriendCloud();
    switch (button->getTag()) {
    case TAG_VISIT: cloud->visit(row); break;
    case TAG_DELETE: cloud->friendDelete(row); break;
    case TAG_REQUEST_DELETE: cloud->friendRequestDelete(row); break;
    case TAG_APPROVAL_OK: cloud->friendApprovalOk(row); break;
    case TAG_APPROVAL_NG: cloud->friendApprovalNg(row); break;
    case TAG_REQUEST: cloud->friendRequest(row); break;
    // TAG_REQUEST_OFF has no case of its own and ends here, so pressing such a button has no
    // effect.
    default: break;
    }
}

void FriendListBase::buildRows(engine::Array* rows, const engine::Size& viewSize, const char* rowPicture,
                               const char* starPicture) {
    // The button list is emptied together with the rows, or it would go on listing buttons whose
    // rows have left the screen.
    _menuButtonList->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    // Reset before the early return, so that null or empty input leaves a list of no height
    // instead of the previous one's.
    _listContentSize = engine::Size(0.f, 0.f);
    if (!rows || rows->empty()) return;

    float rowHeight = 0.f;
    // Counts the rows placed, not the records read. A record that is skipped for its type or a
    // missing picture therefore leaves no gap in the stack.
    int built = 0;
    // Built from the last to the first, so that the first stands on top.
    for (unsigned i = rows->count(); i-- > 0;) {
        auto* row = dynamic_cast<VisitRow*>(rows->objectAtIndex(i));
        if (!row) continue;
        engine::Sprite* rowSprite = engine::Sprite::createWithSpriteFrameName(rowPicture);
        if (!rowSprite) continue;
        const engine::Size rowSize = rowSprite->getContentSize();
        rowHeight = rowSize.height;
        // The position is the row's centre: with rows 100 high, the first one built stands at 50
        // and the next at 150.
        rowSprite->setPosition(engine::Vec2(viewSize.width / 2, rowHeight * (built + 0.5f)));
        addChild(rowSprite);
        ++built;

        // May be null. The row is still built, with the level for zero experience, an empty name
        // and a sign-in timestamp of 0.
        const OtherPlayerInfo* info = row->getOtherPlayerInfo();
        if (engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(starPicture)) {
            star->setPosition(engine::Vec2(WindowUtility::resizeX(74), rowHeight / 2 + WindowUtility::resizeY(2)));
            rowSprite->addChild(star);
            const int level = PlayerLevel::calculateLevel(info ? info->getTotalExperience() : 0);
            if (engine::LabelAtlas* label = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LIST_LEVEL, level)) {
                label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                const engine::Size starSize = star->getContentSize();
                label->setPosition(engine::Vec2(starSize.width / 2, starSize.height / 2));
                // Level 99 keeps full size and level 100 is drawn at 0.85.
                label->setScale(level > kLargeLevel ? kLargeLevelScale : 1.f);
                star->addChild(label);
            }
        }
        const std::string name = info && info->getName() ? info->getName()->getString() : "";
        if (engine::LabelTTF* label =
                engine::LabelTTF::create(name, kNameFont, WindowUtility::resizeX(kNameFontSize))) {
            label->setAnchorPoint(engine::Vec2(0.f, 0.f));
            label->setPosition(engine::Vec2(WindowUtility::resizeX(110), WindowUtility::resizeY(54)));
            rowSprite->addChild(label);
        }
        if (engine::Sprite* log = engine::Sprite::createWithSpriteFrameName("log.png")) {
            // Anchored at its right edge, so the elapsed time can start resizeX(8) to the right of
            // it whatever the picture's width.
            log->setAnchorPoint(engine::Vec2(1.f, 0.f));
            log->setPosition(engine::Vec2(WindowUtility::resizeX(274), WindowUtility::resizeY(24)));
            rowSprite->addChild(log);
            if (engine::LabelAtlas* elapsed = VisitRow::createElapsedTimeSprite(
                    info ? info->getSignInTimestamp() : 0, VisitRow::MODIFY_TIMESTAMP_COLOR_LIST)) {
                elapsed->setAnchorPoint(engine::Vec2(0.f, 0.f));
                elapsed->setPosition(
                    engine::Vec2(log->getPositionX() + WindowUtility::resizeX(8), WindowUtility::resizeY(24)));
                rowSprite->addChild(elapsed);
            }
        }
        addRowButtons(rowSprite, row);
    }
    // All rows use the same picture, so one height serves for the total: five rows of 100 give
    // 500. If no row could be built, the height is 0.
    _listContentSize = engine::Size(viewSize.width, rowHeight * built);
}

MenuButton* FriendListBase::addRowButton(engine::Sprite* rowSprite, VisitRow* row, const char* picture, int tag,
                                         float fromRight) {
    // The list is the button's delegate, which brings presses to delegateClickedMenuButton.
    MenuButton* button = MenuButton::createWithSpriteFrameName(picture, this);
    if (!button) return nullptr;
    const engine::Size rowSize = rowSprite->getContentSize();
    button->setTag(tag);
    button->setUserObject(row);
    button->setPosition(engine::Vec2(rowSize.width - WindowUtility::resizeX(fromRight), rowSize.height / 2));
    button->autoRefreshFixBoundingBox();
    rowSprite->addChild(button);
    // Registered here as well as in the row, since buildRows clears both on the next rebuild.
    _menuButtonList->addObject(button);
    return button;
}
