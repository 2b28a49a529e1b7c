/*
 * Shows a warning picture that a tap dismisses, unless the record store says the player has opted
 * out. show builds the frame, picture and check box anew and reveals them; tapped either toggles
 * the box or stores the choice, hides the popup and tells the delegate. A skipped and a dismissed
 * notice end in the same delegate call, so a waiting scene hears of it either way.
 */
#include "side/InfoEventLayer.h"

#include <new>

#include "Util/ModalBackdrop.h"
#include "Util/PNRecordIO.h"
#include "Util/TCheckBox.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "side/MessageTable.h"

InfoEventLayer* InfoEventLayer::create(InfoEventLayerDelegate* delegate) { return createPopup<InfoEventLayer>(delegate); }

void InfoEventLayer::show() {
    if (isVisible()) return;
    removeContent();
    removeChildByTag(kFrameTag, true);
    if (PNRecordIO::maxRecord(kRecordKey) == 1) {
        if (_delegate) _delegate->delegate_closedInfoEventLayer();
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2, window.height / 2);
    if (engine::Scale9Sprite* frame =
            engine::Scale9Sprite::create("bg_developer_warning_mini.png", engine::Rect(80, 80, 40, 40))) {
        frame->setContentSize(WindowUtility::resize(810, 500));
        frame->setPosition(centre);
        addChild(frame, 1, kFrameTag);
    }
    engine::Sprite* picture = ModalBackdrop::fileOrEmpty("txt_warning.png");
    picture->setPosition(centre);
    addChild(picture, 2, kPictureTag);
    if (TCheckBox* box = createCheckBox()) {
        // The box is a child of the picture, so it is placed from the picture's right edge: width
        // 700 less 298 gives 402.
        const float width = picture->getContentSize().width;
        box->setPosition(width - WindowUtility::resizeX(MessageTable::isJapanese() ? 256 : 298),
                         WindowUtility::resizeY(16));
        picture->addChild(box, 1, kCheckBoxTag);
    }
    showPopup(false);
}

void InfoEventLayer::tapped(engine::Touch* touch) {
    // A touch spent on the box leaves the notice open.
    if (toggleCheckBoxAt(touch)) return;
    TCheckBox* box = getCheckBox();
    if (box && box->isCheckOn()) PNRecordIO::write(kRecordKey, 1);
    hidePopup();
    removeChildByTag(kFrameTag, true);
    if (_delegate) _delegate->delegate_closedInfoEventLayer();
}
