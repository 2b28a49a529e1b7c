/*
 * Lays out challenge rows from top to bottom and carries a reward claim from the tap to the
 * server's answer. Building the list makes boards without stamps; reload then compares them with
 * the Player and adds stamps and claim buttons, so it has to run after creation and again when
 * progress changes. A tapped claim sends its id to the Server, and the answer updates the Player
 * and takes the button off. Sprite frames come from the shared cache and must be loaded
 * beforehand. The static helpers also serve the daily list and the pop-up.
 */
#include "side/ChallengeList.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/Server.h"
#include "side/ChallengeBoard.h"
#include "side/ChallengeListDelegate.h"
#include "side/MessageTable.h"
#include "Util/Language.h"

namespace {

const MessageTable kTexts("challenge_text.plist");
constexpr int kMessages = 384;
// Neighbouring rows cover each other by this much, before scaling to the window.
constexpr float kOverlap = 14.f;
constexpr int kRewardPictures = 4;

// Indexed by kind minus one, so the order is fixed by the row data, and createIcon's upper bound
// of 8 must follow the length.
const char* const kIcons[] = {"challenge_login.png",    "challenge_fish.png",   "challenge_friend.png",
                              "challenge_interior.png", "challenge_aquarium.png", "challenge_review.png",
                              "challenge_shop.png",     "challenge_star.png"};

// By the order of the reward keys: diamonds, coins, experience, likes.
const char* const kRewardFrames[kRewardPictures] = {"diamond_challenge.png", "coin_challenge.png",
                                                    "star_challenge.png", "likeit_challenge.png"};
// Each position must match the picture at the same index of kRewardFrames; likes are left out
// here.
const char* const kChallengeRewards[] = {"reward_diamond", "reward_gold", "reward_experience"};

}  // namespace

bool ChallengeList::isSpecialId(int id) { return id == 14 || id == 15 || id == 16 || id == kReviewId; }

ChallengeList* ChallengeList::create(ChallengeListDelegate* delegate, const engine::Size& size) {
    return createList<ChallengeList>(delegate, size);
}

bool ChallengeList::initWithDelegate(ChallengeListDelegate* delegate, const engine::Size& size) {
    // The labels are fetched before the rows are set up because their count determines the
    // capacity passed to initRows.
    engine::Array* labels = delegate ? delegate->getMessageLabels() : nullptr;
    const unsigned labelCount = labels ? labels->count() : 0;
    if (!initRows(size, 6 * labelCount + 12)) return false;
    _delegate = delegate;

    const engine::PlistValue::Array rows = ListRows::read(ListRows::kChallengeList);
    // This sprite is never added to the list; it only measures the height of a row.
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("bg_challenge_list.png");
    const float rowHeight = frame ? frame->getContentSize().height : 0.f;
    const float overlap = WindowUtility::resizeY(kOverlap);
    Player* player = GameCore::sharedGameCore()->getPlayer();

    // Ordinary challenges always have a row; a special one appears just between being cleared and
    // being claimed.
    auto shown = [&](int id) {
        return !isSpecialId(id) || (player->isClearedAchievement(id) && !player->isReceivedAchievement(id));
    };
    // Rows are placed downwards from the full height, so the visible ones must be counted before
    // the first is positioned.
    int count = 0;
    for (const engine::PlistValue& row : rows) count += shown(ListRows::value(row, "id")) ? 1 : 0;
    // Three rows of 100 with an overlap of 14 give 300 - 28 = 272.
    const float height = count > 0 ? count * rowHeight - (count - 1) * overlap : 0.f;

    int skipped = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::PlistValue& row = rows[i];
        const int id = ListRows::value(row, "id");
        if (!shown(id)) {
            ++skipped;
            continue;
        }
        ChallengeBoard* board = ChallengeBoard::createWithSpriteFrameName("bg_challenge_list.png", id);
        if (!board) continue;
        // Hidden rows must leave no gap. `skipped` counts just the hidden rows before this one, so
        // it cannot exceed `i` and the unsigned subtraction cannot wrap.
        const float place = static_cast<float>(i - skipped);
        // With height 272, rows of 100 and an overlap of 14, the centres fall at 222, 136 and 50,
        // so the last row ends exactly at 0.
        board->setPosition(size.width / 2, height - (place + 0.5f) * rowHeight + overlap * place);
        _batchNode->addChild(board);
        _rows->addObject(board);

        if (engine::Sprite* icon = createIcon(ListRows::value(row, "type"))) {
            icon->setPosition(WindowUtility::resizeX(102), rowHeight / 2 + WindowUtility::resizeY(4));
            board->addChild(icon);
        }
        // The review row carries a button in place of its text label.
        if (id == kReviewId) {
            if (MenuButton* review = MenuButton::createWithSpriteFrameName("btn_review_challenge.png", this)) {
                review->setTag(kReviewTag);
                review->autoRefreshFixBoundingBox();
                review->setPosition(board->getContentSize().width / 2 - WindowUtility::resizeX(140),
                                    rowHeight / 2 + WindowUtility::resizeY(4));
                board->addChild(review);
                _menuButtonList->addObject(review);
            }
        } else if (i < labelCount) {
            // Labels follow file order, so the index is `i` and not the visible place; otherwise a
            // hidden row would shift the texts of those below it.
            placeMessageLabel(static_cast<engine::Node*>(labels->objectAtIndex(static_cast<unsigned>(i))), board, this);
        }
        addRewards(row, board, this, kChallengeRewards, 3);
    }
    _listContentSize = engine::Size(size.width, height);
    setContentSize(_listContentSize);
    return true;
}

// The label may still hang on an earlier parent and is detached first. It becomes a child of the
// list, not of the board, so the board's lower left corner is worked out in list coordinates and
// the offset added to it.
void ChallengeList::placeMessageLabel(engine::Node* label, engine::Sprite* board, engine::Node* list) {
    label->removeFromParentAndCleanup(false);
    const engine::Size size = board->getContentSize();
    const engine::Vec2 origin = board->getPosition() - engine::Vec2(size.width / 2, size.height / 2);
    label->setPosition(origin.x + WindowUtility::resizeX(158), origin.y + size.height / 2);
    list->addChild(label);
}

void ChallengeList::addRewards(const engine::PlistValue& row, engine::Sprite* board, engine::Node* list,
                               const char* const* keys, int keyCount) {
    int line = 0;
    for (int k = 0; k < keyCount && k < kRewardPictures && line < 2; ++k) {
        const int amount = ListRows::value(row, keys[k]);
        if (amount < 1) continue;
        // Counted before the sprites are made, so a picture that fails to load does not move the
        // next reward up.
        ++line;
        if (engine::Sprite* item = engine::Sprite::createWithSpriteFrameName(kRewardFrames[k])) {
            _setPositionRewardItem(item, line);
            board->addChild(item);
        }
        if (engine::LabelAtlas* atlas = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_REWARD_AMOUNT, amount)) {
            _setPositionRewardAtlas(atlas, board, line);
            list->addChild(atlas);
        }
    }
}

void ChallengeList::_setPositionRewardItem(engine::Sprite* item, int line) {
    item->setAnchorPoint(engine::Vec2(0, 0));
    item->setPosition(WindowUtility::resizeX(510), WindowUtility::resizeY(line == 1 ? 76 : 32));
}

// The number lies on the list, so the board's corner is added. Its two heights, 82 and 38, stay 6
// above those of the picture, 76 and 32; change them together.
void ChallengeList::_setPositionRewardAtlas(engine::Node* atlas, engine::Sprite* board, int line) {
    const engine::Size size = board->getContentSize();
    const engine::Vec2 origin = board->getPosition() - engine::Vec2(size.width / 2, size.height / 2);
    atlas->setAnchorPoint(engine::Vec2(0, 0));
    atlas->setPosition(origin.x + WindowUtility::resizeX(560), origin.y + WindowUtility::resizeY(line == 1 ? 82 : 38));
}

void ChallengeList::reload() {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    for (unsigned i = 0; i < _rows->count(); ++i) {
        auto* board = static_cast<ChallengeBoard*>(_rows->objectAtIndex(i));
        // A stamped board has been dealt with already; skipping it keeps repeated calls from
        // adding a second claim button.
        if (board->isCheck() || !player->isClearedAchievement(board->getId())) continue;
        // The stamp comes before the received test because a claimed challenge keeps its stamp and
        // merely lacks the button.
        board->check();
        if (player->isReceivedAchievement(board->getId())) continue;
        MenuButton* claim = MenuButton::createWithSpriteFrameName("btn_get.png", this);
        if (!claim) continue;
        claim->setTag(kClaimTag);
        claim->autoRefreshFixBoundingBox();
        const engine::Size size = board->getContentSize();
        claim->setPosition(size.width - WindowUtility::resizeX(90), size.height / 2 + WindowUtility::resizeY(4));
        // The button carries its challenge id, which the click handler reads back.
        claim->setUserObject(engine::Integer::create(board->getId()));
        board->addChild(claim);
        _menuButtonList->addObject(claim);
    }
}

void ChallengeList::delegateClickedMenuButton(engine::Sprite* button) {
    // The position is relative to the button's parent, so it is converted to world space before
    // being compared with the window's edges.
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    // A button scrolled out of the visible window is not there for the player.
    if (world.y >= getTopY() || world.y <= getBottomY()) return;
    if (button->getTag() == kReviewTag) {
        if (_delegate) _delegate->delegate_clickedReviewButton();
        return;
    }
    auto* idObject = dynamic_cast<engine::Integer*>(button->getUserObject());
    // Without an attached id the value is 0, which the next test rejects.
    const int id = idObject ? idObject->getValue() : 0;
    if (id == 0 || GameCore::sharedGameCore()->getPlayer()->isReceivedAchievement(id)) return;
    Server::sharedServer()->reward(id, this, jsonhandler_sel(ChallengeList::responsedReward));
}

// Each part of the answer is applied according to the keys it contains: the score is reported only
// with a new experience total, and the holder limits and level-up board need the level-up key.
void ChallengeList::responsedReward(JsonMap answer) {
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    player->saveSystemGold(answer);
    player->saveSystemDiamond(answer);
    player->saveTotalExperienceNotLevelup(answer);
    if (hasJsonKey(answer, "total_experience")) dovunative::NativeCodeLauncher::reportScore(player->getTotalExperience());
    if (hasJsonKey(answer, "challenge_levelup")) {
        player->saveFishHolderLimit(answer);
        player->saveItemHolderLimit(answer);
        player->saveFriendHolderLimit(answer);
        core->showLevelupBoard(answer);
        if (_delegate) _delegate->delegate_receivedLevelup();
    }
    int claimed = 0;
    // The claimed id is taken from the answer, not from the tapped button, so the matching board
    // has to be searched for.
    if (readJsonInt(answer, "pra_ids_0", claimed)) {
        player->receivedAchievement(claimed);
        for (unsigned i = 0; i < _rows->count(); ++i) {
            auto* board = static_cast<ChallengeBoard*>(_rows->objectAtIndex(i));
            if (board->getId() != claimed) continue;
            if (engine::Node* claim = board->getChildByTag(kClaimTag)) {
                // The menu list lets go first, while the board still holds the button, so the
                // pointer stays valid for the removal below.
                _menuButtonList->removeObject(claim);
                claim->removeFromParent();
            }
        }
    }
    core->showMessage(Language::lan(1), 0);
}

// Ids start at 1 and table entries at 0: id 1 reads entry 0, id 384 reads entry 383, and ids
// outside that range give an empty text.
std::string ChallengeList::getChallengeMessage(int id) {
    return id >= 1 && id <= kMessages ? kTexts.text(id - 1) : "";
}

std::string ChallengeList::_getChallengeMessageJa(int id) {
    return id >= 1 && id <= kMessages ? kTexts.textJa(id - 1) : "";
}

std::string ChallengeList::_getChallengeMessageEn(int id) {
    return id >= 1 && id <= kMessages ? kTexts.textEn(id - 1) : "";
}

float ChallengeList::japaneseTextScale(int id, bool inList) {
    static const int kSlightly[] = {95, 103, 115, 116, 117, 118, 119, 134, 135, 179, 199, 257, 381};
    for (int slight : kSlightly) {
        if (id == slight) return 0.95f;
    }
    // Id 306 shrinks in both places, while 368 shrinks to 0.9 in the list and stays at 1 in the
    // pop-up.
    if (id == 306 || (inList && id == 368)) return 0.9f;
    return 1.f;
}

void ChallengeList::loadSheet() {
    // The default format is global to texture loading. It is lowered for this sheet and then set
    // to 32-bit, or textures loaded afterwards would lose colour depth too.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_challenge.plist", "sheet_challenge.png");
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

engine::Sprite* ChallengeList::createIcon(int type) {
    if (type < 1 || type > 8) return nullptr;
    return engine::Sprite::createWithSpriteFrameName(kIcons[type - 1]);
}
