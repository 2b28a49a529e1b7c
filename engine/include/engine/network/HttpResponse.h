#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpRequest;

// The outcome of one request. Succeeded means the transfer completed and the
// server answered with a 2xx status; the status code and body are kept in
// every case (0 when no answer came). The error text never holds a body.
class HttpResponse : public Ref {
public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    HttpRequest* getHttpRequest() const { return _request; }

    void setSucceed(bool succeeded) { _succeeded = succeeded; }
    bool isSucceed() const { return _succeeded; }

    void setResponseCode(long code) { _responseCode = code; }
    long getResponseCode() const { return _responseCode; }

    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    std::vector<char>* getResponseData() { return &_data; }

    void setErrorBuffer(const std::string& text) { _error = text; }
    const char* getErrorBuffer() const { return _error.c_str(); }

private:
    HttpRequest* _request;
    bool _succeeded = false;
    long _responseCode = 0;
    std::vector<char> _data;
    std::string _error;
};

}  // namespace engine
