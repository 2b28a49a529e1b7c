/*
 * Sends commands to the game server through a queue and turns each outcome into handler and
 * delegate calls. A record made by _createPostRequest goes to _send, which queues it and prompts
 * the queue; onHttpRequestCompleted takes it off again, prompts the next one and passes the
 * outcome to _handleTransportFailure or _handleAnswer. Membership in the queue decides whether an
 * outcome still counts: once delAllQueues has run, a late answer finds its record gone and its
 * handlers stay silent. Changes to a record's flags or handlers belong between _createPostRequest
 * and _send.
 */
#include "network/Server.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "Util/Language.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "model/GameCore.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/RequestQueue.h"
#include "network/ServerDelegate.h"
#include "network/ServerSettings.h"

namespace {

Server* s_sharedServer = nullptr;

const char kLogTag[] = "Server";
const char kRoutePath[] = "page_route.php";
const char kRequestTag[] = "POST coralune application";
const char kAppVersionHeader[] = "Coralune-App-Version:";

// A failed transfer this many seconds or less after it left counts as "no
// network"; a later one as a lost connection.
const int64_t kOfflineSeconds = 5;

// Message ids of the texts shown here.
const int kMessageRequestFailed = 38;
const int kMessageOffline = 43;
const int kMessageReboot = 44;
const int kMessageMaintenance = 45;
const int kMessageUpdate = 46;
const int kMessageExtend = 47;

// Result codes of an answer.
const uint32_t kCodeSuccess = 0;
const uint32_t kCodeMaintenance = 2;
const uint32_t kCodeUpdate = 3;
const uint32_t kCodeExtend = 4;
const uint32_t kCodeEnd = 9;

// The answer's own message, or the table's text of `messageId` (none: "").
std::string answerMessage(const JsonMap& response, int messageId) {
    std::string message;
    if (readJsonString(response, "exception_message", message)) return message;
    return messageId ? Language::lan(messageId) : "";
}

// A header value from the host goes on one line: no control characters.
std::string headerSafe(const std::string& text) {
    std::string safe;
    safe.reserve(text.size());
    // A line break in the version text would end the header line and begin another one, so it is
    // dropped here.
    for (unsigned char c : text) {
        if (c >= ' ' && c != 0x7f) safe.push_back(static_cast<char>(c));
    }
    return safe;
}

}  // namespace

Server* Server::sharedServer() {
    if (!s_sharedServer) s_sharedServer = new Server();
    return s_sharedServer;
}

Server::Server() : _requestQueue(new RequestQueue()) {}

Server::~Server() {
    engine::releaseAndClear(_requestQueue);
}

void Server::initThread() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // The settings go in before the worker starts, so that its first transfer already runs under
    // them.
    ServerSettings::applyTo(client);
    client->startWorker();
}

bool Server::_checkOnline(engine::Ref* offlineTarget, RequestHandler offlineHandler) {
    if (dovunative::NativeCodeReachability::isOnline()) return true;
    // Both target and handler are needed; with only one of them the default message shows. The
    // handler receives null, so one passed here must not rely on having a request.
    if (offlineTarget && offlineHandler) {
        (offlineTarget->*offlineHandler)(nullptr);
    } else {
        _observeOffline();
    }
    return false;
}

CustomHttpRequest* Server::_createPostRequest(RequestDictionary* dictionary, engine::Ref* target,
                                              JsonHandler callfuncJson, ErrorHandler callfuncErrorJson) {
    auto* request = new CustomHttpRequest(target, callfuncJson, callfuncErrorJson);
    // Records start out visible: with indicator and failure message. A silent command switches the
    // indicator off before _send, which reads that flag.
    request->setOnIndicator(true);
    request->setNeedErrorMessage(true);

    // Without a usable address the URL stays empty, which the HTTP client
    // refuses: the request fails like a lost connection and nothing is sent.
    const std::string& baseUrl = ServerSettings::getGameServerBaseUrl();
    if (baseUrl.empty()) {
        engine::platformLog(engine::LOG_WARN, kLogTag, "no usable game server address is set");
        request->setUrl("");
    } else {
        request->setUrl(baseUrl + kRoutePath);
    }
    request->setRequestType(engine::HttpRequest::POST);
    request->setHeaders({kAppVersionHeader + headerSafe(dovunative::NativeCodeLauncher::getAppVersion())});
    request->setTag(kRequestTag);
    request->setResponseCallback(this, httpresponse_sel(Server::onHttpRequestCompleted));

    const engine::String* body = dictionary ? dictionary->convertRequestData() : nullptr;
    // The length is passed along with the pointer. Without a dictionary or converted data the POST
    // leaves with no body set.
    if (body) request->setRequestData(body->getCString(), body->length());

    // The server itself is the default target, so a command that sets no transport handlers ends
    // in the offline message or the reboot verdict.
    request->setOfflineTarget(this);
    request->setTimeoutTarget(this);
    request->setOfflineSelector(requesthandler_sel(Server::_observeOffline));
    request->setTimeoutSelector(requesthandler_sel(Server::_observeReboot));
    return request;
}

void Server::_send(CustomHttpRequest* request) {
    if (!request) return;
    _requestQueue->addQueue(request);
    // Read before release(), which gives up the builder's reference; after it this function must
    // not touch the record again.
    const bool onIndicator = request->getOnIndicator();
    request->release();
    if (onIndicator && _delegate) _delegate->delegate_startRequestIndicator();
    _requestQueue->send();
}

bool Server::_sendSimple(RequestDictionary* dictionary, engine::Ref* target, JsonHandler callfuncJson) {
    // With no error handler, a business error of such a command shows only through _failMessage.
    _send(_createPostRequest(dictionary, target, callfuncJson, nullptr));
    return true;
}

void Server::_observeOffline(engine::Ref* /*request*/) {
    if (_delegate) _delegate->delegage_offline(Language::lan(kMessageOffline));
}

void Server::_observeReboot(engine::Ref* /*request*/) {
    // The queue is emptied before the delegate is told, so a command that the delegate queues in
    // reaction is not wiped along with the old ones.
    _requestQueue->delAllQueues();
    if (_delegate) _delegate->delegate_reboot(Language::lan(kMessageReboot));
}

unsigned Server::getQueueClearCount() const { return _requestQueue->getClearCount(); }

bool Server::isQueueEmpty() const { return _requestQueue->getQueue() == nullptr; }

void Server::onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    auto* request = response ? dynamic_cast<CustomHttpRequest*>(response->getHttpRequest()) : nullptr;
    if (!request) return;
    // A queue clear removed it while in flight: its handlers are not called.
    if (!_requestQueue->hasQueue(request)) {
        // The indicator that _send may have started for the dropped request still has to end, so
        // this one call is made even though the handlers are skipped.
        if (_delegate) _delegate->delegate_stopIndicator();
        return;
    }
    // The response keeps the record alive; the next request leaves before
    // this answer is handled.
    _requestQueue->delQueue(request);
    // Because the next request is already under way when this answer is handled, a verdict below
    // that clears the queue can hit a request in flight; the hasQueue test above then drops its
    // answer.
    _requestQueue->send();
    // Both conditions must hold for a transport failure. A response with status 200 is parsed even
    // when the transfer is marked as failed, and a body that is no JSON object then ends in the
    // reboot verdict.
    if (!response->isSucceed() && response->getResponseCode() != 200) {
        _handleTransportFailure(request);
    } else {
        _handleAnswer(request, response);
    }
    // Comes last, since both branches above still take their targets from the record.
    request->releaseTargets();
}

void Server::_handleTransportFailure(CustomHttpRequest* request) {
    bool offline = false;
    const int64_t beginTimestamp = request->getBeginTimestamp();
    if (beginTimestamp != 0) {
        // The limit is inclusive: a request begun at 1000 that fails at 1005 counts as offline,
        // one that fails at 1006 as timed out. By default the first only shows a message and keeps
        // the queue, while the second clears it.
        offline = GameCore::sharedGameCore()->nowTimeStamp() - beginTimestamp <= kOfflineSeconds;
    } else {
        // No game clock yet: the network state alone decides.
        offline = !dovunative::NativeCodeReachability::isOnline();
    }
    engine::Ref* target = offline ? request->getOfflineTarget() : request->getTimeoutTarget();
    RequestHandler handler = offline ? request->getOfflineSelector() : request->getTimeoutSelector();
    if (target && handler) (target->*handler)(request);
}

void Server::_handleAnswer(CustomHttpRequest* request, engine::HttpResponse* response) {
    const std::vector<char>& data = *response->getResponseData();
    const char* begin = data.data();
    // Parsing stops at the first NUL byte; std::find returns the end of the body when there is
    // none.
    const char* end = std::find(begin, begin + data.size(), '\0');

    picojson::value value;
    std::string reason;
    if (!parseJsonValue(begin, end, value, reason)) {
        std::printf("%s\n", reason.c_str());
        std::fflush(stdout);
        _observeReboot();
        return;
    }
    if (!value.is<picojson::object>()) {
        _observeReboot();
        return;
    }
    JsonMap map;
    // The swap takes the members out of the parsed value without copying them; value holds an
    // empty object afterwards.
    map.swap(value.get<picojson::object>());
    // "exception" must be a number and "exception_message", when present, a text.
    const auto exception = map.find("exception");
    const auto exceptionMessage = map.find("exception_message");
    if (exception == map.end() || !exception->second.is<double>() ||
        (exceptionMessage != map.end() && !exceptionMessage->second.is<std::string>())) {
        _observeReboot();
        return;
    }
    uint32_t code = 0;
    readJsonUint32(map, "exception", code);

    // Codes 2, 3, 4 and 9 are verdicts for the delegate alone: the request's own handlers do not
    // run. Of these, 3 leaves waiting requests in the queue; the others clear it before the
    // delegate is called.
    switch (code) {
    case kCodeSuccess:
        // Has to see the answer before the move below, which leaves map without dependable
        // contents.
        GameCore::sharedGameCore()->checkResponseData(map);
        // Nothing reads the answer after its handler: the handler's own copy
        // is the answer itself, moved.
        _success(request, std::move(map));
        break;
    case kCodeMaintenance:
        _requestQueue->delAllQueues();
        if (_delegate) _delegate->delegate_maintenance(answerMessage(map, kMessageMaintenance));
        break;
    case kCodeUpdate:
        if (_delegate) _delegate->delegate_update(answerMessage(map, kMessageUpdate));
        break;
    case kCodeExtend:
        _requestQueue->delAllQueues();
        if (_delegate) _delegate->delegate_extend(answerMessage(map, kMessageExtend));
        break;
    case kCodeEnd:
        _requestQueue->delAllQueues();
        // Message id 0 means there is no fallback text: without a message of its own the answer
        // gives the delegate "".
        if (_delegate) _delegate->delegate_end(answerMessage(map, 0));
        break;
    // Other codes, 1 or 5 for example, are business errors: the caller's error handler runs first,
    // then the message if the record allows one. The queue is left as it is.
    default: {
        engine::Ref* target = request->getTarget();
        ErrorHandler handler = request->getCallfuncErrorJson();
        if (target && handler) (target->*handler)();
        _failMessage(request, map);
        break;
    }
    }
}

void Server::_success(CustomHttpRequest* request, JsonMap response) {
    engine::Ref* target = request->getTarget();
    JsonHandler handler = request->getCallfuncJson();
    if (target && handler) (target->*handler)(std::move(response));
    // _delegate is read after the handler has run, so if the handler registers another scene, that
    // scene gets the success call.
    if (request->getOnIndicator() && _delegate) _delegate->delegate_requestSuccess();
}

void Server::_failMessage(CustomHttpRequest* request, const JsonMap& response) {
    // Both flags are needed, so switching off the indicator alone already silences the failure
    // message.
    if (!request->getNeedErrorMessage() || !request->getOnIndicator()) return;
    if (_delegate) _delegate->delegate_requestFailed(answerMessage(response, kMessageRequestFailed));
}

// Unparsable text and JSON that is no object both give an empty map, which a caller cannot tell
// from the text "{}". Only the parse error is printed.
JsonMap Server::convertPicoJson(const std::string& text) {
    picojson::value value;
    std::string reason;
    if (!parseJsonValue(text.data(), text.data() + text.size(), value, reason)) {
        std::printf("%s\n", reason.c_str());
        std::fflush(stdout);
        return JsonMap();
    }
    if (!value.is<picojson::object>()) return JsonMap();
    return value.get<picojson::object>();
}

std::map<std::string, std::string> Server::convertToMapFromPicojson(const JsonMap& map) {
    std::map<std::string, std::string> texts;
    // The source map is walked in key order, so each new entry belongs at the end and the hint
    // spares the search for its place.
    for (const auto& entry : map) texts.emplace_hint(texts.end(), entry.first, entry.second.to_str());
    return texts;
}
