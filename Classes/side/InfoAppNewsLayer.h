#pragma once

#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "side/InfoAppNewsLayerDelegate.h"

namespace engine {
class Scale9Sprite;
}
class MenuButton;
class NewsRow;

// One operator news page in the host's embedded web view, on a board of the
// game's own over a dimmed mailbox. While it shows, the game core holds the
// native-view focus and this layer takes every touch but its close button's.
class InfoAppNewsLayer : public MasterLayer, public MenuButtonDelegate {
public:
    static constexpr int kTouchPriority = -150;
    static constexpr int kCloseButtonPriority = -151;
    static constexpr int kTagClose = 109;

    static InfoAppNewsLayer* create(InfoAppNewsLayerDelegate* delegate);

    void open(NewsRow* row);
    void close();

    void delegateClickedMenuButton(engine::Sprite* sprite) override;
    bool onTouchBegan(engine::Touch* touch) override;

    // The page of a news id in the app language, under the game server's address.
    static std::string newsPageUrl(int newsId);

    engine::Scale9Sprite* getNewsBoard() const { return _newsBoard; }
    MenuButton* getCloseButton() const { return _closeButton; }

private:
    InfoAppNewsLayer() = default;
    bool initWithDelegate(InfoAppNewsLayerDelegate* delegate);

    InfoAppNewsLayerDelegate* _delegate = nullptr;  // not retained
    engine::Scale9Sprite* _newsBoard = nullptr;     // a child
    MenuButton* _closeButton = nullptr;             // a child of the board
};
