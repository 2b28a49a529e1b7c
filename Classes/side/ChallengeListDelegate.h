#pragma once

#include "engine/Array.h"

// What the challenge list asks of and tells the panel that holds it.
class ChallengeListDelegate {
public:
    virtual ~ChallengeListDelegate() = default;

    // The text labels of the rows of "challenge.plist", in file order.
    virtual engine::Array* getMessageLabels() = 0;
    virtual void delegate_clickedReviewButton() = 0;
    virtual void delegate_receivedLevelup() = 0;
};
