/*
 * Sets up a topic list of six entries and finds the help text that belongs to a tapped tag.
 */
#include "side/OtherListNode.h"

#include <new>

#include "side/HelpTexts.h"

OtherListNode* OtherListNode::create(SecondMenuNodeDelegate* delegate) {
    auto* list = new (std::nothrow) OtherListNode();
    // The leading number is the tag that selects the text, not the position: 5 stands before 3 and
    // 4.
    if (list && list->initWithTopics(delegate,
                                     {
        {0, "txt_help_logout.png", "txt_ttl_help_logout.png"},
        {1, "txt_help_convert.png", "txt_ttl_help_convert.png"},
        {2, "txt_help_carge.png", "txt_ttl_help_carge.png"},
        {5, "txt_help_enjoy.png", "txt_ttl_help_enjoy.png"},
        {3, "txt_help_addtank.png", "txt_ttl_help_addtank.png"},
        {4, "txt_help_move.png", "txt_ttl_help_move.png"},
                                     },
                                     menu_sel(OtherListNode::_clicked))) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

void OtherListNode::_clicked(engine::Ref* sender) { _reportClicked(sender); }

std::string OtherListNode::_switchMessageJa(int tag) const {
    // Entry 36 only repeats 32: tag 4 has its own note.
    if (tag == BUTTON_TYPE_MOVE) return HelpTexts::moveItemsNote(true);
    // Tag 4 lies inside this range too, so it has to be caught first. Tag 0 reads entry 32 and tag
    // 5 entry 37.
    if (tag >= BUTTON_TYPE_LOGOUT && tag <= BUTTON_TYPE_ENJOY) return HelpTexts::entry(32 + tag);
    return std::string();
}

std::string OtherListNode::_switchMessageEn(int tag) const {
    if (tag == BUTTON_TYPE_MOVE) return HelpTexts::moveItemsNote(false);
    // The English texts follow the Japanese ones: tag 0 reads entry 38, tag 5 entry 43.
    if (tag >= BUTTON_TYPE_LOGOUT && tag <= BUTTON_TYPE_ENJOY) return HelpTexts::entry(38 + tag);
    return std::string();
}
