#pragma once

#include <string>

#include "engine/network/HttpRequest.h"

// The request for one sheet picture from the image server: it carries the
// picture's file name and kind back to the downloader's completion, and
// keeps its completion target alive while it lives.
class ResourceHttpRequest : public engine::HttpRequest {
public:
    // The kind of picture; it chooses the download directory and the path
    // segment on the image server.
    enum resource_type {
        RESOURCE_TYPE_FISH = 1,
        RESOURCE_TYPE_ITEM = 2,
    };

    ResourceHttpRequest(const std::string& fileName, resource_type resourceType);
    ~ResourceHttpRequest() override;
    ResourceHttpRequest(const ResourceHttpRequest&) = delete;
    ResourceHttpRequest& operator=(const ResourceHttpRequest&) = delete;

    void setFileName(const std::string& fileName) { _fileName = fileName; }
    const std::string& getFileName() const { return _fileName; }
    void setResourceType(resource_type resourceType) { _resourceType = resourceType; }
    resource_type getResourceType() const { return _resourceType; }

    // Retains the target until the request goes away.
    void setCompletionTarget(engine::Ref* target, engine::SEL_HttpResponse selector);

private:
    std::string _fileName;
    resource_type _resourceType;
    engine::Ref* _heldTarget = nullptr;
};
