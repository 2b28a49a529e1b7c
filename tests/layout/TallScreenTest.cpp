// The tall-screen rules, for the devices that have them (none on this platform).
#include <gtest/gtest.h>

#include <vector>

#include "LayoutFixture.h"
#include "Util/TallScreen.h"

namespace {

using TallScreen::Device;

// Checks the tall-screen rules by passing the device in, so that the rules for a tall phone and a
// large tablet can run on a host that is neither. Flag 1 adds 90 to x, flag 2 adds 44 to y and
// flag 4 takes 90 from x; a large tablet obeys flag 2 alone, and an ordinary device none. Each
// test sets the layout factors first, because the offsets and base heights scale with them.
TEST_F(LayoutTest, TheHostProbesFindNoTallDeviceHere) {
    EXPECT_EQ(TallScreen::currentDevice(), Device::Ordinary);
}

TEST_F(LayoutTest, PositionsTakeEveryFlagSetInOrder) {
    struct PositionCase {
        Device device;
        int flags;
        float x, y;  // the point (100, 50) moved, on HD art
    };
    // On the tall phone flags 1 and 4 cancel out: 5 gives 100 + 90 - 90 = 100, and 7 leaves only
    // the 44 on y.
    const std::vector<PositionCase> cases = {
        {Device::TallPhone, 0, 100, 50},     {Device::TallPhone, 1, 190, 50},    {Device::TallPhone, 2, 100, 94},
        {Device::TallPhone, 3, 190, 94},     {Device::TallPhone, 4, 10, 50},     {Device::TallPhone, 5, 100, 50},
        {Device::TallPhone, 7, 100, 94},     {Device::LargeTablet, 1, 100, 50},  {Device::LargeTablet, 2, 100, 94},
        {Device::LargeTablet, 7, 100, 94},   {Device::LargeTablet, 4, 100, 50},  {Device::Ordinary, 7, 100, 50},
    };
    useDesignSize(1136, 640);
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(c.device) << " flags " << c.flags);
        const engine::Vec2 moved = TallScreen::adjustPosition(c.device, c.flags, engine::Vec2(100, 50));
        EXPECT_FLOAT_EQ(moved.x, c.x);
        EXPECT_FLOAT_EQ(moved.y, c.y);
    }
}

TEST_F(LayoutTest, OneCoordinateTakesOnlyTheFirstFlagSet) {
    struct ValueCase {
        Device device;
        int flags;
        float value;  // 100 moved, on HD art
    };
    // The order is 1, 2, 4, and a flag the device does not obey is passed over. So 3 gives 100 +
    // 90 = 190 on the tall phone, but 100 + 44 = 144 on the large tablet.
    const std::vector<ValueCase> cases = {
        {Device::TallPhone, 1, 190},   {Device::TallPhone, 3, 190},   {Device::TallPhone, 2, 144},
        {Device::TallPhone, 6, 144},   {Device::TallPhone, 4, 10},    {Device::TallPhone, 7, 190},
        {Device::TallPhone, 0, 100},   {Device::LargeTablet, 1, 100}, {Device::LargeTablet, 3, 144},
        {Device::LargeTablet, 4, 100}, {Device::Ordinary, 1, 100},
    };
    useDesignSize(1024, 640);
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(c.device) << " flags " << c.flags);
        EXPECT_FLOAT_EQ(TallScreen::adjust(c.device, c.flags, 100), c.value);
    }
}

TEST_F(LayoutTest, OffsetsFollowTheArtSizeAndTheUpOffsetUsesTheHorizontalFactor) {
    // Factors that differ in x and y show which one each offset uses.
    WindowUtility::calculateDisplayScale(1136, 320);
    // 44 times the horizontal factor of 1; the vertical factor of 0.5 would give 22.
    EXPECT_FLOAT_EQ(TallScreen::adjust(Device::TallPhone, 2, 0), 44.f);
    EXPECT_FLOAT_EQ(TallScreen::adjustPosition(Device::LargeTablet, 2, engine::Vec2()).y, 44.f);
    WindowUtility::calculateDisplayScale(568, 320);
    EXPECT_FLOAT_EQ(TallScreen::adjust(Device::TallPhone, 1, 0), 45.f);
    EXPECT_FLOAT_EQ(TallScreen::adjust(Device::TallPhone, 2, 0), 22.f);
}

TEST_F(LayoutTest, TallDevicesMeasureTheHeightAboveTheArtsBase) {
    useDesignSize(1024, 640);
    // The base is 640 for the tall phone, 700 - 640 = 60, and 768 for the large tablet, 900 - 768
    // = 132.
    EXPECT_FLOAT_EQ(TallScreen::diffBaseImageSizeHeight(Device::TallPhone, 700), 60.f);
    EXPECT_FLOAT_EQ(TallScreen::diffBaseImageSizeHeight(Device::LargeTablet, 900), 132.f);
    EXPECT_FLOAT_EQ(TallScreen::diffBaseImageSizeHeight(Device::Ordinary, 640), 640.f);
    WindowUtility::calculateDisplayScale(1136, 320);
    // The base height takes the vertical factor, unlike the up offset: 400 - 640 × 0.5 = 80.
    EXPECT_FLOAT_EQ(TallScreen::diffBaseImageSizeHeight(Device::TallPhone, 400), 80.f);
}

}  // namespace
