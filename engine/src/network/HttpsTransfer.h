#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"

namespace engine {
namespace network_detail {

// Everything one transfer needs, owned by the worker.
struct TransferSetup {
    HttpRequest::Type method = HttpRequest::GET;
    std::string url;
    std::vector<char> body;
    std::vector<std::string> headers;
    std::string caBundlePath;
    long connectTimeoutMs = 0;
    long transferTimeoutMs = 0;
};

struct TransferOutcome {
    bool succeeded = false;
    long responseCode = 0;
    std::vector<char> data;
    std::string error;
};

// Larger answers are refused rather than held in memory.
constexpr std::size_t kMaxResponseBytes = 64u * 1024u * 1024u;

// One libcurl handle, reused so that connections to the same server are kept.
// Used by one thread only.
class HttpsTransfer {
public:
    HttpsTransfer();
    ~HttpsTransfer();
    HttpsTransfer(const HttpsTransfer&) = delete;
    HttpsTransfer& operator=(const HttpsTransfer&) = delete;

    // Performs the transfer; `cancel` set from another thread aborts it.
    // Redirects are followed to the same scheme, host and port only.
    TransferOutcome perform(const TransferSetup& setup, const std::atomic<bool>& cancel);

private:
    TransferOutcome performOnce(const TransferSetup& setup, const std::string& url, HttpRequest::Type method,
                                bool withBody, const std::atomic<bool>& cancel, std::string* redirect);

    void* _handle;
};

// Called once on the main thread before any transfer.
void initialiseTransferLibrary();

}  // namespace network_detail
}  // namespace engine
