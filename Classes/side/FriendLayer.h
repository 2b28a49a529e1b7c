#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/input/ScrollView.h"
#include "side/FriendLayerDelegate.h"
#include "side/FriendListDelegate.h"
#include "side/SelectSearchLayerDelegate.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine
class ApprovalList;
class FriendList;
class FriendListBase;
class MenuButton;
class RequestList;
class SelectSearchLayer;

// The friend screen of the home scene: friends, sent and received requests
// behind three tabs, the player's friend code with its copy button, the
// friend count that opens the holder purchase, and the friend search. Made
// once, hidden and empty; each opening builds the content anew and slides it
// in, and closing slides it out and throws it away.
class FriendLayer : public MasterLayer,
                    public MenuButtonDelegate,
                    public FriendListDelegate,
                    public SelectSearchLayerDelegate,
                    public engine::ScrollViewDelegate {
public:
    enum {
        TAG_TAB_FRIEND = 100,
        TAG_TAB_REQUEST = 101,
        TAG_TAB_APPROVAL = 102,
        TAG_COPY_CODE = 103,
        TAG_FRIEND_COUNT = 104,
        TAG_SEARCH = 105,
        TAG_CLOSE = 109,
        TAG_EMPTY_LIST = 200,
        TAG_HELP = 400,
    };

    // Hidden and empty; null when it cannot be made.
    static FriendLayer* create(FriendLayerDelegate* delegate);
    // A panel torn down while open lets go of its friend count label.
    ~FriendLayer() override;

    FriendLayerDelegate* getDelegate() const { return _delegate; }

    void open();
    void callback_opened();
    void callback_closed();
    void destoryLayer();
    // Each rebuilds one list from the player; nothing while the panel is closed.
    void reloadFriendList();
    void reloadFriendRequestList();
    void reloadFriendApprovalList();
    void reloadSearchList();
    // Acts only while the panel is fully open.
    void keyBackClickedForLayer();
    // A null button only switches every list off.
    void delegateClickedMenuButton(engine::Sprite* button) override;
    void delegate_closeSearchLayer() override;
    // Rows outside the visible band are hidden.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void _clearListLock();
    void _switchFriendZeroMessage();
    void _switchRequestZeroMessage();
    void _switchApprovalZeroMessage();
    // True when the background stands at the screen centre.
    bool refresh();

    // True only while open, past the help and before a close began.
    bool isFullyOpened() const { return _fullyOpened; }
    float getBandTop() const { return _bandTop; }
    float getBandBottom() const { return _bandBottom; }
    engine::Sprite* getBackground() const { return _background; }
    engine::Node* getFrame(int tab) const;
    engine::ScrollView* getScrollView(int tab) const;
    FriendListBase* getList(int tab) const;
    SelectSearchLayer* getSelectSearchLayer() const { return _selectSearchLayer; }
    MenuButton* getCloseButton() const { return _closeButton; }
    MenuButton* getSearchButton() const { return _searchButton; }

protected:
    FriendLayer() = default;

private:
    void generateLayer();
    // Every list's view off and hidden, every list's buttons locked.
    void switchListsOff();
    void selectTab(int index);
    // One list rebuilt with the player's rows of `status`.
    void reloadList(int index, int status);
    void switchZeroMessage(int index);
    // The friend count label is no longer kept current by the game core.
    void forgetFriendCountLabel();

    FriendLayerDelegate* _delegate = nullptr;  // not retained
    bool _fullyOpened = false;
    float _bandTop = 0.f;
    float _bandBottom = 0.f;
    // The content, held by the display tree while the panel is open.
    engine::Sprite* _background = nullptr;
    engine::LabelTTF* _nameLabel = nullptr;
    engine::LabelAtlas* _friendCountLabel = nullptr;
    MenuButton* _searchButton = nullptr;
    MenuButton* _closeButton = nullptr;
    MenuButton* _tabs[3] = {};
    engine::Node* _frames[3] = {};
    engine::ScrollView* _scrollViews[3] = {};
    FriendListBase* _lists[3] = {};
    SelectSearchLayer* _selectSearchLayer = nullptr;
};
