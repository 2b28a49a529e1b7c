#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/network/HttpRequest.h"

namespace engine {

// The HTTPS client: one worker thread performs one transfer at a time, in the
// order requests were handed over. Every request handed over gets exactly one
// completion, failures included, delivered on the main thread from the
// director's frame step (a frame hook), never on the worker. The client
// retains each request from `send` until its completion has been delivered.
//
// Only https:// is spoken. A redirect is followed only to the same scheme,
// host and port; one to any other server fails as a transport failure and
// nothing is sent there. Certificates and host names are
// always verified, against the system's trusted certificates or the CA
// bundle set here. Bodies are never logged.
class HttpClient {
public:
    static constexpr long kDefaultConnectTimeoutMs = 30000;
    static constexpr long kDefaultTransferTimeoutMs = 60000;

    static HttpClient* getInstance();
    // Stops the worker (aborting a running transfer) and drops, without
    // delivering, every completion not yet delivered.
    static void destroyInstance();

    // Starts the worker without sending anything; `send` also starts it.
    void startWorker();

    // Main thread only. The settings in force now apply to this request.
    void send(HttpRequest* request);

    // Empty (the default) means the system's trusted certificates.
    void setCaBundlePath(const std::string& path);
    const std::string& getCaBundlePath() const;

    void setConnectTimeoutMs(long milliseconds);
    long getConnectTimeoutMs() const;
    // Limit of the whole transfer, connecting included.
    void setTransferTimeoutMs(long milliseconds);
    long getTransferTimeoutMs() const;

    // Waits until at least `count` completions wait for the next frame step,
    // or the time is up; returns how many wait. Delivers nothing.
    std::size_t waitForCompletions(std::size_t count, std::chrono::milliseconds timeout);
    // Requests handed over whose completions have not been delivered yet. Main thread only.
    std::size_t getUndeliveredCount() const;

private:
    struct Impl;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static void deliverCompletions();

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
