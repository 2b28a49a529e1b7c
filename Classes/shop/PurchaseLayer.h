#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "shop/PurchaseButtonLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine
class MenuButton;
class ShopTabButton;

// What PurchaseLayer reports to the scene that shows it, and the requests of
// other screens to open it; each operation does nothing unless the scene
// overrides it.
class PurchaseLayerDelegate {
public:
    virtual ~PurchaseLayerDelegate() = default;

    // The slide-in has ended.
    virtual void delegate_openedPurchaseLayer() {}
    // A close starts, before the slide-out.
    virtual void delegaet_willClosePurchaseLayer() {}
    // The screen is closed and emptied.
    virtual void delegate_closedPurchaseLayer() {}
    // Other screens ask to open this one on the coin, diamond or other tab.
    virtual void delegate_clickedOpenGoldPurchaseButton() {}
    virtual void delegate_clickedOpenDiamondPurchaseButton() {}
    virtual void delegate_clickedOpenHolderPurchaseButton() {}
    // A store purchase is handed to the host now.
    virtual void delegate_clickedBuyButton() {}
    // A product was tapped while an earlier purchase still waits for the server.
    virtual void delegate_restartBuy() {}
};

// The store purchase screen: coins, diamonds and holder space for real
// money, on three tabs of product pages. Hidden and empty until opened; its
// contents are built at every opening and thrown away after the close. It
// never closes itself after a purchase.
class PurchaseLayer : public DelegateLayer<PurchaseLayerDelegate>,
                      public MenuButtonDelegate,
                      public PurchaseButtonLayerDelegate {
public:
    enum PURCHASE_TYPE {
        PURCHASE_TYPE_GOLD = 0,
        PURCHASE_TYPE_DIAMOND = 1,
        PURCHASE_TYPE_OTHER = 2,
    };
    enum {
        kGoldTabTag = 100,
        kDiamondTabTag = 101,
        kOtherTabTag = 102,
        kCloseTag = 109,
    };
    static constexpr int kTouchPriority = -130;
    static constexpr int kButtonTouchPriority = -131;

    // Holds only its delegate: nothing is built.
    static PurchaseLayer* create(PurchaseLayerDelegate* delegate);

    // Builds the screen and slides it in on the tab.
    void open(PURCHASE_TYPE type);
    // Closes at once, without the slide.
    void noAnimationClose();
    // The back key is ignored on this screen.
    void keyBackClickedForLayer() {}
    // Empties the screen, drops its sheet and digit pictures and asks the
    // host to free memory; neither hides it nor tells the delegate.
    void destoryLayer();

    void delegateClickedMenuButton(engine::Sprite* sprite) override;
    void delegate_clickedBuyButton() override;
    void delegate_restartBuy() override;

    // Every touch is the screen's while it is shown.
    bool onTouchBegan(engine::Touch* touch) override;

    bool getOpened() const { return _opened; }
    engine::Sprite* getBackground() const { return _background; }
    engine::Sprite* getBoard() const { return _board; }
    MenuButton* getCloseButton() const { return _closeButton; }
    ShopTabButton* getGoldTab() const { return _goldTab; }
    ShopTabButton* getDiamondTab() const { return _diamondTab; }
    ShopTabButton* getOtherTab() const { return _otherTab; }
    PurchaseButtonLayer* getGoldPage() const { return _goldPage; }
    PurchaseButtonLayer* getDiamondPage() const { return _diamondPage; }
    PurchaseButtonLayer* getOtherPage() const { return _otherPage; }

protected:
    friend class DelegateLayer<PurchaseLayerDelegate>;
    PurchaseLayer() = default;

    void callback_opened();
    void callback_closed();

private:
    void generateLayer();
    void _switchTab(int type);
    void _close();
    ShopTabButton* _addTab(const char* frameName, int tag, float x, float y);

    bool _opened = false;
    // Held by the display tree while built, else null.
    engine::Sprite* _background = nullptr;
    engine::Sprite* _board = nullptr;
    MenuButton* _closeButton = nullptr;
    ShopTabButton* _goldTab = nullptr;
    ShopTabButton* _diamondTab = nullptr;
    ShopTabButton* _otherTab = nullptr;
    PurchaseButtonLayer* _goldPage = nullptr;
    PurchaseButtonLayer* _diamondPage = nullptr;
    PurchaseButtonLayer* _otherPage = nullptr;
};
