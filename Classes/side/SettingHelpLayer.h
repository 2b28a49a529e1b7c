#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "side/SecondMenuNodeDelegate.h"
#include "side/TopMenuNodeDelegate.h"

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine
class DetailNode;
class SecondMenuNode;
class SettingHelpLayerDelegate;
class TopMenuNode;

// The help browser of the settings screen: categories, the topics of one
// category and the help page of one topic, three levels that slide in from
// the right under a header with a title, a back and a close button. Empty
// until opened; built again at every opening and emptied when closed.
class SettingHelpLayer : public engine::Layer, public TopMenuNodeDelegate, public SecondMenuNodeDelegate {
public:
    static SettingHelpLayer* create(SettingHelpLayerDelegate* delegate);

    void delegate_clickedListButton(TopMenuNode::MENU_TAG tag) override;
    void delegate_clickedListButton(const std::string& text, int tag) override;

    // Builds the browser and slides in the categories.
    void open();
    // From any depth: slides out, empties the browser and tells the delegate.
    void close();

    int getDepth() const { return _depth; }
    int getCategory() const { return _category; }
    int getTopic() const { return _topic; }
    engine::Node* getHeader() const { return _header; }
    engine::Sprite* getTitleBoard() const { return _titleBoard; }
    engine::Menu* getBackButton() const { return _backButton; }
    engine::Menu* getCloseButton() const { return _closeButton; }
    TopMenuNode* getTopMenuNode() const { return _topMenuNode; }
    SecondMenuNode* getSecondMenuNode() const { return _secondMenuNode; }
    DetailNode* getDetailNode() const { return _detailNode; }

protected:
    SettingHelpLayer() = default;
    bool initWithDelegate(SettingHelpLayerDelegate* delegate);

private:
    // False when a part could not be made: the browser stays empty.
    bool generateLayer();
    // Removes every child and forgets them.
    void _empty();
    // The level node of a depth: 0 categories, 1 topics, 2 the page.
    engine::Node* _nodeOfDepth(int depth) const;
    void _lockAll();
    void _unlockDepth();
    void _setHeaderTouchable(bool touchable);
    void _moveLevelOut(engine::Node* node);
    void _moveLevelIn(engine::Node* node);
    void _moveHeaderUpAndDown(engine::SEL_CallFunc between, engine::SEL_CallFunc after);
    void _opened();

    void _next();
    void _nexting();
    void _nexted();
    void _back();
    void _backing();
    void _backed();
    void _closed();
    void _clickedBack(engine::Ref* sender);
    void _clickedClose(engine::Ref* sender);
    // The title picture of the current depth, category and topic.
    void _decoHeaderLabel();

    int _depth = 0;
    int _category = 0;
    int _topic = 0;
    SettingHelpLayerDelegate* _delegate = nullptr;  // the settings screen, not retained
    // Children of the browser's own tree while it is built, else null.
    engine::Node* _header = nullptr;
    engine::Sprite* _titleBoard = nullptr;
    engine::Menu* _backButton = nullptr;
    engine::Menu* _closeButton = nullptr;
    TopMenuNode* _topMenuNode = nullptr;
    SecondMenuNode* _secondMenuNode = nullptr;
    DetailNode* _detailNode = nullptr;
    engine::Vec2 _headerHiddenPoint;
    engine::Vec2 _headerShownPoint;
    engine::Vec2 _levelHiddenPoint;
    engine::Vec2 _levelShownPoint;
    bool _closing = false;
};
