#pragma once

#include "engine/EngineMacros.h"
#include "engine/Layer.h"

// The home scene's status bar. So far only what the game core calls; the
// bar itself is built with the aquarium scenes. The home scene registers it
// with GameCore::setMyStatusLayer; it forgets itself there when it goes.
class StatusLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(StatusLayer)

    // Redraws the mailbox badge from the player's unread notices.
    virtual void reloadInfoBadge() {}

protected:
    StatusLayer() = default;
    ~StatusLayer() override;
};
