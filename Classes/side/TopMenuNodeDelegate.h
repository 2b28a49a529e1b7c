/*
 * Carries the tapped help category from the menu to its owner.
 */
#pragma once

#include "side/TopMenuNode.h"

class TopMenuNodeDelegate {
public:
    virtual ~TopMenuNodeDelegate() = default;

    virtual void delegate_clickedListButton(TopMenuNode::MENU_TAG tag) = 0;
};
