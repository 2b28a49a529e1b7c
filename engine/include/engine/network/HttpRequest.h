#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// Receiver of a completion: "a target and a member function".
typedef void (Ref::*SEL_HttpResponse)(HttpClient*, HttpResponse*);
#define httpresponse_sel(_SELECTOR) static_cast<engine::SEL_HttpResponse>(&_SELECTOR)

// One transfer for the HTTP client. Subclasses may carry whatever they need
// back to their completion. The client copies method, URL, headers and body
// when the request is handed over, so later changes do not reach the wire.
// The response target is not retained: whoever sets it keeps it alive until
// the completion has been handled.
class HttpRequest : public Ref {
public:
    enum Type { GET, POST, PUT, DELETE };

    // A new request, autoreleased.
    static HttpRequest* create();

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    // Exactly `size` bytes; nothing is added (no terminating NUL).
    void setRequestData(const char* data, std::size_t size);
    const char* getRequestData() const { return _data.data(); }
    std::size_t getRequestDataSize() const { return _data.size(); }

    // Whole header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // A label for logs; never sent.
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    void setResponseCallback(Ref* target, SEL_HttpResponse selector) {
        _responseTarget = target;
        _responseSelector = selector;
    }
    Ref* getResponseTarget() const { return _responseTarget; }
    SEL_HttpResponse getResponseSelector() const { return _responseSelector; }

private:
    Type _type = GET;
    std::string _url;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    std::string _tag;
    Ref* _responseTarget = nullptr;
    SEL_HttpResponse _responseSelector = nullptr;
};

}  // namespace engine
