#pragma once

#include <new>

#include "Util/MasterLayer.h"

// A screen layer that reports to one delegate, stored without retaining.
// `create` of a subclass makes, initialises and autoreleases it; null when
// the layer cannot be initialised.
template <typename Delegate>
class DelegateLayer : public MasterLayer {
public:
    Delegate* getDelegate() const { return _delegate; }

protected:
    DelegateLayer() = default;

    template <typename Layer>
    static Layer* createWithDelegate(Delegate* delegate) {
        Layer* layer = new (std::nothrow) Layer();
        if (!layer || !layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->_delegate = delegate;
        layer->autorelease();
        return layer;
    }

    Delegate* _delegate = nullptr;  // not retained
};
