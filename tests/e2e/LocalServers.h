#pragma once
// The local game server and image server (server/coralune_server.py) as a
// child process on a data folder of the test's own, with a fixed clock. Its
// control channel (stdin and stdout, one JSON line each way) reads the stored
// state of an account and sets the admin page's states; a restart keeps the
// data folder and the ports.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <picojson.h>

#include "support/JsonLineChild.h"

namespace e2etest {

class LocalServers {
public:
    LocalServers(const std::string& dataDirectory, int64_t clock, int downloadNo = 0)
        : _data(dataDirectory), _clock(clock), _downloadNo(downloadNo) {
        start();
    }
    ~LocalServers() { stop(); }
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    const std::string& gameUrl() const { return _gameUrl; }
    const std::string& imageUrl() const { return _imageUrl; }
    const std::string& caBundle() const { return _ca; }
    const std::string& adminTokenFile() const { return _tokenFile; }
    int64_t clock() const { return _clock; }

    // Stops the process and starts a new one on the same folder and ports,
    // at the clock it had.
    void restart() {
        stop();
        start();
    }

    // Everything stored of the account, as the server keeps it: "member",
    // "waterboxes", "fish", "items", "friends", "infos", "likes_given",
    // "likes_received"; null when there is no such account.
    picojson::value state(int memberId) {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("state")},
                                                          {"member_id", picojson::value(double(memberId))}});
        return reply["state"];
    }

    // An admin action, as the admin page takes it.
    void admin(const std::string& action, const picojson::object& fields = {}) {
        picojson::object message = fields;
        message["cmd"] = picojson::value("admin");
        message["action"] = picojson::value(action);
        command(message);
        if (action == "clock") _clock = static_cast<int64_t>(fields.at("time").get<double>());
    }

    void setClock(int64_t time) { admin("clock", {{"time", picojson::value(double(time))}}); }

    // The store stand-in's signature of purchase data.
    std::string signReceipt(const std::string& data) {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("sign_receipt")},
                                                          {"data", picojson::value(data)}});
        return reply["signature"].get<std::string>();
    }

    // The picture paths the image server has served, in order.
    std::vector<std::string> servedPictures() {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("images")}});
        std::vector<std::string> paths;
        for (const picojson::value& path : reply["paths"].get<picojson::array>()) paths.push_back(path.get<std::string>());
        return paths;
    }

    // The page names of the commands the game server has received since it started, in order.
    std::vector<std::string> receivedPages() {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("pages")}});
        std::vector<std::string> pages;
        for (const picojson::value& page : reply["pages"].get<picojson::array>()) pages.push_back(page.get<std::string>());
        return pages;
    }

private:
    void start() {
        picojson::object ready = _child.start({PYTHON3_EXECUTABLE, REPO_SOURCE_DIR "/server/coralune_server.py",
                                               "--data", _data, "--clock", std::to_string(_clock),
                                               "--download-no", std::to_string(_downloadNo),
                                               "--game-port", std::to_string(_gamePort),
                                               "--image-port", std::to_string(_imagePort), "--control"});
        if (!ready["game_url"].is<std::string>() || !ready["image_url"].is<std::string>()) {
            stop();
            throw std::runtime_error("the local servers did not start");
        }
        _gameUrl = ready["game_url"].get<std::string>();
        _imageUrl = ready["image_url"].get<std::string>();
        _ca = ready["ca"].get<std::string>();
        _tokenFile = ready["admin_token_file"].get<std::string>();
        _gamePort = portOf(_gameUrl);
        _imagePort = portOf(_imageUrl);
    }

    void stop() { _child.stop(); }

    static int portOf(const std::string& url) {
        const std::size_t colon = url.rfind(':');
        return colon == std::string::npos ? 0 : std::stoi(url.substr(colon + 1));
    }

    picojson::object command(const picojson::object& message) { return _child.command(message, 30000); }

    std::string _data;
    int64_t _clock;
    int _downloadNo;
    int _gamePort = 0;
    int _imagePort = 0;
    test_support::JsonLineChild _child;
    std::string _gameUrl, _imageUrl, _ca, _tokenFile;
};

}  // namespace e2etest
