#pragma once
// A scene's message dialog as a player reads and answers it: the texts of
// the open boards, and a tap on the newest board's OK through the dispatcher.

#include <string>
#include <vector>

#include "Util/MessageLayer.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/input/TouchDispatcher.h"

namespace testsupport {

// Every text of a board's labels, in child order, joined by "|".
inline std::string boardText(engine::Node* board) {
    std::string text;
    for (engine::Ref* child : *board->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) text += (text.empty() ? "" : "|") + label->getString();
    }
    return text;
}

// The text of each open message board, oldest first; none without a dialog.
inline std::vector<std::string> boardTexts(MessageLayer* layer) {
    std::vector<std::string> texts;
    if (!layer) return texts;
    for (engine::Ref* board : *layer->getMessageBoards()) texts.push_back(boardText(static_cast<engine::Node*>(board)));
    return texts;
}

// Taps the OK button (tag 0) of the newest open board at its centre; false
// when no board or button is there.
inline bool tapNewestOk(MessageLayer* layer) {
    if (!layer || layer->getMessageBoards()->count() == 0) return false;
    engine::Array* open = layer->getMessageBoards();
    auto* board = static_cast<engine::Node*>(open->objectAtIndex(open->count() - 1));
    engine::Node* ok = board->getChildByTag(0);
    if (!ok) return false;
    const engine::Size size = ok->getContentSize();
    const engine::Vec2 centre = ok->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Director::getInstance()->getTouchDispatcher()->tap(centre.x, centre.y);
    return true;
}

}  // namespace testsupport
