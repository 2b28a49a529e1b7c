#pragma once

#include "Util/NetworkLayer.h"

namespace engine {
class LabelAtlas;
}

// The network indicator with a counter on its board: pictures done left of
// the middle, "/" and the total right of it. Used while missing sprite-sheet
// pictures download.
class ProgressNetworkLayer : public NetworkLayer {
public:
    static ProgressNetworkLayer* create(NetworkLayerDelegate* delegate);

    // Shows "/total".
    virtual void reloadRightAtlas(int total);
    // Shows the done count.
    virtual void reloadLeftAtlas(int done);

    int getTotal() const { return _total; }
    int getDone() const { return _done; }

private:
    ProgressNetworkLayer() = default;
    bool initWithDelegate(NetworkLayerDelegate* delegate);

    int _total = 0;
    int _done = 0;
    engine::LabelAtlas* _totalLabel = nullptr;  // children of the board
    engine::LabelAtlas* _doneLabel = nullptr;
};
