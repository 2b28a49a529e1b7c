/*
 * Builds the form body of a server command. create fills in the common fields, callers add their
 * own through setObject, and convertRequestData joins them in dictionary order, passing each
 * string value through encodeFormValue.
 */
#include "network/RequestDictionary.h"

#include <cstdio>

#include "bridge/NativeCodeLauncher.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/FormEncoding.h"

RequestDictionary* RequestDictionary::create(const std::string& page) {
    auto* dictionary = new RequestDictionary();
    dictionary->autorelease();
    dictionary->setObject(page, "page");
    dictionary->setObject("2", "platform_type");
    dictionary->setObject(dovunative::NativeCodeLauncher::getAppVersion(), "app_version");
    char text[64];
    // "%f" writes six decimals, so 9.5 is sent as "9.500000".
    std::snprintf(text, sizeof text, "%f", static_cast<double>(dovunative::NativeCodeLauncher::getOSVersion()));
    dictionary->setObject(text, "os_version");
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    // Id 0 means that the player has no id yet, so the field is left out altogether.
    if (player->getId() != 0) {
        std::snprintf(text, sizeof text, "%d", player->getId());
        dictionary->setObject(text, "member_id");
    }
    if (!player->getCode().empty()) dictionary->setObject(player->getCode(), "code");
    return dictionary;
}

void RequestDictionary::setObject(engine::String* value, const std::string& key) {
    if (!value) return;
    engine::Ref* current = objectForKey(key);
    // Setting the same object again returns early and keeps the key's position; an equal text in a
    // new string object still moves it to the end.
    if (current == value) return;
    // Held across the removal: the old value may be the last owner of the new one.
    value->retain();
    if (current) removeObjectForKey(key);
    engine::Dictionary::setObject(value, key);
    value->release();
}

void RequestDictionary::setObject(const std::string& value, const std::string& key) {
    setObject(engine::String::create(value), key);
}

engine::String* RequestDictionary::convertRequestData() const {
    if (count() == 0) return nullptr;
    std::string body;
    bool first = true;
    for (const Entry& entry : *this) {
        if (!first) body.push_back('&');
        first = false;
        body += entry.stringKey;
        body.push_back('=');
        const auto* value = dynamic_cast<const engine::String*>(entry.object);
        // A value that is not an engine string leaves "key=" with nothing after it.
        if (value) body += encodeFormValue(value->getString());
    }
    return engine::String::create(body);
}
