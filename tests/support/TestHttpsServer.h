#pragma once
// A scriptable HTTPS server on loopback for the tests (servers/https_test_server.py),
// run as a child process. It makes a fresh CA and a certificate for the given
// host name, and stops by itself when this process goes away.
//
// Suites that include this need PYTHON3_EXECUTABLE and TEST_SOURCE_DIR, which
// every suite gets.

#include <stdlib.h>
#include <strings.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <picojson.h>

#include "support/JsonLineChild.h"

namespace test_support {

using NameValueList = std::vector<std::pair<std::string, std::string>>;

// How the server answers a request.
struct ServerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    NameValueList headers;
    int delayMs = 0;       // wait before answering
    bool reset = false;    // drop the connection with a TCP reset instead
    bool once = false;     // used up by one request, before the lasting answer

    static ServerAnswer json(const std::string& text, int status = 200) {
        ServerAnswer answer;
        answer.body = text;
        answer.status = status;
        return answer;
    }
    static ServerAnswer empty(int status = 200) { return json("", status); }
    static ServerAnswer connectionReset() {
        ServerAnswer answer;
        answer.reset = true;
        return answer;
    }
    ServerAnswer& delayed(int milliseconds) {
        delayMs = milliseconds;
        return *this;
    }
    ServerAnswer& onlyOnce() {
        once = true;
        return *this;
    }
};

// One request as the server received it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string query;
    NameValueList headers;  // in the order sent
    NameValueList form;     // form fields of the body, in order, decoded
    std::string body;       // raw body bytes
    double arrivalTime = 0;   // Unix seconds
    double answeredTime = 0;  // when the answer began (after any delay); 0 if not yet

    // First header of that name (case-insensitive), or empty.
    std::string header(const std::string& name) const {
        for (const auto& entry : headers) {
            if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return entry.second;
        }
        return {};
    }
    bool hasHeader(const std::string& name) const {
        for (const auto& entry : headers) {
            if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return true;
        }
        return false;
    }
    // First form field of that name, or empty.
    std::string field(const std::string& name) const {
        for (const auto& entry : form) {
            if (entry.first == name) return entry.second;
        }
        return {};
    }
};

class TestHttpsServer {
public:
    // The certificate is made for `certificateHost`; any other name is a
    // wrong host name for it. Throws when the server cannot be started.
    explicit TestHttpsServer(const std::string& certificateHost = "localhost") {
        start(certificateHost);
    }
    ~TestHttpsServer() { stop(); }
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    int port() const { return _port; }
    // The PEM file of this server's own CA.
    const std::string& caBundlePath() const { return _caPath; }
    // "https://localhost:<port>" followed by `path`.
    std::string url(const std::string& path = "/", const std::string& host = "localhost") const {
        return "https://" + host + ":" + std::to_string(_port) + path;
    }

    // The answer to requests for `path`.
    void answer(const std::string& path, const ServerAnswer& answer) { script(path, nullptr, answer); }
    // The answer to requests for `path` whose form field "page" is `page`;
    // takes precedence over the answer for the path alone.
    void answerPage(const std::string& path, const std::string& page, const ServerAnswer& answer) {
        script(path, &page, answer);
    }

    std::vector<ReceivedRequest> requests() {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("requests")}});
        std::vector<ReceivedRequest> list;
        for (const picojson::value& item : reply["requests"].get<picojson::array>()) {
            const picojson::object& entry = item.get<picojson::object>();
            ReceivedRequest request;
            request.method = entry.at("method").get<std::string>();
            request.path = entry.at("path").get<std::string>();
            request.query = entry.at("query").get<std::string>();
            request.headers = pairs(entry.at("headers"));
            request.form = pairs(entry.at("form"));
            request.body = fromHex(entry.at("body_hex").get<std::string>());
            request.arrivalTime = entry.at("arrival").get<double>();
            const picojson::value& answered = entry.at("answered");
            request.answeredTime = answered.is<double>() ? answered.get<double>() : 0;
            list.push_back(std::move(request));
        }
        return list;
    }

    // The requests whose form field "page" is `page`, in arrival order.
    std::vector<ReceivedRequest> requestsFor(const std::string& page) {
        std::vector<ReceivedRequest> found;
        for (ReceivedRequest& request : requests()) {
            if (request.field("page") == page) found.push_back(std::move(request));
        }
        return found;
    }

    // Waits until `count` requests have arrived; returns how many did.
    std::size_t waitForRequests(std::size_t count, int timeoutMs = 10000) {
        picojson::object reply = command(picojson::object{{"cmd", picojson::value("wait")},
                                                          {"count", picojson::value(double(count))},
                                                          {"timeout_ms", picojson::value(double(timeoutMs))}});
        return static_cast<std::size_t>(reply["count"].get<double>());
    }

    // Forgets the requests received and every answer set.
    void clear() { command(picojson::object{{"cmd", picojson::value("clear")}}); }

    void stop() {
        _child.stop();
        std::error_code ignored;
        if (!_directory.empty()) std::filesystem::remove_all(_directory, ignored);
    }

private:
    void start(const std::string& host) {
        const std::string base = (std::filesystem::temp_directory_path() / "coralune-https-XXXXXX").string();
        std::vector<char> pattern(base.begin(), base.end());
        pattern.push_back('\0');
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory for the test server");
        _directory = pattern.data();
        const std::string script = std::string(TEST_SOURCE_DIR) + "/servers/https_test_server.py";
        picojson::object ready;
        try {
            ready = _child.start({PYTHON3_EXECUTABLE, script, "--dir", _directory, "--host", host}, 30000);
        } catch (const std::runtime_error&) {
            stop();
            throw std::runtime_error("cannot start the test server");
        }
        if (!ready["port"].is<double>() || !ready["ca"].is<std::string>()) {
            stop();
            throw std::runtime_error("the test server did not start");
        }
        _port = static_cast<int>(ready["port"].get<double>());
        _caPath = ready["ca"].get<std::string>();
    }

    void script(const std::string& path, const std::string* page, const ServerAnswer& answer) {
        picojson::array headers;
        for (const auto& header : answer.headers) {
            headers.push_back(picojson::value(picojson::array{picojson::value(header.first),
                                                              picojson::value(header.second)}));
        }
        command(picojson::object{{"cmd", picojson::value("answer")},
                                 {"path", picojson::value(path)},
                                 {"page", page ? picojson::value(*page) : picojson::value()},
                                 {"once", picojson::value(answer.once)},
                                 {"status", picojson::value(double(answer.status))},
                                 {"body_hex", picojson::value(toHex(answer.body))},
                                 {"content_type", picojson::value(answer.contentType)},
                                 {"headers", picojson::value(headers)},
                                 {"delay_ms", picojson::value(double(answer.delayMs))},
                                 {"reset", picojson::value(answer.reset)}});
    }

    picojson::object command(const picojson::object& message) { return _child.command(message); }

    static NameValueList pairs(const picojson::value& list) {
        NameValueList result;
        for (const picojson::value& pair : list.get<picojson::array>()) {
            const picojson::array& items = pair.get<picojson::array>();
            result.emplace_back(items.at(0).get<std::string>(), items.at(1).get<std::string>());
        }
        return result;
    }

    static std::string toHex(const std::string& bytes) {
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(bytes.size() * 2);
        for (unsigned char byte : bytes) {
            hex.push_back(digits[byte >> 4]);
            hex.push_back(digits[byte & 15]);
        }
        return hex;
    }

    static std::string fromHex(const std::string& hex) {
        std::string bytes;
        bytes.reserve(hex.size() / 2);
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
            bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        return bytes;
    }

    JsonLineChild _child;
    std::string _directory;
    std::string _caPath;
    int _port = 0;
};

}  // namespace test_support
