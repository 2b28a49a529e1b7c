#pragma once
// A helper process of the tests that speaks one JSON object per line: the
// commands go to its standard input, its answers come from its standard
// output. Closing its input asks it to stop; one that does not stop within
// a few seconds is killed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <picojson.h>

extern char** environ;

namespace test_support {

class JsonLineChild {
public:
    JsonLineChild() = default;
    ~JsonLineChild() { stop(); }
    JsonLineChild(const JsonLineChild&) = delete;
    JsonLineChild& operator=(const JsonLineChild&) = delete;

    // Starts the program with its arguments (args[0] is the program) and
    // returns its first line. Throws when it cannot be started or says nothing.
    picojson::object start(std::vector<std::string> args, int timeoutMs = 60000) {
        // Writing to a helper that died must fail, not kill the test process.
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
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        _toChild = input[1];
        _fromChild = output[0];
        if (spawned != 0) {
            _pid = -1;
            stop();
            throw std::runtime_error("cannot start " + args[0]);
        }
        return readLine(timeoutMs);
    }

    // Sends one command and returns the answer, which must say "ok": true.
    picojson::object command(const picojson::object& message, int timeoutMs = 60000) {
        const std::string line = picojson::value(message).serialize() + "\n";
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = write(_toChild, line.data() + written, line.size() - written);
            if (n <= 0) throw std::runtime_error("the helper process is gone");
            written += static_cast<std::size_t>(n);
        }
        picojson::object reply = readLine(timeoutMs);
        if (!reply["ok"].is<bool>() || !reply["ok"].get<bool>()) {
            throw std::runtime_error("the helper process refused a command");
        }
        return reply;
    }

    void stop() {
        if (_pid > 0) {
            closeFd(_toChild);  // end of input stops the helper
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
        closeFd(_toChild);
        closeFd(_fromChild);
        _buffer.clear();
    }

private:
    static void closeFd(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    picojson::object readLine(int timeoutMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::size_t end = _buffer.find('\n');
            if (end != std::string::npos) {
                picojson::value value;
                const std::string error = picojson::parse(value, _buffer.substr(0, end));
                _buffer.erase(0, end + 1);
                if (!error.empty() || !value.is<picojson::object>()) {
                    throw std::runtime_error("unreadable answer from the helper process");
                }
                return value.get<picojson::object>();
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd descriptor{_fromChild, POLLIN, 0};
            if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
                throw std::runtime_error("no answer from the helper process");
            }
            char chunk[65536];
            const ssize_t n = read(_fromChild, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("the helper process is gone");
            _buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t _pid = -1;
    int _toChild = -1;
    int _fromChild = -1;
    std::string _buffer;
};

}  // namespace test_support
