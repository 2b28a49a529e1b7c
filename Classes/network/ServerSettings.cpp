/*
 * Keeps one process-wide set of server addresses and the CA bundle path, filled from the
 * environment the first time anything asks for it. Addresses from the environment and from setters
 * take the same path through acceptBaseUrl and normalizeBaseUrl, so a stored address is either
 * usable or empty. The getters hand out references into that shared set, and applyTo passes the CA
 * path on to a client.
 */
#include "network/ServerSettings.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/network/HttpClient.h"

const char* const ServerSettings::kDefaultGameServerBaseUrl = "https://game.coralune.example/";
const char* const ServerSettings::kDefaultImageServerBaseUrl = "https://image.coralune.example/";

namespace {

const char kLogTag[] = "ServerSettings";
const char kScheme[] = "https://";

struct Settings {
    std::string gameServerBaseUrl;
    std::string imageServerBaseUrl;
    std::string caBundlePath;
};

// A variable that is set but empty is not unset: it yields "", not the fallback, and as an address
// it is then refused.
std::string environmentOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string(fallback);
}

// The address as given never reaches the log: it may hold a user part.
std::string acceptBaseUrl(const std::string& url, const char* which) {
    std::string usable = ServerSettings::normalizeBaseUrl(url);
    if (usable.empty()) {
        engine::platformLog(engine::LOG_WARN, kLogTag,
                            "refused the %s address: only an https:// address with a host name is used", which);
    }
    return usable;
}

Settings loadFromEnvironment() {
    Settings settings;
    settings.gameServerBaseUrl = acceptBaseUrl(
        environmentOr("CORALUNE_GAME_SERVER_URL", ServerSettings::kDefaultGameServerBaseUrl), "game server");
    settings.imageServerBaseUrl = acceptBaseUrl(
        environmentOr("CORALUNE_IMAGE_SERVER_URL", ServerSettings::kDefaultImageServerBaseUrl), "image server");
    settings.caBundlePath = environmentOr("CORALUNE_CA_BUNDLE", "");
    return settings;
}

// The function-local static delays the load to the first call, even when that call is a setter,
// whose value then replaces the loaded one.
Settings& settings() {
    static Settings s_settings = loadFromEnvironment();
    return s_settings;
}

}  // namespace

std::string ServerSettings::normalizeBaseUrl(const std::string& url) {
    // The array size counts the closing zero byte, so 9 - 1 = 8 characters are compared. The match
    // is case-sensitive.
    const std::size_t schemeLength = sizeof kScheme - 1;
    if (url.compare(0, schemeLength, kScheme) != 0) return {};
    for (unsigned char c : url) {
        // Blanks, control and non-ASCII bytes, user parts, queries and fragments.
        if (c <= ' ' || c >= 0x7f || c == '@' || c == '?' || c == '#' || c == '\\') return {};
    }
    const std::size_t hostEnd = url.find('/', schemeLength);
    const std::size_t hostLength = (hostEnd == std::string::npos ? url.size() : hostEnd) - schemeLength;
    if (hostLength == 0 || url[schemeLength] == ':') return {};
    std::string usable = url;
    if (usable.back() != '/') usable.push_back('/');
    return usable;
}

// The reference shows later changes too; copy the string to keep the present value.
const std::string& ServerSettings::getGameServerBaseUrl() {
    return settings().gameServerBaseUrl;
}

const std::string& ServerSettings::getImageServerBaseUrl() {
    return settings().imageServerBaseUrl;
}

const std::string& ServerSettings::getCaBundlePath() {
    return settings().caBundlePath;
}

// A refused address also replaces the previous one, so after false the old server is no longer in
// use.
bool ServerSettings::setGameServerBaseUrl(const std::string& url) {
    settings().gameServerBaseUrl = acceptBaseUrl(url, "game server");
    return !settings().gameServerBaseUrl.empty();
}

bool ServerSettings::setImageServerBaseUrl(const std::string& url) {
    settings().imageServerBaseUrl = acceptBaseUrl(url, "image server");
    return !settings().imageServerBaseUrl.empty();
}

// Stores the path unchecked and touches no client; applyTo has to be called to hand it over.
void ServerSettings::setCaBundlePath(const std::string& path) {
    settings().caBundlePath = path;
}

void ServerSettings::reloadFromEnvironment() {
    // Assigns into the existing object, so references from the getters stay valid and show the new
    // values.
    settings() = loadFromEnvironment();
}

void ServerSettings::applyTo(engine::HttpClient* client) {
    if (client) client->setCaBundlePath(getCaBundlePath());
}
