/*
 * Carries out an HTTPS request with libcurl, blocking the calling thread until it ends. The public
 * call checks the URL scheme and the header lines, then sends the request hop by hop and judges
 * every redirect itself instead of leaving that to libcurl. A non-empty error string marks a
 * failed hop, and success is set only for a final 2xx status. The body arrives through a write
 * callback with a size limit, while a progress callback polls the cancel flag.
 */
#include "HttpsTransfer.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <strings.h>

namespace engine {
namespace network_detail {

namespace {

struct WriteTarget {
    std::vector<char>* data;
    // Tells an oversized answer apart from other write errors, since libcurl reports the same code
    // for them.
    bool tooLarge = false;
};

size_t appendBody(char* chunk, size_t size, size_t count, void* userData) {
    auto* target = static_cast<WriteTarget*>(userData);
    const size_t bytes = size * count;
    // Checked before the insert, so the stored body never exceeds the limit, whatever length the
    // server announced.
    if (target->data->size() + bytes > kMaxResponseBytes) {
        target->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    target->data->insert(target->data->end(), chunk, chunk + bytes);
    return bytes;
}

// A non-zero return makes libcurl abort the transfer.
int checkCancel(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

bool startsWithHttps(const std::string& url) {
    static const char kScheme[] = "https://";
    const size_t length = sizeof kScheme - 1;
    return url.size() > length && strncasecmp(url.c_str(), kScheme, length) == 0;
}

bool isSafeHeaderLine(const std::string& line) {
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    return line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// libcurl drops a header given as "Name:" with nothing after the colon;
// "Name;" is its way to send it with an empty value.
std::string headerForCurl(const std::string& line) {
    if (!line.empty() && line.back() == ':') return line.substr(0, line.size() - 1) + ";";
    return line;
}

constexpr int kMaxRedirects = 5;

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

bool parseOrigin(const std::string& url, Origin* origin) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    std::string* parts[] = {&origin->scheme, &origin->host, &origin->port};
    const CURLUPart names[] = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    for (int i = 0; ok && i < 3; ++i) {
        char* text = nullptr;
        ok = curl_url_get(parsed, names[i], &text, CURLU_DEFAULT_PORT) == CURLUE_OK && text;
        if (ok) {
            *parts[i] = text;
            for (char& c : *parts[i]) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // libcurl allocates each part, so it is freed on every pass; freeing null does nothing.
        curl_free(text);
    }
    curl_url_cleanup(parsed);
    return ok;
}

// Same scheme, host and port (the default one when none is written).
bool sameOrigin(const std::string& from, const std::string& to) {
    Origin a;
    Origin b;
    return parseOrigin(from, &a) && parseOrigin(to, &b) && a.scheme == b.scheme && a.host == b.host &&
           a.port == b.port;
}

// As browsers and libcurl do: a 303, and a 301 or 302 answering a POST, are
// followed with a GET without the body; 307 and 308 repeat the request.
bool redirectDropsTheBody(long code, HttpRequest::Type method) {
    return code == 303 || ((code == 301 || code == 302) && method == HttpRequest::POST);
}

TransferOutcome refused(const char* reason) {
    TransferOutcome outcome;
    outcome.error = reason;
    return outcome;
}

}  // namespace

void initialiseTransferLibrary() {
    // Global set-up runs once per process, even if the client is destroyed and created again.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The handle may be null; perform checks for that before using it.
HttpsTransfer::HttpsTransfer() : _handle(curl_easy_init()) {}

HttpsTransfer::~HttpsTransfer() {
    if (_handle) curl_easy_cleanup(static_cast<CURL*>(_handle));
}

// One request and its answer, redirects not followed; `redirect` receives
// where a redirect answer points, resolved against `url`.
TransferOutcome HttpsTransfer::performOnce(const TransferSetup& setup, const std::string& url,
                                           HttpRequest::Type method, bool withBody,
                                           const std::atomic<bool>& cancel, std::string* redirect) {
    CURL* curl = static_cast<CURL*>(_handle);
    // Reset keeps the handle's open connections for the next request.
    curl_easy_reset(curl);
    TransferOutcome outcome;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    WriteTarget target{&outcome.data};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects come back as ordinary answers, so perform can check the target before anything is
    // sent there.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!setup.caBundlePath.empty()) {
        // The bundle alone decides; the system directory is not consulted.
        curl_easy_setopt(curl, CURLOPT_CAINFO, setup.caBundlePath.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, setup.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, setup.transferTimeoutMs);
    // Stops libcurl from using signals for timeouts, which do not suit a multi-threaded program.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
    // The progress callback runs only with this option off, and cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));

    // A zero-length body is sent as such; libcurl must not look for a NUL.
    const char* body = setup.body.empty() ? "" : setup.body.data();
    const auto bodySize = static_cast<curl_off_t>(setup.body.size());
    switch (method) {
        case HttpRequest::GET:
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
            break;
        case HttpRequest::POST:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, withBody ? bodySize : curl_off_t{0});
            // libcurl keeps this pointer without copying the bytes, so setup.body must stay
            // unchanged until the transfer ends.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, withBody ? body : "");
            break;
        case HttpRequest::PUT:
        case HttpRequest::DELETE:
            // This replaces only the method word; setting POSTFIELDS below is what makes libcurl
            // send a body.
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method == HttpRequest::PUT ? "PUT" : "DELETE");
            if (withBody && !setup.body.empty()) {
                curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body);
            }
            break;
    }

    // The list is read during the transfer, so it is freed only after curl_easy_perform returns.
    curl_slist* headers = nullptr;
    bool callerSetExpect = false;
    for (const std::string& line : setup.headers) {
        headers = curl_slist_append(headers, headerForCurl(line).c_str());
        callerSetExpect = callerSetExpect || strncasecmp(line.c_str(), "Expect:", 7) == 0;
    }
    // Larger bodies would otherwise wait for a "100 Continue" that some
    // servers never send.
    if (!callerSetExpect) headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode result = curl_easy_perform(curl);
    // Stays 0 when no answer arrived, for example after a failed connection.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    char* location = nullptr;
    // The string belongs to the handle, so it is copied before the handle is used again.
    if (result == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
        *redirect = location;
    }
    curl_slist_free_all(headers);
    // The handle outlives this call but errorBuffer does not, so it is detached here.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    if (result != CURLE_OK) {
        // The specific causes come first; libcurl's own text would only mention a failed write or
        // an aborted callback.
        if (target.tooLarge) {
            outcome.error = "the answer is too large";
        } else if (cancel.load()) {
            outcome.error = "cancelled";
        } else {
            outcome.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        }
    }
    return outcome;
}

TransferOutcome HttpsTransfer::perform(const TransferSetup& setup, const std::atomic<bool>& cancel) {
    if (!_handle) return refused("the transfer library could not be set up");
    if (!startsWithHttps(setup.url)) return refused("refused: only https:// addresses are allowed");
    for (const std::string& line : setup.headers) {
        if (!isSafeHeaderLine(line)) return refused("refused: a header line holds a line break");
    }

    std::string url = setup.url;
    HttpRequest::Type method = setup.method;
    bool withBody = true;
    // The outcome is fresh on each pass, so the body of a redirect answer is dropped. With a limit
    // of 5, up to six requests are sent; a redirect in the sixth answer ends in an error.
    for (int redirects = 0;; ++redirects) {
        std::string redirect;
        TransferOutcome outcome = performOnce(setup, url, method, withBody, cancel, &redirect);
        if (!outcome.error.empty()) return outcome;
        if (!redirect.empty()) {
            if (redirects == kMaxRedirects) return refused("too many redirects");
            // Another server never gets the request, its body or its headers.
            if (!sameOrigin(setup.url, redirect)) return refused("refused: a redirect to another server");
            // The change lasts for later hops: a POST answered with 302 continues as a GET even if
            // a 307 follows.
            if (redirectDropsTheBody(outcome.responseCode, method)) {
                method = HttpRequest::GET;
                withBody = false;
            }
            url = redirect;
            continue;
        }
        // The body is kept with the error, so a 404 gives "HTTP status 404", its data and
        // succeeded false. A 3xx without a target ends here too.
        if (outcome.responseCode < 200 || outcome.responseCode > 299) {
            char text[64];
            std::snprintf(text, sizeof text, "HTTP status %ld", outcome.responseCode);
            outcome.error = text;
            return outcome;
        }
        outcome.succeeded = true;
        return outcome;
    }
}

}  // namespace network_detail
}  // namespace engine
