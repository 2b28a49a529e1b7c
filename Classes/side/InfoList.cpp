/*
 * Stacks mailbox boards from the bottom up in one sprite batch and adds their labels to the list
 * node itself. A subclass's generate calls layOut, which clears the former content, positions the
 * boards, records them in _boards and derives the content size. The lock, unlock and already-read
 * methods then walk _boards, so they act on what was laid out last. init must have succeeded
 * first, since _boards is used without a null check.
 */
#include "side/InfoList.h"

#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/InfoRow.h"
#include "side/FriendBoard.h"
#include "side/NewsBoard.h"
#include "side/PresentBoard.h"
#include "side/RowBatch.h"

namespace {
// Unscaled overlap of neighbouring rows; layOut passes it through resizeY before use.
constexpr float kRowOverlap = 14.f;
}  // namespace

InfoList::~InfoList() {
    // Gives up the reference held since init created the array. _batchNode is a child and is left
    // to the node tree.
    engine::releaseAndClear(_boards);
}

bool InfoList::init() {
    if (!AppList::init()) return false;
    _boards = new engine::Array();
    _batchNode = RowBatch::addTo(this);
    return true;
}

void InfoList::lock() {
    // The unchecked cast here and in the next two methods relies on _boards holding InfoBoards,
    // which is what layOut puts in.
    for (engine::Ref* board : *_boards) static_cast<InfoBoard*>(board)->lock();
}

void InfoList::unlock() {
    for (engine::Ref* board : *_boards) static_cast<InfoBoard*>(board)->unlock();
}

void InfoList::changeAlreadyReadTextures() {
    for (engine::Ref* board : *_boards) static_cast<InfoBoard*>(board)->changeAlreadyReadTexture();
}

// Batch and array are emptied together; otherwise lock and its siblings would still reach boards
// that are no longer shown.
void InfoList::_removeAllSprite() {
    RowBatch::clear(this, _batchNode);
    _boards->removeAllObjects();
}

bool InfoList::contain(const engine::Vec2&) const { return false; }

// Row n is centred at (n + 0.5) * height - n * overlap. With a height of 100 and a scaled overlap
// of 14 the centres are 50, 136 and 222, and three rows give a content height of 300 - 28 = 272.
// The content height uses the last board's height, so the boards are expected to be equally high.
void InfoList::layOut(engine::Array* boards, int rule) {
    // `boards` must not be this list's own array, because that one is emptied here before the loop
    // reads `boards`.
    _removeAllSprite();
    const float overlap = WindowUtility::resizeY(kRowOverlap);
    const float x = _scrollViewSize.width / 2;
    float height = 0.f;
    unsigned placed = 0;
    if (_batchNode && boards) {
        for (engine::Ref* object : *boards) {
            auto* board = static_cast<InfoBoard*>(object);
            height = board->getContentSize().height;
            board->setPosition(x, (placed + 0.5f) * height - placed * overlap);
            _batchNode->addChild(board);
            _boards->addObject(board);
            // Must follow setPosition, since the labels are placed relative to the board's
            // position.
            placeLabels(board, rule);
            ++placed;
        }
    }
    // An empty list has no content, so its scroll view shows nothing to drag.
    _listContentSize = placed == 0 ? engine::Size(0.f, 0.f)
                                   : engine::Size(_scrollViewSize.width, placed * height - (placed - 1) * overlap);
}

void InfoList::addLabel(engine::Node* label, float x, float y) {
    if (!label) return;
    label->setPosition(x, y);
    addChild(label, 1);
}

void InfoList::placeLabels(InfoBoard* board, int rule) {
    auto resizeX = [](float value) { return WindowUtility::resizeX(value); };
    auto resizeY = [](float value) { return WindowUtility::resizeY(value); };
    const float bx = board->getPosition().x;
    const float by = board->getPosition().y;
    // The list of every notice passes -1 and so takes the kind from the board; the other lists
    // force their own kind on the whole list.
    const int kind = rule == kRuleOfEachBoard ? board->getType() : rule;
    const int type = board->getInfoRow()->getType();
    switch (kind) {
        case InfoBoard::kKindFriend:
            // A board of another class fails the cast and gets its time label alone.
            if (auto* friendBoard = dynamic_cast<FriendBoard*>(board)) {
                addLabel(friendBoard->getName(), bx - resizeX(238), by + resizeY(2));
            }
            if (type == InfoRow::INFO_TABLE_TYPE_CLEANING) {
                addLabel(board->getTimeAtlas(), bx, by + resizeY(5));
            } else {
                addLabel(board->getTimeAtlas(), bx + resizeX(52), by - resizeY(34));
            }
            break;
        case InfoBoard::kKindPresent: {
            // With a title the detail and time labels sit below the centre, by 21 and 32 units
            // before scaling; without one they move above it, by 22 and 10, into the free space.
            const bool titled = type == InfoRow::INFO_TABLE_TYPE_PRESENT;
            if (auto* present = dynamic_cast<PresentBoard*>(board)) {
                if (titled) addLabel(present->getTitle(), bx - resizeX(244), by + resizeY(10));
                addLabel(present->getDetailAtlas(), bx - resizeX(190), titled ? by - resizeY(21) : by + resizeY(22));
            }
            addLabel(board->getTimeAtlas(), bx, titled ? by - resizeY(32) : by + resizeY(10));
            break;
        }
        default:
            if (auto* news = dynamic_cast<NewsBoard*>(board)) {
                addLabel(news->getTitle(), bx - resizeX(244), by - resizeY(9));
            }
            addLabel(board->getTimeAtlas(), bx + resizeX(126), by - resizeY(8));
            break;
    }
}
