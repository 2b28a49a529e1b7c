#pragma once

#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Ref.h"

namespace engine {
class Array;
class Node;
class Sprite;
}  // namespace engine

class MenuButton;
class MessageLayerDelegate;
struct MessageLines;
class ShopProduct;

// The modal dialog of a scene, over a dimmed window:
// - message boards, a text with OK; several may be open, the newest on top;
// - the restart notice, a message board with a fixed picture;
// - the confirm board, a text with OK and Cancel;
// - the purchase confirms, the goods' picture and price with OK and Cancel.
// Each button carries a MessageObject saying what to call when it is pressed.
// "|" in a text is a line break.
class MessageLayer : public MasterLayer, public MenuButtonDelegate {
public:
    // Hidden, touches off.
    static MessageLayer* create(MessageLayerDelegate* delegate);

    // OK calls the target's selector with a null argument; no target, no call.
    void showMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO selector);
    // The restart notice; the text is not shown.
    void showMessage44(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO selector);
    // Each button calls its selector on the target with the data, which both retain.
    void showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                            engine::SEL_CallFuncO cancelSelector, engine::Ref* data);
    // Purchase confirms; their selectors get a null argument.
    void showConfirmBuyDiamondFish(int fishType, int count, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                   engine::SEL_CallFuncO cancelSelector);
    void showConfirmBuyDiamondItem(int itemType, int count, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                   engine::SEL_CallFuncO cancelSelector);
    // An experience pack, 1 to 7.
    void showConfirmBuyDiamondExp(int no, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                  engine::SEL_CallFuncO cancelSelector);
    // One piece of the product; a null product opens nothing.
    void showConfirmBuyGoldTicket(ShopProduct* product, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                  engine::SEL_CallFuncO cancelSelector);

    // The scene's back key while the dialog is visible: Cancel of an open
    // confirm; message boards close only with their OK.
    void keyBackClickedForLayer();

    void delegateClickedMenuButton(engine::Sprite* button) override;
    bool onTouchBegan(engine::Touch* touch) override;

    // The open message boards, oldest first.
    engine::Array* getMessageBoards() const { return _messageBoards; }
    engine::Sprite* getConfirmBoard1() const { return _confirmBoard1; }
    engine::Sprite* getConfirmBoard2() const { return _confirmBoard2; }
    engine::Sprite* getPurchaseBoard() const { return _purchaseBoard; }
    MenuButton* getOkButton() const { return _okButton; }
    MenuButton* getCancelButton() const { return _cancelButton; }

protected:
    ~MessageLayer() override;

private:
    MessageLayer() = default;
    bool initWithDelegate(MessageLayerDelegate* delegate);

    // Visible, touches on.
    void _open();
    // Hidden, touches off, unless a board is still open.
    void _closeWhenNoBoardIsOpen();
    bool _isConfirmOpen() const;
    // Hides the confirm and purchase boards and takes their contents off.
    void _clearConfirmBoards();
    // False when the button's board is not an open message board.
    bool _closeMessageBoard(engine::Sprite* button);
    engine::Vec2 _boardPosition() const;
    // Placed, visible, drawn over the boards open before it.
    void _showOnTop(engine::Sprite* board);

    engine::Sprite* _newMessageBoard(int lineCount);
    void _addMessageBoard(engine::Sprite* board, MenuButton* ok, engine::Ref* target, engine::SEL_CallFuncO selector);
    void _addText(engine::Sprite* board, const MessageLines& lines);
    void _placeConfirmButtons(engine::Sprite* board, float y, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                              engine::SEL_CallFuncO cancelSelector, engine::Ref* data);
    void _runOpenAnimation(engine::Sprite* board);
    void _openAnimationEnded(engine::Node* board);

    void _openPurchaseBoard(bool gold);
    void _addGoodsPicture(const char* frameName, float lowerBy);
    void _addExpPicture(int no);
    void _addPrice(long long price);
    void _finishPurchaseBoard(engine::Ref* target, engine::SEL_CallFuncO okSelector,
                              engine::SEL_CallFuncO cancelSelector);

    engine::Array* _messageBoards = nullptr;    // retained
    MessageLayerDelegate* _delegate = nullptr;  // not retained
    engine::Sprite* _confirmBoard1 = nullptr;   // children of the layer
    engine::Sprite* _confirmBoard2 = nullptr;
    engine::Sprite* _purchaseBoard = nullptr;
    MenuButton* _okButton = nullptr;  // retained
    MenuButton* _cancelButton = nullptr;
};
