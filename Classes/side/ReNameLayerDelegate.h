/*
 * Lets the rename dialog tell its owner that it has closed.
 */
#pragma once

class ReNameLayerDelegate {
public:
    virtual ~ReNameLayerDelegate() = default;

    virtual void delegate_closedReNameLayer() = 0;
};
