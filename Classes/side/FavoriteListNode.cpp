/*
 * Supplies the like topics of the help menu: the pictures of five entries and the message that
 * belongs to each. One tag runs through it all, picking the entry, the scale of its title and its
 * text in either language.
 */
#include "side/FavoriteListNode.h"

#include <new>

#include "side/HelpTexts.h"

FavoriteListNode* FavoriteListNode::create(SecondMenuNodeDelegate* delegate) {
    auto* list = new (std::nothrow) FavoriteListNode();
    // The numbers in this table match BUTTON_TYPE; the scale and message lookups below compare
    // against that enum, so both must change together.
    if (list && list->initWithTopics(delegate,
                                     {
        {0, "txt_help_like.png", "txt_ttl_help_like.png"},
        {1, "txt_help_gold.png", "txt_ttl_help_gold.png"},
        {2, "txt_help_likepage.png", "txt_ttl_help_likepage.png"},
        {3, "txt_help_goldfish.png", "txt_ttl_help_goldfish.png"},
        {4, "txt_help_dairy.png", "txt_ttl_help_dairy.png"},
                                     },
                                     menu_sel(FavoriteListNode::_clicked))) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

float FavoriteListNode::titleScale(int tag) const {
    return tag == BUTTON_TYPE_DAIRY && isAppJapanese() ? 0.9f : 1.f;
}

void FavoriteListNode::_clicked(engine::Ref* sender) { _reportClicked(sender); }

std::string FavoriteListNode::_switchMessageJa(int tag) const {
    // Tags 0 to 3 map to entries 24 to 27; the English texts follow at 28 to 31, so a fifth topic
    // in this range would run into them.
    if (tag >= BUTTON_TYPE_LIKE && tag <= BUTTON_TYPE_GOLDFISH) return HelpTexts::entry(24 + tag);
    if (tag == BUTTON_TYPE_DAIRY) return HelpTexts::dailyMissionNote(true);
    // A tag outside the five topics gives an empty message.
    return std::string();
}

std::string FavoriteListNode::_switchMessageEn(int tag) const {
    if (tag >= BUTTON_TYPE_LIKE && tag <= BUTTON_TYPE_GOLDFISH) return HelpTexts::entry(28 + tag);
    if (tag == BUTTON_TYPE_DAIRY) return HelpTexts::dailyMissionNote(false);
    return std::string();
}
