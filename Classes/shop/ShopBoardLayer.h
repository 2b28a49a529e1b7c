#pragma once

#include <cstdint>

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "shop/ShopBoardMenu.h"

namespace engine {
class LabelAtlas;
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine
class MenuButton;

// What ShopBoardLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ShopBoardLayerDelegate {
public:
    virtual ~ShopBoardLayerDelegate() = default;

    // OK on a fish or an item: buy this many.
    virtual void delegate_desideBuyFishes(Fish::FISH_TYPE, int) {}
    virtual void delegate_desideBuyItems(Item::ITEM_TYPE, int) {}
    // Just before an item purchase: the scene holds still and drops the current aquarium's breeding pairs.
    virtual void delegate_releasePairBoxes() {}
};

// The count board: before a coin or diamond purchase of fish or interior the
// shop asks here how many pieces to buy. A modal board over a dark backdrop
// with the good, a count from 1 to the most that the free holder space and
// the money allow, plus and minus buttons that step by one and repeat while
// held, the total price, OK and cancel. The backdrop and the two buttons live
// as long as the layer; the board itself is built from the shop's sheets at
// each opening of the shop (`generate`) and dropped before the shop releases
// them (`destory`).
class ShopBoardLayer : public DelegateLayer<ShopBoardLayerDelegate>,
                       public MenuButtonDelegate,
                       public ShopBoardMenuDelegate {
public:
    static constexpr int kTouchPriority = -280;
    static constexpr int kButtonTouchPriority = -281;
    // A held plus or minus steps first after this, then at every repeat.
    static constexpr float kHoldDelaySeconds = 0.5f;
    static constexpr float kRepeatSeconds = 0.2f;
    enum { kPlusTag = 1, kMinusTag = 2, kOkTag = 3, kCancelTag = 4 };
    // The board's pictures of one good, removed when it hides.
    enum { kTitleTag = 11, kIconTag = 12, kNameTag = 13, kMoneyIconTag = 14 };
    enum MODE { MODE_NONE = 0, MODE_FISH = 1, MODE_ITEM = 2 };

    // Hidden and unbuilt, with the backdrop, OK and cancel; touches off.
    static ShopBoardLayer* create(ShopBoardLayerDelegate* delegate);

    // Builds the board from the shop's loaded sheets, hidden, touches off.
    // A board already built is dropped first.
    void generate();
    // Hides and drops the board, its labels and menus; nothing when unbuilt.
    void destory();
    // Shows the board for one good with the count at 1. Nothing while unbuilt.
    void showFish(Fish::FISH_TYPE type);
    void showItem(Item::ITEM_TYPE type);
    // While shown, as a release of cancel; otherwise nothing.
    void keyBackClickedForLayer();

    void delegateClickedMenuButton(engine::Sprite* button) override;
    void delegate_touchBegan(engine::MenuItem* item) override;
    void delegate_touchEnded() override;
    void delegate_touchCancelled() override;

    // Swallows every touch while shown.
    bool onTouchBegan(engine::Touch* touch) override;

    // The total label's scale for a total: smaller for the longest numbers.
    static float totalScale(int64_t total);

    bool isShown() const { return _shown; }
    int getCount() const { return _count; }
    int getMaximum() const { return _maximum; }
    int getMode() const { return _mode; }
    int getType() const { return _type; }
    // The price of one piece in the money the board shows.
    int getUnitPrice() const { return _unitPrice; }
    engine::Sprite* getBackdrop() const { return _backdrop; }
    engine::Sprite* getBoard() const { return _board; }
    engine::LabelAtlas* getCountLabel() const { return _countLabel; }
    engine::LabelAtlas* getTotalLabel() const { return _totalLabel; }
    ShopBoardMenu* getPlusMenu() const { return _plusMenu; }
    ShopBoardMenu* getMinusMenu() const { return _minusMenu; }
    engine::MenuItem* getPlusItem() const { return _plusItem; }
    engine::MenuItem* getMinusItem() const { return _minusItem; }
    MenuButton* getOkButton() const { return _okButton; }
    MenuButton* getCancelButton() const { return _cancelButton; }
    engine::MenuItem* getHeldItem() const { return _heldItem; }

protected:
    friend class DelegateLayer<ShopBoardLayerDelegate>;
    ShopBoardLayer() = default;

public:
    ~ShopBoardLayer() override;

private:
    // Shared steps of showFish and showItem; the prices are of one piece.
    void _show(int mode, int type, int coinPrice, int diamondPrice, const char* icon, const char* name);
    void _placeGood(const char* icon, const char* name, bool lowerIcon);
    // One step with the plus or minus item, with its click sound.
    void _clickedPlusMinus(engine::MenuItem* item);
    void _schedule_repeat(float dt);
    void _stopRepeat();
    void _setTotal(int64_t total);
    // After OK or cancel: hidden, empty, touches off.
    void _hide();
    void _setControlsOn(bool on);

    bool _shown = false;
    int _count = 0;
    int _maximum = 0;
    int _mode = MODE_NONE;
    int _type = 0;
    int _unitPrice = 0;
    engine::Sprite* _backdrop = nullptr;  // child of the layer
    // Held by the display tree while built, else null.
    engine::Sprite* _board = nullptr;
    engine::LabelAtlas* _countLabel = nullptr;
    engine::LabelAtlas* _totalLabel = nullptr;
    ShopBoardMenu* _plusMenu = nullptr;
    ShopBoardMenu* _minusMenu = nullptr;
    engine::MenuItem* _plusItem = nullptr;
    engine::MenuItem* _minusItem = nullptr;
    MenuButton* _okButton = nullptr;  // retained until the layer goes
    MenuButton* _cancelButton = nullptr;
    engine::MenuItem* _heldItem = nullptr;  // one of the two items, or null
    int _countAtPress = 0;
};
