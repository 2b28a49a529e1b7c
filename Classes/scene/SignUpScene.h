#pragma once

#include <string>

#include "Util/MenuButtonDelegate.h"
#include "Util/MessageLayerDelegate.h"
#include "Util/NetworkLayerDelegate.h"
#include "engine/EngineMacros.h"
#include "engine/Layer.h"
#include "engine/input/EditBox.h"
#include "network/JsonMap.h"
#include "network/ServerDelegate.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MenuButton;
class MessageLayer;
class NetworkLayer;

// The sign-up layer, after the terms on a device without an account. The
// name board creates an account under a typed name; the restore board,
// reached by the convert button, takes over an account by the user code and
// password its old device showed. Either answer fills the fresh game model,
// stores the account on the device and fades to the home scene. After a
// failure the boards stay as they were and the player can try again.
class SignUpScene : public engine::Layer,
                    public engine::EditBoxDelegate,
                    public ServerDelegate,
                    public MenuButtonDelegate,
                    public NetworkLayerDelegate,
                    public MessageLayerDelegate {
public:
    enum ButtonTag { kTagOk = 100, kTagConvert = 101, kTagRestore = 102, kTagCancel = 103 };

    ENGINE_CREATE_FUNC(SignUpScene)

    // A new, autoreleased scene holding the sign-up layer as its one child.
    static engine::Scene* scene();

    bool init() override;
    // The name board's inputs take touches once the fade in has ended.
    void onEnterTransitionDidFinish() override;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void delegate_startRequestIndicator() override;
    void delegate_requestSuccess() override;
    void delegate_requestFailed(const std::string& message) override;
    void delegate_reboot(const std::string& message) override;
    void delegage_offline(const std::string& message) override;
    void delegate_maintenance(const std::string& message) override;
    void delegate_update(const std::string& message) override;
    void delegate_extend(const std::string& message) override;
    void delegate_end(const std::string& message) override;
    void delegate_stopIndicator() override;

    void delegateClickedMenuButton(engine::Sprite* button) override;
    void delegate_closedMessageBoard() override;

    // The answers of "sign_up" and "sign_restore".
    void responsedPlayerData(JsonMap response);
    void responsedSuccessRestore(JsonMap response);

    bool isNameBoardActive() const { return _nameBoardActive; }
    engine::Sprite* getNameBoard() const { return _nameBoard; }
    engine::Sprite* getRestoreBoard() const { return _restoreBoard; }
    engine::EditBox* getNameBox() const { return _nameBox; }
    engine::EditBox* getCodeBox() const { return _codeBox; }
    engine::EditBox* getPasswordBox() const { return _passwordBox; }
    MenuButton* getButton(int tag) const;
    MessageLayer* getMessageLayer() const { return _messageLayer; }
    NetworkLayer* getNetworkLayer() const { return _networkLayer; }

protected:
    // Loads the sign-up sheet and starts a fresh, empty game core.
    SignUpScene();
    // Forgets its registration with the server client when it is still its own.
    ~SignUpScene() override;

private:
    engine::EditBox* _createEditBox(engine::EditBoxInputMode mode);
    MenuButton* _addButton(engine::Sprite* board, int tag, const char* frame, const engine::Vec2& position);

    void _createAccount();
    void _restoreAccount();
    // Slides the name board so that the restore board (true) or the name
    // board comes to the middle, then makes that board the active one.
    void _slideTo(bool restoreBoard);
    void _restoreBoardArrived();
    void _nameBoardArrived();
    // Every box and button stops taking touches.
    void _touchOffAll();
    // The active board's boxes and buttons take touches at their own places.
    void _touchOnActiveBoard();
    // A frame after editing ended, unless a box edits again.
    void _editingEnded(float dt);

    // An answer without an account (no player id or no account code) is a
    // failure: message 38, nothing stored.
    bool _answerHoldsAccount(const JsonMap& response);
    // The steps both answers share before their own: the sheets, the
    // account secret, the game model.
    void _takeAnswer(const JsonMap& response);
    // The account on the device: the record "member_id" and the keychain's account code.
    void _storeAccount();
    // The one-time hints a restored account has already seen.
    void _skipSeenHints();
    void _goToHome();

    void _openStorePage(engine::Ref* sender);
    void _stopIndicator();
    void _showMessage(const std::string& text);
    // A failure: the indicator stops and the text shows, with no callback.
    void _showVerdict(const std::string& text);

    bool _nameBoardActive = true;
    engine::Sprite* _nameBoard = nullptr;  // children of the display tree
    engine::EditBox* _nameBox = nullptr;
    engine::Sprite* _restoreBoard = nullptr;
    engine::EditBox* _codeBox = nullptr;
    engine::EditBox* _passwordBox = nullptr;
    NetworkLayer* _networkLayer = nullptr;
    MessageLayer* _messageLayer = nullptr;
    // Where each box sits on its board.
    engine::Vec2 _nameBoxPosition;
    engine::Vec2 _codeBoxPosition;
    engine::Vec2 _passwordBoxPosition;
};
