/*
 * Lets the transfer-code dialog tell its owner that it has closed.
 */
#pragma once

class RestoreLayerDelegate {
public:
    virtual ~RestoreLayerDelegate() = default;

    virtual void delegate_closedRestorLayer() = 0;
};
