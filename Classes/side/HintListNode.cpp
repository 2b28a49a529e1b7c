/*
 * Sets up a help list of six hint topics and draws their texts from two places. Tags 0 to 4 are
 * offsets into the numbered entries of HelpTexts, with a separate block for each language, while
 * the challenge topic has a note of its own. Changing a tag therefore also changes which text its
 * topic shows.
 */
#include "side/HintListNode.h"

#include <new>

#include "side/HelpTexts.h"

HintListNode* HintListNode::create(SecondMenuNodeDelegate* delegate) {
    auto* list = new (std::nothrow) HintListNode();
    if (list && list->initWithTopics(delegate,
                                     {
        {0, "txt_help_love.png", "txt_ttl_help_love.png"},
        {1, "txt_help_rare.png", "txt_ttl_help_rare.png"},
        {2, "txt_help_gage.png", "txt_ttl_help_gage.png"},
        {3, "txt_help_loginbonus.png", "txt_ttl_help_loginbonus.png"},
        {4, "txt_help_news.png", "txt_ttl_help_news.png"},
        {5, "txt_help_challenge.png", "txt_ttl_help_challenge.png"},
                                     },
                                     menu_sel(HintListNode::_clicked))) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

void HintListNode::_clicked(engine::Ref* sender) { _reportClicked(sender); }

std::string HintListNode::_switchMessageJa(int tag) const {
    // The Japanese block starts at 12, so tag 0 reads entry 12 and tag 4 reads entry 16.
    if (tag >= BUTTON_TYPE_LOVE && tag <= BUTTON_TYPE_NEWS) return HelpTexts::entry(12 + tag);
    if (tag == BUTTON_TYPE_CHALLENGE) return HelpTexts::challengeNote(true);
    return std::string();
}

std::string HintListNode::_switchMessageEn(int tag) const {
    // The English block starts at 18, so tag 4 reads entry 22.
    if (tag >= BUTTON_TYPE_LOVE && tag <= BUTTON_TYPE_NEWS) return HelpTexts::entry(18 + tag);
    if (tag == BUTTON_TYPE_CHALLENGE) return HelpTexts::challengeNote(false);
    return std::string();
}
