#pragma once

#include "Util/DelegateLayer.h"

// What LoginBonusLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class LoginBonusLayerDelegate {
public:
    virtual ~LoginBonusLayerDelegate() = default;

    virtual void delegate_closedLoginBonusLayer() {}
};

// The login bonus board. So far a stand-in that shows nothing: the scene builds, places and calls it,
// and the calls do nothing yet.
class LoginBonusLayer : public DelegateLayer<LoginBonusLayerDelegate> {
public:
    static LoginBonusLayer* create(LoginBonusLayerDelegate* delegate) { return createWithDelegate<LoginBonusLayer>(delegate); }

protected:
    friend class DelegateLayer<LoginBonusLayerDelegate>;
    LoginBonusLayer() = default;
};
