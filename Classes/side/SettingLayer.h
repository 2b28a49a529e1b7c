#pragma once

#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "network/JsonMap.h"
#include "side/ReNameLayerDelegate.h"
#include "side/RestoreLayerDelegate.h"
#include "side/SettingHelpLayerDelegate.h"
#include "side/SettingMoneyHistoryLayerDelegate.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatchNode;
}  // namespace engine
class MenuButton;
class ReNameLayer;
class RestoreLayer;
class SettingHelpLayer;
class SettingLayerDelegate;
class SettingMoneyHistoryLayer;

// The settings screen: a board of buttons for push messages, sound, the
// name, the transfer code, the help, the legal pages, the money breakdown,
// the leaderboard, the maker's apps, sharing and a review. Hidden and empty
// until opened; its board is built at every opening and destroyed after the
// closing slide, its dialogs with it. While a dialog shows, the screen's
// buttons are locked.
class SettingLayer : public MasterLayer,
                     public MenuButtonDelegate,
                     public ReNameLayerDelegate,
                     public RestoreLayerDelegate,
                     public SettingMoneyHistoryLayerDelegate,
                     public SettingHelpLayerDelegate {
public:
    enum {
        kPushOnTag = 100,
        kPushOffTag = 101,
        kSoundOnTag = 110,
        kSoundOffTag = 111,
        kNameTag = 120,
        kTransferCodeTag = 130,
        kHelpTag = 140,
        kTermsTag = 160,
        kPrivacyTag = 170,
        kCommercialActTag = 180,
        kSettlementActTag = 190,
        kMoneyHistoryTag = 200,
        kLeaderboardTag = 210,
        kDeveloperAppsTag = 220,
        kShareTag = 230,
        kReviewTag = 240,
        kCloseTag = 999,
    };

    // Holds only its delegate: nothing is built.
    static SettingLayer* create(SettingLayerDelegate* delegate);

    void delegateClickedMenuButton(engine::Sprite* sprite) override;
    void delegate_closedReNameLayer() override;
    void delegate_closedRestorLayer() override;
    void delegate_closedSettingMoneyHistoryLayer() override;
    void delegate_closedSettingHelpLayer() override;

    // Builds the board and slides it in.
    void open();
    // The back key while the settings show: closes the first dialog that
    // shows, else the screen; nothing while the screen is not fully open.
    void keyBackClickedForLayer();

    // The answer of the push switch.
    void _toggleTokenEnable(JsonMap response);

    bool getOpen() const { return _open; }
    engine::Sprite* getBoard() const { return _board; }
    engine::SpriteBatchNode* getButtonBatchNode() const { return _buttonBatchNode; }
    MenuButton* getCloseButton() const { return _closeButton; }
    // The registered button with the tag, or null.
    MenuButton* getButton(int tag) const;
    ReNameLayer* getReNameLayer() const { return _reNameLayer; }
    RestoreLayer* getRestoreLayer() const { return _restoreLayer; }
    SettingMoneyHistoryLayer* getSettingMoneyHistoryLayer() const { return _settingMoneyHistoryLayer; }
    SettingHelpLayer* getSettingHelpLayer() const { return _settingHelpLayer; }

    // The address of a legal page under the game server's base address.
    static std::string sitePageUrl(const std::string& page);

protected:
    SettingLayer() = default;
    bool initWithDelegate(SettingLayerDelegate* delegate);

    void callback_opened();
    void callback_closed();

private:
    void generateLayer();
    void destoryLayer();
    MenuButton* _addButton(engine::Node* parent, const char* frameName, int tag, float x, float y);
    void _switchPushButton();
    void _switchSoundButton();
    // Gives the button of `fromTag` the frame and the other tag.
    void _switchButton(int fromTag, int toTag, const char* frameName);
    void _close();
    void _openWebPage(const char* page, int titleMessage);
    // Loads the dialog's sheet (when it has one of its own), locks the
    // screen's buttons and opens the dialog, made on its first use.
    template <typename Dialog>
    void _openDialog(Dialog*& dialog, const char* plist, const char* picture);

    SettingLayerDelegate* _delegate = nullptr;  // the home scene, not retained
    bool _open = false;
    // Nodes of the screen's own tree while it is built, else null.
    engine::Sprite* _background = nullptr;
    engine::SpriteBatchNode* _buttonBatchNode = nullptr;
    engine::Sprite* _board = nullptr;
    MenuButton* _closeButton = nullptr;
    ReNameLayer* _reNameLayer = nullptr;
    RestoreLayer* _restoreLayer = nullptr;
    SettingMoneyHistoryLayer* _settingMoneyHistoryLayer = nullptr;
    SettingHelpLayer* _settingHelpLayer = nullptr;
};
