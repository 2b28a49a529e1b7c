#pragma once

#include <new>
#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/input/ScrollView.h"
#include "network/JsonMap.h"
#include "side/FriendListDelegate.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
class BaseSearchLayerDelegate;
class MenuButton;
class SearchList;

// A friend search over the friend panel: a dimmed board, the results of the
// last search as a search list standing exactly where the panel's lists
// stand, a search button and a close button beside the board. Made hidden
// and locked; the results stay until the next search.
class BaseSearchLayer : public MasterLayer,
                        public MenuButtonDelegate,
                        public FriendListDelegate,
                        public engine::ScrollViewDelegate {
public:
    enum { TAG_SEARCH = 100, TAG_CLOSE = 109, TAG_NO_RESULT = 200 };
    // More results than any screen shows are not made into rows.
    static constexpr int kMaxResults = 200;

    ~BaseSearchLayer() override;

    // Sends the search, or explains why not.
    virtual void _search() = 0;
    // Visible, its buttons and its list's touches on.
    virtual void show() = 0;
    // A press of its close button.
    void close();

    // The result list's view of that size at that point (screen coordinates),
    // its band the view's height.
    void setList(const engine::Size& size, const engine::Vec2& point);
    // The search button searches; any other button closes the layer.
    void delegateClickedMenuButton(engine::Sprite* button) override;
    // The answer of "friend_search": the results replace the last ones.
    // Ignored once the layer has left the screen.
    void responsedSearchResult(JsonMap response);
    // The current results drawn again (after a friend action), keeping the
    // scroll offset.
    void reload();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // Shown when the row overlaps the band, hidden otherwise.
    void _scrollCheck(engine::Node* row);

    // The results, SearchRow each, in the answer's order.
    engine::Array* getResults() const { return _results; }
    engine::Sprite* getBoard() const { return _board; }
    engine::ScrollView* getScrollView() const { return _scrollView; }
    SearchList* getSearchList() const { return _searchList; }
    MenuButton* getSearchButton() const { return _searchButton; }
    MenuButton* getCloseButton() const { return _closeButton; }
    float getBandTop() const { return _bandTop; }
    float getBandBottom() const { return _bandBottom; }

protected:
    // A hidden, locked search layer of that kind on that board; null when it
    // cannot be made.
    template <typename Layer>
    static Layer* createLayer(BaseSearchLayerDelegate* delegate, const engine::Size& size, const engine::Vec2& point,
                              const std::string& boardPicture);

    BaseSearchLayer();
    // The dimmer, the board of that picture with its top 18 units under the
    // screen's top, the close button beside it and the result list; then
    // locked and hidden. The subclass adds its own pieces to the board first
    // through `buildBoard`.
    bool initWithDelegate(BaseSearchLayerDelegate* delegate, const engine::Size& size, const engine::Vec2& point,
                          const std::string& boardPicture);
    virtual void buildBoard() = 0;
    // The search button on the board, at that point; kept as `_searchButton`.
    void addSearchButton(const std::string& picture, const engine::Vec2& position);
    // Made visible with its buttons and the list's touches on.
    void showLayer();
    // Hidden and locked, the list's touches off.
    virtual void hideLayer();
    // The list's buttons on exactly while the layer is visible.
    void syncListLock();

    BaseSearchLayerDelegate* _delegate = nullptr;  // the chooser, not retained
    float _bandTop = 0.f;
    float _bandBottom = 0.f;
    engine::Array* _results = nullptr;  // owned
    // Held by the display tree.
    engine::Sprite* _board = nullptr;
    engine::ScrollView* _scrollView = nullptr;
    SearchList* _searchList = nullptr;
    MenuButton* _searchButton = nullptr;
    MenuButton* _closeButton = nullptr;
};

template <typename Layer>
Layer* BaseSearchLayer::createLayer(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                    const engine::Vec2& point, const std::string& boardPicture) {
    auto* layer = new (std::nothrow) Layer();
    if (!layer || !layer->initWithDelegate(delegate, size, point, boardPicture)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
