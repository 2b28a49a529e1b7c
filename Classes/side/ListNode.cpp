/*
 * Builds a menu from a table of topics and turns a press into a report of the topic's tag and
 * text. The tags travel into the menu entries and come back as the tag of the pressed item, which
 * selects the text in the language of the app. initWithTopics must have succeeded before lock or
 * unlock, as both use _menu unchecked.
 */
#include "side/ListNode.h"

#include "bridge/GameApp.h"
#include "engine/draw/Menu.h"
#include "side/HelpMenu.h"
#include "side/SecondMenuNodeDelegate.h"

bool ListNode::initWithTopics(SecondMenuNodeDelegate* delegate, const std::vector<Topic>& topics,
                              engine::SEL_MenuHandler selector) {
    if (!engine::Node::init()) return false;
    _delegate = delegate;
    // The vector is copied, but a Topic holds its picture names as plain pointers, so those
    // strings must outlive this node.
    _topics = topics;
    std::vector<HelpMenu::Entry> entries;
    for (const Topic& topic : topics) entries.push_back({topic.tag, topic.itemPicture});
    // createMenu also receives the address of _height, the value sizeHeight returns.
    _menu = HelpMenu::createMenu(entries, this, selector, &_height);
    if (!_menu) return false;
    addChild(_menu);
    return true;
}

void ListNode::lock() { _menu->setEnabled(false); }

void ListNode::unlock() { _menu->setEnabled(true); }

std::string ListNode::titlePicture(int tag) const {
    for (const Topic& topic : _topics) {
        if (topic.tag == tag) return topic.titlePicture;
    }
    return std::string();
}

float ListNode::titleScale(int) const { return 1.f; }

void ListNode::_reportClicked(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A null sender, or one that is no node, ends here without a report.
    if (!item || !_delegate) return;
    const int tag = item->getTag();
    _delegate->delegate_clickedListButton(isAppJapanese() ? _switchMessageJa(tag) : _switchMessageEn(tag), tag);
}

bool ListNode::isAppJapanese() {
    const GameApp* app = GameApp::sharedApp();
    // Without an app object this gives false, so the English text is reported.
    return app && app->isAppJapanese();
}
