/*
 * Runs the HTTP client against a local HTTPS server and records what comes back. A test scripts
 * answers on the server, hands requests to the client through send or makeRequest, then steps
 * frames in waitForResponses until enough completions have reached the recorder. Each completion
 * is copied into an entry of the recorder's list, so tests can check it after the response is
 * gone. The client is a shared instance, so it is destroyed after each test to keep settings from
 * leaking into the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "support/FrameSteps.h"
#include "support/TestHttpsServer.h"

// Keeps what each completion delivered, in delivery order.
class ResponseRecorder : public engine::Ref {
public:
    struct Seen {
        std::string tag;
        // Kept for comparing identity only; the recorder holds no reference to it.
        engine::HttpRequest* request;
        bool succeeded;
        long code;
        std::string body;
        std::string error;
        std::thread::id thread;
    };

    void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
        const std::vector<char>* data = response->getResponseData();
        // The body is built from the iterator range, so NUL bytes survive. The data pointer is
        // used unchecked and must not be null, even for an empty answer.
        seen.push_back(Seen{response->getHttpRequest()->getTag(), response->getHttpRequest(), response->isSucceed(),
                            response->getResponseCode(), std::string(data->begin(), data->end()),
                            response->getErrorBuffer(), std::this_thread::get_id()});
    }

    std::vector<Seen> seen;
};

// A request that reports its own destruction.
class TrackedRequest : public engine::HttpRequest {
public:
    // The flag belongs to the caller and must outlive the request, as the destructor writes
    // through it.
    explicit TrackedRequest(bool* destroyed) : _destroyed(destroyed) {}
    ~TrackedRequest() override { *_destroyed = true; }

private:
    bool* _destroyed;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<test_support::TestHttpsServer>();
        client = engine::HttpClient::getInstance();
        // Needs the server first: its bundle is what lets the client accept the local certificate.
        client->setCaBundlePath(server->caBundlePath());
        recorder = new ResponseRecorder();
    }

    void TearDown() override {
        // The client goes first so that nothing more is delivered, then the pool lets go of the
        // autoreleased requests that name the recorder as their target, and the recorder's own
        // reference goes last.
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        recorder->release();
    }

    // An autoreleased request answered to the recorder.
    engine::HttpRequest* makeRequest(const std::string& url, const std::string& body = "",
                                     const std::string& tag = "test",
                                     engine::HttpRequest::Type type = engine::HttpRequest::POST) {
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setRequestType(type);
        request->setUrl(url);
        request->setRequestData(body.data(), body.size());
        request->setTag(tag);
        request->setResponseCallback(recorder, httpresponse_sel(ResponseRecorder::onResponse));
        return request;
    }

    void send(const std::string& url, const std::string& body = "", const std::string& tag = "test") {
        client->send(makeRequest(url, body, tag));
    }

    bool waitForResponses(size_t count) {
        // Counts from the start of the test, not from this call. More than count also passes, so
        // tests that need an exact number check the size themselves.
        return test_support::stepFramesUntil([&] { return recorder->seen.size() >= count; });
    }

    std::unique_ptr<test_support::TestHttpsServer> server;
    engine::HttpClient* client = nullptr;
    ResponseRecorder* recorder = nullptr;
};
