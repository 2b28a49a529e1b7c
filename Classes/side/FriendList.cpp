/*
 * Fills the friend list by handing the shared row builder this list's two pictures, then adding
 * visit and delete buttons and two gauges to each row it calls back for. A gauge is a picture
 * whose file name ends in a stepped value, so each step returned below needs a picture of that
 * number. A record without player info keeps its buttons but shows no gauges.
 */
#include "side/FriendList.h"

#include <string>

#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "model/OtherPlayerInfo.h"
#include "model/VisitRow.h"

namespace {

// The feeding gauge's step from the average hunger percent: the hungrier, the emptier.
int feedingStep(int hungryPercent) {
    // A bound belongs to the emptier step: 19 gives 100, 20 gives 70 and 90 gives 0.
    if (hungryPercent < 20) return 100;
    if (hungryPercent < 60) return 70;
    if (hungryPercent < 90) return 30;
    return 0;
}

// The cleaning gauge's step from the moss count: the more moss, the fuller the need.
int cleaningStep(int mossCount) {
    // Tested from the highest bound down, so 25 to 39 gives 70 and 9 gives 0.
    if (mossCount >= 40) return 100;
    if (mossCount >= 25) return 70;
    if (mossCount >= 10) return 30;
    return 0;
}

engine::Sprite* addGauge(engine::Sprite* rowSprite, const std::string& picture, float fromRight) {
    engine::Sprite* gauge = engine::Sprite::createWithSpriteFrameName(picture);
    if (!gauge) return nullptr;
    const engine::Size rowSize = rowSprite->getContentSize();
    gauge->setPosition(
        engine::Vec2(rowSize.width - WindowUtility::resizeX(fromRight), rowSize.height / 2 + WindowUtility::resizeY(2)));
    rowSprite->addChild(gauge);
    return gauge;
}

}  // namespace

void FriendList::reload(engine::Array* rows, const engine::Size& viewSize) {
    buildRows(rows, viewSize, "bg_friend_list2.png", "star_shop.png");
}

void FriendList::addRowButtons(engine::Sprite* rowSprite, VisitRow* row) {
    addRowButton(rowSprite, row, "btn_visit.png", TAG_VISIT, 100);
    addRowButton(rowSprite, row, "btn_delete.png", TAG_DELETE, 220);

    const OtherPlayerInfo* info = row->getOtherPlayerInfo();
    if (!info) return;
    addGauge(rowSprite, "feeding_" + std::to_string(feedingStep(info->getAvgHungryPercent())) + ".png", 392);
    engine::Sprite* cleaning =
        addGauge(rowSprite, "clean_" + std::to_string(cleaningStep(info->getMossCount())) + ".png", 322);
    // The number appears from two boxes up. It is a child of the cleaning gauge, so without that
    // picture there is nothing to hold it.
    if (!cleaning || info->getWaterBoxCount() < 2) return;
    if (engine::LabelAtlas* count =
            PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_FRIEND_LIST_NUMBER, info->getWaterBoxCount())) {
        count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size size = cleaning->getContentSize();
        count->setPosition(engine::Vec2(size.width / 2, size.height / 2 + WindowUtility::resizeY(18)));
        cleaning->addChild(count);
    }
}
