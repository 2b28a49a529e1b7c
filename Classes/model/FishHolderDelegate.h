#pragma once

// The owner of a fish holder: the aquarium whose records the holder takes.
class FishHolderDelegate {
public:
    virtual ~FishHolderDelegate() = default;
    virtual int delegate_getWaterBoxId() = 0;
};
