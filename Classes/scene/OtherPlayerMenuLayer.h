#pragma once

#include "network/JsonMap.h"
#include "scene/MenuLayer.h"

// The visit scene's menu board: food and cleaning (usable only in a friend's
// aquarium) and friend buttons on the board, and beside it a home button and
// a like button that stay on screen. The like button works in any state of
// the board, also during its slide, and runs the like command itself.
class OtherPlayerMenuLayer : public MenuLayer {
public:
    static OtherPlayerMenuLayer* create(MenuLayerDelegate* delegate);

    void delegateClickedMenuButton(engine::Sprite* button) override;
    void callfunc_openedMenuBoard() override;
    void callfunc_closedMenuBoard() override;
    void lock() override;
    // The food and cleaning buttons take touches only in a friend's aquarium.
    void unlock() override;
    // The food and cleaning pictures of the relation.
    void reload() override;
    // The like button's picture of the current aquarium's like flag.
    void checkFavoriteButton();

    // The like question's answers.
    void _choseFavoriteExecute(engine::Ref* sender);
    void _choseFavoriteCancel(engine::Ref* sender);
    void _responsedFavorite(JsonMap response);

    MenuButton* getLikeButton() const { return _likeButton; }

protected:
    OtherPlayerMenuLayer() = default;
    bool init() override;

private:
    static bool _isFriend();
    void _setFrame(MenuButton* button, const char* frameName);
    void _slide();

    // Held by the display tree.
    MenuButton* _foodButton = nullptr;
    MenuButton* _cleaningButton = nullptr;
    MenuButton* _friendButton = nullptr;
    MenuButton* _homeButton = nullptr;
    MenuButton* _likeButton = nullptr;
};
