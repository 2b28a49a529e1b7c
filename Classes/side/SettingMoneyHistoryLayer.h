#pragma once

#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine
class MenuButton;
class SettingMoneyHistoryLayerDelegate;

// The settings screen's money breakdown: how many of the player's coins and
// diamonds were purchased and how many the game gave, read again at every
// opening.
class SettingMoneyHistoryLayer : public MasterLayer, public MenuButtonDelegate {
public:
    enum { kCloseTag = 109 };

    // Hidden, its buttons locked, the counts at 0.
    static SettingMoneyHistoryLayer* create(SettingMoneyHistoryLayerDelegate* delegate);

    // Fills the four counts from the player and opens.
    void open();
    // The same as the close button.
    void close();

    void delegateClickedMenuButton(engine::Sprite* button) override;

    engine::Node* getBoard() const { return _board; }
    MenuButton* getCloseButton() const { return _closeButton; }
    engine::LabelTTF* getBuyGoldLabel() const { return _buyGoldLabel; }
    engine::LabelTTF* getSystemGoldLabel() const { return _systemGoldLabel; }
    engine::LabelTTF* getBuyDiamondLabel() const { return _buyDiamondLabel; }
    engine::LabelTTF* getSystemDiamondLabel() const { return _systemDiamondLabel; }

protected:
    SettingMoneyHistoryLayer();
    bool initWithDelegate(SettingMoneyHistoryLayerDelegate* delegate);

    void selector_opened();

private:
    engine::LabelTTF* _addLabel(const std::string& text, float y, bool red, float size);
    void _fill(int buyGold, int systemGold, int buyDiamond, int systemDiamond);

    // The texts of the purchased and given counts, each with one %d.
    const std::string _buyFormat;
    const std::string _systemFormat;
    SettingMoneyHistoryLayerDelegate* _delegate = nullptr;  // the settings screen, not retained
    engine::Node* _board = nullptr;                         // a child
    MenuButton* _closeButton = nullptr;                     // a child of the board
    // Children of the board.
    engine::LabelTTF* _buyGoldLabel = nullptr;
    engine::LabelTTF* _systemGoldLabel = nullptr;
    engine::LabelTTF* _buyDiamondLabel = nullptr;
    engine::LabelTTF* _systemDiamondLabel = nullptr;
};
