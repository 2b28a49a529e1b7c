/*
 * Creates autoreleased requests and copies their body bytes, treating a null pointer as an empty
 * body.
 */
#include "engine/network/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setRequestData(const char* data, std::size_t size) {
    if (!data) size = 0;
    _data.assign(data, data + size);
}

}  // namespace engine
