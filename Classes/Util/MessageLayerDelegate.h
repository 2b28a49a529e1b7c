#pragma once

// The scene behind a message dialog: told when its last message board closes,
// before that board's own callback runs.
class MessageLayerDelegate {
public:
    virtual ~MessageLayerDelegate() = default;

    virtual void delegate_closedMessageBoard() = 0;
};
