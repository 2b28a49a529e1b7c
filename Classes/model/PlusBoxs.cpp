/*
 * Gives each fish that joins a place and, from the second on, a random offset from the leader.
 * addFish picks a spread by the places already taken, sets the return distance from it, appends
 * the place and then draws points around the leader's present position until one misses the
 * members' sprites. The offset is stored instead of the point, so the place travels with the
 * leader.
 */
#include "model/PlusBoxs.h"

#include "engine/Array.h"
#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "model/FormationMotion.h"

namespace {

// Return distance and spread area (in sprite widths and heights) by the
// number of places before the newcomer joins.
struct Spread {
    unsigned fromPlaces;
    float returnWidths;
    float areaWidths;
    float areaHeights;
};
constexpr Spread kSpreads[] = {
    {0, 0.5f, 1.f, 1.f},  {1, 1.5f, 2.f, 3.f},   {9, 2.5f, 4.f, 5.f},   {25, 3.5f, 6.f, 5.f},
    {35, 4.5f, 8.f, 5.f}, {45, 5.5f, 10.f, 5.f}, {55, 6.5f, 12.f, 5.f},
};

// The table must stay in rising order, as the last band reached wins: 10 places take the entry
// from 9, which gives 2.5 widths of return distance and an area 4 widths by 5 heights.
const Spread& spreadFor(unsigned places) {
    const Spread* found = &kSpreads[0];
    for (const Spread& spread : kSpreads) {
        if (places >= spread.fromPlaces) found = &spread;
    }
    return *found;
}

// Draws made for one place before the last one stands.
constexpr int kPlaceDraws = 11;

}  // namespace

void PlusBoxs::addFish(Fish* fish) {
    if (!fish) return;
    engine::Sprite* sprite = fish->getSprite();
    const unsigned before = _places->count();
    const engine::Size size = sprite ? sprite->getContentSize() : engine::Size();
    const Spread& spread = spreadFor(before);
    _returnDistance = spread.returnWidths * size.width;

    auto* box = new PlusBox();
    _append(box, fish);
    // The box is still written to below, so from here on it lives by the list's hold.
    box->release();
    if (before == 0) return;

    engine::Sprite* leader = static_cast<PlusBox*>(_places->objectAtIndex(0))->getFish()->getSprite();
    const engine::Vec2 at = leader ? leader->getPosition() : engine::Vec2();
    const float areaWidth = spread.areaWidths * size.width;
    const float areaHeight = spread.areaHeights * size.height;
    // The added 1 makes the far edge reachable and keeps the modulus above 0 when the fish has no
    // sprite. An area 200 wide draws 0 to 200, which becomes -100 to 100 around the leader.
    const uint32_t spanX = static_cast<uint32_t>(FormationMotion::truncated(areaWidth)) + 1;
    const uint32_t spanY = static_cast<uint32_t>(FormationMotion::truncated(areaHeight)) + 1;
    int x = 0;
    int y = 0;
    for (int draw = 0; draw < kPlaceDraws; ++draw) {
        const uint32_t rx = engine::Random::next() % spanX;
        const uint32_t ry = engine::Random::next() % spanY;
        x = FormationMotion::truncated(static_cast<float>(rx) + at.x - areaWidth / 2);
        y = FormationMotion::truncated(static_cast<float>(ry) + at.y - areaHeight / 2);
        // When all 11 draws hit a member, the last one stands, so a crowded school can overlap.
        if (!_collides(static_cast<float>(x), static_cast<float>(y))) break;
    }
    box->setTargetX(static_cast<float>(x) - at.x);
    box->setTargetY(static_cast<float>(y) - at.y);
}

// Compares the point with where the sprites are now, not with the places they are heading for.
bool PlusBoxs::_collides(float x, float y) const {
    for (engine::Ref* object : *_places) {
        engine::Sprite* sprite = static_cast<PlusBox*>(object)->getFish()->getSprite();
        if (!sprite) continue;
        const engine::Size size = sprite->getContentSize();
        const engine::Vec2 at = sprite->getPosition();
        const engine::Rect body(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
        if (body.containsPoint(engine::Vec2(x, y))) return true;
    }
    return false;
}
