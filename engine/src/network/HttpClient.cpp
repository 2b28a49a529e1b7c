/*
 * Runs requests one after another on a background thread and hands the answers back on the main
 * thread. Sending copies the request into a job and queues it; the worker takes jobs in order and
 * stores each outcome; a frame hook collects the outcomes and calls the response handlers. One
 * mutex guards both queues and the stop flag. Each request is retained from sending until its
 * delivery or the client's destruction.
 */
#include "engine/network/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "HttpsTransfer.h"
#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/network/HttpResponse.h"

namespace engine {

using network_detail::TransferOutcome;
using network_detail::TransferSetup;

namespace {
HttpClient* g_instance = nullptr;
// Tells a delivery loop whether the client it started with still exists.
unsigned g_generation = 0;
const char kLogTag[] = "HttpClient";
}  // namespace

struct HttpClient::Impl {
    struct Job {
        HttpRequest* request;  // retained; touched on the main thread only
        TransferSetup setup;
    };
    struct Completion {
        HttpRequest* request;
        TransferOutcome outcome;
    };

    // Main-thread settings, copied into each job.
    std::string caBundlePath;
    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    long transferTimeoutMs = kDefaultTransferTimeoutMs;

    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable completionReady;
    std::deque<Job> pending;
    std::vector<Completion> completed;
    std::size_t undelivered = 0;  // main thread only
    bool stopping = false;
    // Atomic because a running transfer polls it without holding the mutex.
    std::atomic<bool> cancel{false};
    std::thread worker;

    // The mutex is released only while waiting and during the transfer itself, so sending and
    // delivering never wait for the network.
    void runWorker() {
        network_detail::HttpsTransfer transfer;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            workAvailable.wait(lock, [this] { return stopping || !pending.empty(); });
            // Stopping wins over queued work; jobs left in the queue are released by the
            // destructor.
            if (stopping) return;
            Job job = std::move(pending.front());
            pending.pop_front();
            lock.unlock();
            TransferOutcome outcome = transfer.perform(job.setup, cancel);
            lock.lock();
            completed.push_back(Completion{job.request, std::move(outcome)});
            completionReady.notify_all();
        }
    }

    void stopWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Set under the mutex, so the worker cannot test its wait condition just before the
            // change and then miss the notification.
            stopping = true;
        }
        // Makes a transfer in progress give up early; otherwise the join could last until its
        // timeout.
        cancel = true;
        workAvailable.notify_all();
        if (worker.joinable()) worker.join();
    }
};

HttpClient* HttpClient::getInstance() {
    if (!g_instance) {
        network_detail::initialiseTransferLibrary();
        g_instance = new HttpClient();
        ++g_generation;
        addFrameHook(&HttpClient::deliverCompletions);
    }
    return g_instance;
}

void HttpClient::destroyInstance() {
    if (!g_instance) return;
    removeFrameHook(&HttpClient::deliverCompletions);
    delete g_instance;
    g_instance = nullptr;
    ++g_generation;
}

HttpClient::HttpClient() : _impl(new Impl) {}

// Once the worker has joined, no other thread uses the queues, so they are read without the lock.
// Handlers are not called for what remains.
HttpClient::~HttpClient() {
    _impl->stopWorker();
    for (auto& job : _impl->pending) job.request->release();
    for (auto& completion : _impl->completed) completion.request->release();
}

// The thread starts with the first request, and later calls find it joinable and do nothing.
void HttpClient::startWorker() {
    if (!_impl->worker.joinable()) _impl->worker = std::thread([impl = _impl.get()] { impl->runWorker(); });
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    startWorker();
    // Balanced by the release in deliverCompletions or in the destructor.
    request->retain();
    ++_impl->undelivered;
    TransferSetup setup;
    setup.method = request->getRequestType();
    setup.url = request->getUrl();
    setup.body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    setup.headers = request->getHeaders();
    setup.caBundlePath = _impl->caBundlePath;
    setup.connectTimeoutMs = _impl->connectTimeoutMs;
    setup.transferTimeoutMs = _impl->transferTimeoutMs;
    {
        std::lock_guard<std::mutex> lock(_impl->mutex);
        _impl->pending.push_back(Impl::Job{request, std::move(setup)});
    }
    _impl->workAvailable.notify_one();
}

void HttpClient::setCaBundlePath(const std::string& path) { _impl->caBundlePath = path; }
const std::string& HttpClient::getCaBundlePath() const { return _impl->caBundlePath; }
void HttpClient::setConnectTimeoutMs(long milliseconds) { _impl->connectTimeoutMs = milliseconds; }
long HttpClient::getConnectTimeoutMs() const { return _impl->connectTimeoutMs; }
void HttpClient::setTransferTimeoutMs(long milliseconds) { _impl->transferTimeoutMs = milliseconds; }
long HttpClient::getTransferTimeoutMs() const { return _impl->transferTimeoutMs; }

// Blocks until at least count outcomes await delivery or the timeout passes, and returns how many
// there are. It delivers none itself.
std::size_t HttpClient::waitForCompletions(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_impl->mutex);
    _impl->completionReady.wait_for(lock, timeout, [&] { return _impl->completed.size() >= count; });
    return _impl->completed.size();
}

// Counts requests that are queued, in transfer or finished but not yet handed over.
std::size_t HttpClient::getUndeliveredCount() const { return _impl->undelivered; }

void HttpClient::deliverCompletions() {
    HttpClient* client = g_instance;
    if (!client) return;
    // A pointer comparison would not do: a handler may destroy the client and create another at
    // the same address. Doing so moves the generation from 1 to 3.
    const unsigned generation = g_generation;
    std::vector<Impl::Completion> batch;
    {
        std::lock_guard<std::mutex> lock(client->_impl->mutex);
        // Taking the whole batch under the lock lets handlers run without it, so they may call
        // send.
        batch.swap(client->_impl->completed);
    }
    for (Impl::Completion& completion : batch) {
        HttpRequest* request = completion.request;
        if (generation == g_generation) --client->_impl->undelivered;
        // A completion handler may destroy the client; the rest then goes
        // undelivered, as on any destruction.
        if (generation == g_generation) {
            const TransferOutcome& outcome = completion.outcome;
            if (!outcome.succeeded) {
                platformLog(LOG_WARN, kLogTag, "request \"%s\" failed (status %ld): %s", request->getTag().c_str(),
                            outcome.responseCode, outcome.error.c_str());
            }
            auto* response = new HttpResponse(request);
            response->setSucceed(outcome.succeeded);
            response->setResponseCode(outcome.responseCode);
            response->setErrorBuffer(outcome.error);
            response->setResponseData(std::move(completion.outcome.data));
            Ref* target = request->getResponseTarget();
            SEL_HttpResponse selector = request->getResponseSelector();
            if (target && selector) (target->*selector)(client, response);
            // Drops the reference from creation; a handler that wants to keep the response must
            // retain it.
            response->release();
        }
        request->release();
    }
}

}  // namespace engine
