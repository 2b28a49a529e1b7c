#pragma once

// What the news page tells the mailbox panel.
class InfoAppNewsLayerDelegate {
public:
    virtual ~InfoAppNewsLayerDelegate() = default;

    // The page has closed.
    virtual void delegate_closedInfoAppNewsLayer() = 0;
};
