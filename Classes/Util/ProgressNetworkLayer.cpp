/*
 * Adds a "done/total" counter to the board of the plain network indicator. The counter is two
 * labels placed on either side of the board's middle, so each number can be reloaded without
 * moving the other. Either label may be null, and the layer then works without it.
 */
#include "Util/ProgressNetworkLayer.h"

#include <cstdio>
#include <new>

#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"

namespace {

// The plain indicator's spinner height plus the counter's line.
constexpr float kSpinnerY = 84.f + 18.f;
constexpr float kCounterY = 18.f;
constexpr float kCounterGapX = 8.f;

// The glyph row starts at '.', which puts '/' in the second cell, so the total's label can draw
// its own slash.
engine::LabelAtlas* counterLabel(const std::string& text) {
    const auto glyphWidth = static_cast<unsigned>(WindowUtility::resizeX(22));
    const auto glyphHeight = static_cast<unsigned>(WindowUtility::resizeX(32));
    return engine::LabelAtlas::create(text, "count_number_tank.png", glyphWidth, glyphHeight, '.');
}

}  // namespace

ProgressNetworkLayer* ProgressNetworkLayer::create(NetworkLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) ProgressNetworkLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ProgressNetworkLayer::initWithDelegate(NetworkLayerDelegate* delegate) {
    // Must come first: the board that carries the labels is read only after this has succeeded.
    if (!NetworkLayer::initWithDelegate(delegate, kSpinnerY)) return false;
    engine::Sprite* board = getBoard();
    const float middle = board->getContentSize().width / 2;

    _doneLabel = counterLabel("9999");
    if (_doneLabel) {
        // Pinned by its right edge, with the total pinned by its left, so longer numbers grow away
        // from the middle.
        _doneLabel->setAnchorPoint(engine::Vec2(1, 0));
        _doneLabel->setPosition(middle - WindowUtility::resizeX(kCounterGapX), WindowUtility::resizeY(kCounterY));
        board->addChild(_doneLabel);
    }
    _totalLabel = counterLabel("/9999");
    if (_totalLabel) {
        _totalLabel->setAnchorPoint(engine::Vec2(0, 0));
        _totalLabel->setPosition(middle + WindowUtility::resizeX(kCounterGapX), WindowUtility::resizeY(kCounterY));
        board->addChild(_totalLabel);
    }
    return true;
}

// The number is stored even without a label. A total of 25 shows as "/25".
void ProgressNetworkLayer::reloadRightAtlas(int total) {
    _total = total;
    char text[16];
    std::snprintf(text, sizeof text, "/%d", total);
    if (_totalLabel) _totalLabel->setString(text);
}

void ProgressNetworkLayer::reloadLeftAtlas(int done) {
    _done = done;
    char text[16];
    std::snprintf(text, sizeof text, "%d", done);
    if (_doneLabel) _doneLabel->setString(text);
}
