/*
 * Manages the single label reference of a row: setLabel takes it, the destructor gives it back.
 */
#include "model/InfoRow.h"

#include "engine/draw/LabelTTF.h"

InfoRow::~InfoRow() {
    engine::releaseAndClear(_label);
}

void InfoRow::setLabel(engine::LabelTTF* label) {
    engine::assignRetained(_label, label);
}

engine::Texture2D* InfoRow::getLabelTexture() const {
    return _label ? _label->getTexture() : nullptr;
}
