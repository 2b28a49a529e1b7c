#pragma once
// The local game server and image server (server/coralune_server.py) as a
// child process on a data folder of the test's own, with a fixed clock. Its
// control channel (stdin and stdout, one JSON line each way) reads the stored
// state of an account and sets the admin page's states; a restart keeps the
// data folder and the ports.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <picojson.h>

extern char** environ;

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

    // The picture paths the image server has served, in order.
    std::vector<std::string> servedPictures() {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("images")}});
        std::vector<std::string> paths;
        for (const picojson::value& path : reply["paths"].get<picojson::array>()) paths.push_back(path.get<std::string>());
        return paths;
    }

private:
    void start() {
        signal(SIGPIPE, SIG_IGN);
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        if (pipe2(output, O_CLOEXEC) != 0) {
            close(input[0]);
            close(input[1]);
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::vector<std::string> args = {PYTHON3_EXECUTABLE, REPO_SOURCE_DIR "/server/coralune_server.py",
                                         "--data", _data, "--clock", std::to_string(_clock),
                                         "--download-no", std::to_string(_downloadNo),
                                         "--game-port", std::to_string(_gamePort),
                                         "--image-port", std::to_string(_imagePort), "--control"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        _toServer = input[1];
        _fromServer = output[0];
        if (spawned != 0) {
            _pid = -1;
            stop();
            throw std::runtime_error("cannot start the local servers");
        }
        picojson::object ready = readLine(60000);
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

    void stop() {
        if (_pid > 0) {
            closeFd(_toServer);  // end of input stops the servers
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            int status = 0;
            while (waitpid(_pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    kill(_pid, SIGKILL);
                    waitpid(_pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        _pid = -1;
        closeFd(_toServer);
        closeFd(_fromServer);
        _buffer.clear();
    }

    static int portOf(const std::string& url) {
        const std::size_t colon = url.rfind(':');
        return colon == std::string::npos ? 0 : std::stoi(url.substr(colon + 1));
    }

    static void closeFd(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    picojson::object command(const picojson::object& message) {
        const std::string line = picojson::value(message).serialize() + "\n";
        if (write(_toServer, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw std::runtime_error("the local servers are gone");
        }
        picojson::object reply = readLine(30000);
        if (!reply["ok"].is<bool>() || !reply["ok"].get<bool>()) throw std::runtime_error("the local servers refused");
        return reply;
    }

    picojson::object readLine(int timeoutMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::size_t end = _buffer.find('\n');
            if (end != std::string::npos) {
                picojson::value value;
                const std::string error = picojson::parse(value, _buffer.substr(0, end));
                _buffer.erase(0, end + 1);
                if (!error.empty() || !value.is<picojson::object>()) throw std::runtime_error("unreadable line");
                return value.get<picojson::object>();
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd descriptor{_fromServer, POLLIN, 0};
            if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
                throw std::runtime_error("no answer from the local servers");
            }
            char chunk[65536];
            const ssize_t n = read(_fromServer, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("the local servers are gone");
            _buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

    std::string _data;
    int64_t _clock;
    int _downloadNo;
    int _gamePort = 0;
    int _imagePort = 0;
    pid_t _pid = -1;
    int _toServer = -1;
    int _fromServer = -1;
    std::string _buffer;
    std::string _gameUrl, _imageUrl, _ca, _tokenFile;
};

}  // namespace e2etest
