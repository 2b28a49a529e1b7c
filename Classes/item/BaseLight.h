#pragma once

#include <cstdint>

#include "item/Item.h"

// The base of the sixteen lights: a lamp that stands or hangs anywhere in the
// tank and has no animation, with a white beam and, for the green, pink and
// yellow lights, a colour beam. The aquarium layer shows the beams in its
// darkness overlay and places them with placeBeams.
class BaseLight : public Item {
public:
    BaseLight() = default;
    ~BaseLight() override;

    void startItemAnimation() override {}
    // Keeps a hanging lamp's top on the top edge of the window after a resize.
    void reposition() override;

    virtual engine::Sprite* getLightSprite() { return _lightSprite; }
    virtual void setLightSprite(engine::Sprite* sprite);
    virtual engine::Sprite* getColorLightSprite() { return _colorLightSprite; }
    virtual void setColorLightSprite(engine::Sprite* sprite);
    virtual bool isColorLight() { return _colorLight; }

    // Puts the beams where the lamp shines: hanging from the top edge of the
    // window for a lamp at half its height or higher, else rising from the
    // lamp; each spans the window height and is as wide as the lamp's scale.
    void placeBeams();

protected:
    // A colour beam of the frame at the opacity, or null without the frame.
    static engine::Sprite* createColorBeam(const char* frameName, std::uint8_t opacity);

    bool _colorLight = false;
    engine::Sprite* _lightSprite = nullptr;       // retained
    engine::Sprite* _colorLightSprite = nullptr;  // retained
};
