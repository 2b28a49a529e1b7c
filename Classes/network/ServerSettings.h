#pragma once

#include <string>

namespace engine {
class HttpClient;
}

// The addresses of the game server and the image server, and the CA bundle
// the HTTP client verifies them with. Read once from the environment
// (CORALUNE_GAME_SERVER_URL, CORALUNE_IMAGE_SERVER_URL, CORALUNE_CA_BUNDLE)
// on first use, with the defaults below when a variable is unset.
//
// A base address must be https:// with a host name, and no user part, query,
// fragment, blank or control character; a missing final "/" is added.
// Anything else is refused with a log line and leaves the address empty, so
// that nothing is sent until a usable address is set.
class ServerSettings {
public:
    static const char* const kDefaultGameServerBaseUrl;
    static const char* const kDefaultImageServerBaseUrl;

    // "" when the address was refused.
    static const std::string& getGameServerBaseUrl();
    static const std::string& getImageServerBaseUrl();
    // Empty (the default) means the system's trusted certificates.
    static const std::string& getCaBundlePath();

    // true when the address is usable and now set; false when refused.
    static bool setGameServerBaseUrl(const std::string& url);
    static bool setImageServerBaseUrl(const std::string& url);
    static void setCaBundlePath(const std::string& path);

    // Reads the environment again, dropping what setters changed.
    static void reloadFromEnvironment();

    // Gives the client the CA bundle setting.
    static void applyTo(engine::HttpClient* client);

    // The usable form of `url` (with its final "/"), or "" when refused.
    static std::string normalizeBaseUrl(const std::string& url);

    ServerSettings() = delete;
};
