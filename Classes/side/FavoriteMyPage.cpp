/*
 * Builds the player's own page from one picture that carries all the numbers, with a title plate
 * above it. The gold tickets are read from the player once, during init, while the likes and the
 * rank come later through the setters. Each setter adds a fresh label and keeps no pointer to it,
 * so a page is meant to get each value once.
 */
#include "side/FavoriteMyPage.h"

#include <cstdio>
#include <new>

#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"

FavoriteMyPage* FavoriteMyPage::create() {
    auto* page = new (std::nothrow) FavoriteMyPage();
    if (!page || !page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool FavoriteMyPage::init() {
    if (!MasterLayer::init()) return false;
    _picture = engine::Sprite::create("bg_mypage.png");
    // Without its picture the page still counts as created, just empty; placeOnPicture then drops
    // every label.
    if (!_picture) return true;
    _picture->setAnchorPoint(engine::Vec2(0.f, 0.f));
    _picture->setPosition(0.f, 0.f);
    addChild(_picture);
    const engine::Size size = _picture->getContentSize();
    if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("bg_ttl_rank.png")) {
        const engine::Size plateSize = plate->getContentSize();
        // The plate stands above the picture with a gap of 5: at scale 1, a picture 400 high and a
        // plate 60 high give a centre at 400 + 5 + 30 = 435.
        plate->setPosition(size.width / 2, size.height + WindowUtility::resizeY(5) + plateSize.height / 2);
        addChild(plate);
        if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("ttl_mypage.png")) {
            // The title is a child of the plate, so this position starts at the plate's corner and
            // not at the page's.
            title->setPosition(plateSize.width / 2 + WindowUtility::resizeX(34), plateSize.height / 2);
            plate->addChild(title);
        }
    }
    placeOnPicture(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND,
                                           GameCore::sharedGameCore()->getPlayer()->getGoldTicket()),
                   -48, -70);
    return true;
}

void FavoriteMyPage::placeOnPicture(engine::Node* label, float dx, float dy) {
    if (!label || !_picture) return;
    const engine::Size size = _picture->getContentSize();
    // The right edge is fixed, so a longer number grows to the left.
    label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    label->setPosition(size.width / 2 + WindowUtility::resizeX(dx), size.height / 2 + WindowUtility::resizeY(dy));
    _picture->addChild(label);
}

void FavoriteMyPage::setFavoriteThisMonthPoint(int point) {
    placeOnPicture(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND, point), -48, 35);
}

void FavoriteMyPage::setFavoriteTotalPoint(int point) {
    placeOnPicture(PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND, point), 236, -71);
}

void FavoriteMyPage::setRank(int rank) {
    // Zero and negative ranks keep the dash, which is why the rank goes through the text atlas and
    // not the integer one. Sixteen characters hold any 32-bit number.
    char text[16] = "-";
    if (rank >= 1) std::snprintf(text, sizeof text, "%d", rank);
    placeOnPicture(PNAtlas::createAtlasChar(PNAtlas::PNATLAS_TYPE_RANK_TEXT, text), 210, 35);
}
