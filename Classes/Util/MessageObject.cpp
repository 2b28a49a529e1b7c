/*
 * Makes a button's stored call and lets go of its data.
 */
#include "Util/MessageObject.h"

MessageObject::~MessageObject() { engine::releaseAndClear(_data); }

void MessageObject::call() {
    if (_target && _sel) (_target->*_sel)(_data);
}
