/*
 * Sets up a help list of six game topics and finds the text for each. The tag given to a topic
 * here is also what the two text methods turn into a HelpTexts index, so the topics' tags, the
 * BUTTON_TYPE values and the order of the entries in the text file must change together.
 */
#include "side/GameListNode.h"

#include <new>

#include "side/HelpTexts.h"

GameListNode* GameListNode::create(SecondMenuNodeDelegate* delegate) {
    auto* list = new (std::nothrow) GameListNode();
    if (list && list->initWithTopics(delegate,
                                     {
        {0, "txt_help_menu.png", "txt_ttl_help_menu.png"},
        {1, "txt_help_fish.png", "txt_ttl_help_fish.png"},
        {2, "txt_help_interior.png", "txt_ttl_help_interior.png"},
        {3, "txt_help_clean.png", "txt_ttl_help_clean.png"},
        {4, "txt_help_friend.png", "txt_ttl_help_friend.png"},
        {5, "txt_help_star.png", "txt_ttl_help_star.png"},
                                     },
                                     menu_sel(GameListNode::_clicked))) {
        list->autorelease();
        return list;
    }
    // Also reached with null when the allocation failed; deleting null does nothing.
    delete list;
    return nullptr;
}

void GameListNode::_clicked(engine::Ref* sender) { _reportClicked(sender); }

std::string GameListNode::_switchMessageJa(int tag) const {
    // Tag 0 is the menu picture and has no text.
    if (tag >= BUTTON_TYPE_FISH && tag <= BUTTON_TYPE_STAR) return HelpTexts::entry(tag - 1);
    return std::string();
}

std::string GameListNode::_switchMessageEn(int tag) const {
    // The English texts start at entry 6: tag 1 reads entry 6 and tag 5 reads entry 10, where the
    // Japanese ones read 0 and 4.
    if (tag >= BUTTON_TYPE_FISH && tag <= BUTTON_TYPE_STAR) return HelpTexts::entry(6 + tag - 1);
    return std::string();
}
