/*
 * Reads and writes single integers in the engine's key-value store; writing with a null key stores
 * nothing and still reports true.
 */
#include "Util/PNRecordIO.h"

#include "engine/String.h"
#include "engine/resources/UserDefault.h"

bool PNRecordIO::write(engine::String* key, int value) {
    if (!key) return true;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key->getString(), value);
    store->flush();
    return true;
}

int PNRecordIO::maxRecord(engine::String* key) {
    if (!key) return 0;
    return engine::UserDefault::getInstance()->getIntegerForKey(key->getString(), 0);
}
