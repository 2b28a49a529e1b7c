/*
 * Builds a gauge from a frame, a bar inside a clipping node and an optional overlay, added in that
 * order so that the overlay lies on top. A second sprite of the frame serves as the clip's
 * stencil. After that the ratio changes nothing but the bar's horizontal scale.
 */
#include "Util/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/Director.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"

using engine::Sprite;
using engine::Vec2;

ProgressBar* ProgressBar::create(const std::string& frameName, const std::string& barName,
                                 const std::string& overlayName, const Vec2& point) {
    ProgressBar* gauge = new (std::nothrow) ProgressBar();
    if (gauge && gauge->initWithFrameNames(frameName, barName, overlayName, point)) {
        gauge->autorelease();
        return gauge;
    }
    delete gauge;
    return nullptr;
}

bool ProgressBar::initWithFrameNames(const std::string& frameName, const std::string& barName,
                                     const std::string& overlayName, const Vec2& point) {
    if (!Node::init()) return false;
    Sprite* frame = Sprite::createWithSpriteFrameName(frameName);
    Sprite* stencil = Sprite::createWithSpriteFrameName(frameName);
    Sprite* bar = Sprite::createWithSpriteFrameName(barName);
    if (!frame || !stencil || !bar) return false;

    frame->setPosition(point);
    addChild(frame);

    // Only the frame's visible pixels let the bar through.
    stencil->setPosition(point);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    if (!clip) return false;
    clip->setAlphaThreshold(0.f);
    clip->setAnchorPoint(Vec2(0.f, 0.f));
    clip->setPosition(Vec2(0.f, 0.f));
    clip->setContentSize(engine::Director::getInstance()->getWinSize());
    addChild(clip);

    const float barWidth = bar->getContentSize().width;
    // Anchored at its left edge, the bar grows to the right only. A 200 wide bar centred at x 300
    // starts at 200 and ends at 300 for ratio 0.5, at 400 for ratio 1.
    bar->setAnchorPoint(Vec2(0.f, 0.5f));
    bar->setPosition(Vec2(point.x - barWidth / 2.f, point.y));
    clip->addChild(bar);
    _bar = bar;
    if (barWidth > 0.f) {
        const float frameWidth = frame->getContentSize().width;
        // Distance from the bar's left edge to the frame's right edge, in bar widths. Frame 220
        // and bar 200 give 420 / 400 = 1.05. A frame narrower than the bar gives 1.
        _fullCoverRatio = std::max(1.f, (frameWidth + barWidth) / (2.f * barWidth));
    }

    if (Sprite* overlay = Sprite::createWithSpriteFrameName(overlayName)) {
        overlay->setPosition(point);
        addChild(overlay);
    }
    return true;
}

// Needs the bar made by a successful init. Finite ratios above 1 are kept as given, so the getter
// returns them unchanged.
void ProgressBar::setProgressBarRatio(float ratio) {
    // A mirrored bar would show to the left of the frame's start, and an
    // endless one breaks the transform; past the frame's right edge nothing
    // more is seen anyway.
    if (std::isnan(ratio) || ratio < 0.f) ratio = 0.f;
    // Only positive infinity gets here; the negative one has already become 0.
    if (std::isinf(ratio)) ratio = _fullCoverRatio;
    _bar->setScaleX(ratio);
}

float ProgressBar::getProgressBarRatio() const { return _bar->getScaleX(); }
