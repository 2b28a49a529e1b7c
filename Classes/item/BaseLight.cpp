/*
 * Holds a lamp's white beam and optional colour beam and fits them to the window. The white beam's
 * placement is worked out from the lamp's sprite and then copied to the colour beam. Moving the
 * lamp does not move the beams, so they have to be placed again afterwards.
 */
#include "item/BaseLight.h"

#include "engine/Director.h"
#include "engine/draw/Sprite.h"

namespace {

// The colour beam follows the white one in every respect.
void copyBeamPlacement(const engine::Sprite& beam, engine::Sprite* colorBeam) {
    if (!colorBeam) return;
    colorBeam->setFlipY(beam.isFlipY());
    colorBeam->setAnchorPoint(beam.getAnchorPoint());
    colorBeam->setPosition(beam.getPosition());
    colorBeam->setScaleX(beam.getScaleX());
    colorBeam->setScaleY(beam.getScaleY());
}

}  // namespace

BaseLight::~BaseLight() {
    engine::releaseAndClear(_lightSprite);
    setColorLightSprite(nullptr);
}

void BaseLight::setLightSprite(engine::Sprite* sprite) {
    engine::assignRetained(_lightSprite, sprite);
}

void BaseLight::setColorLightSprite(engine::Sprite* sprite) {
    engine::assignRetained(_colorLightSprite, sprite);
}

// The beam is not retained here; a caller that wants to keep it hands it to setColorLightSprite.
engine::Sprite* BaseLight::createColorBeam(const char* frameName, std::uint8_t opacity) {
    engine::Sprite* beam = engine::Sprite::createWithSpriteFrameName(frameName);
    if (beam) beam->setOpacity(opacity);
    return beam;
}

// The test uses the unscaled height, the new place the scaled one. In a window 640 high, a lamp
// 100 high at scale 0.7 with its bottom at 545 passes 540 and moves to 640 - 70 = 570.
void BaseLight::reposition() {
    if (!_sprite) return;
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    const engine::Rect box = _sprite->boundingBox();
    // A lamp whose bottom lies below this stands in the tank.
    if (box.getMinY() < windowHeight - _sprite->getContentSize().height) return;
    _sprite->setPositionY(windowHeight - box.size.height);
}

void BaseLight::placeBeams() {
    if (!_sprite || !_lightSprite) return;
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    const engine::Vec2 lamp = _sprite->getPosition();
    // Exactly half the height counts as hanging. Such a beam takes only the lamp's x.
    if (lamp.y >= windowHeight / 2.f) {
        _lightSprite->setFlipY(false);
        _lightSprite->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        _lightSprite->setPosition(lamp.x, windowHeight);
    } else {
        _lightSprite->setFlipY(true);
        _lightSprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        _lightSprite->setPosition(lamp);
    }
    // A beam without height cannot be stretched to the window's.
    const float beamHeight = _lightSprite->getContentSize().height;
    if (beamHeight > 0.f) {
        // A beam 320 high in a window of 640 stretches by 2; a lamp at scale 0.85 makes it 1.7
        // wide and 2 high.
        const float stretch = windowHeight / beamHeight;
        _lightSprite->setScaleX(stretch * _sprite->getScale());
        _lightSprite->setScaleY(stretch);
    }
    copyBeamPlacement(*_lightSprite, _colorLightSprite);
}
