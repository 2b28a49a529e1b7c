#include "network/RequestDictionary.h"

#include <cstdio>
#include <iterator>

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
    std::snprintf(text, sizeof text, "%f", static_cast<double>(dovunative::NativeCodeLauncher::getOSVersion()));
    dictionary->setObject(text, "os_version");
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    if (player->getId() != 0) {
        std::snprintf(text, sizeof text, "%d", player->getId());
        dictionary->setObject(text, "member_id");
    }
    if (!player->getCode().empty()) dictionary->setObject(player->getCode(), "code");
    return dictionary;
}

void RequestDictionary::setObject(const std::string& value, const std::string& key) {
    const auto found = _index.find(key);
    if (found != _index.end()) _entries.erase(found->second);
    _entries.emplace_back(key, value);
    _index[key] = std::prev(_entries.end());
}

const std::string* RequestDictionary::objectForKey(const std::string& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
}

void RequestDictionary::removeObjectForKey(const std::string& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return;
    _entries.erase(found->second);
    _index.erase(found);
}

std::vector<std::string> RequestDictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

std::string RequestDictionary::convertRequestData() const {
    std::string body;
    for (const auto& entry : _entries) {
        if (!body.empty()) body.push_back('&');
        body += entry.first;
        body.push_back('=');
        body += encodeFormValue(entry.second);
    }
    return body;
}
