// The social commands of the server client: visiting, the share bonus, the
// friend search and the friend requests.
#include "model/InfoRow.h"
#include "model/VisitRow.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/RequestValues.h"
#include "network/Server.h"
#include "network/ServerCommandHelpers.h"

using RequestValues::formatInt;

namespace {

// The other player of the row and, for an unread notice, the notice, which
// the server then marks read.
void addRowFields(RequestDictionary* dictionary, VisitRow* row) {
    // The row must not be null; the callers check that before they come here.
    dictionary->setObject(formatInt(row->getMemberId()), "friend_member_id");
    // The cast gives null for a row that is a plain VisitRow and no InfoRow; such a row sends the
    // member id alone.
    auto* notice = dynamic_cast<InfoRow*>(row);
    // A notice with any other status is left out, so visiting from it again does not report it a
    // second time.
    if (notice && notice->getStatus() == InfoRow::INFO_TABLE_STATUS_UNREAD) {
        dictionary->setObject(formatInt(notice->getId()), "info_id");
    }
}

}  // namespace

// Handles both plain rows and notices. The caller's handlers cover success, a business error and a
// lost connection.
bool Server::visitFriend(VisitRow* row, engine::Ref* target, JsonHandler callfuncJson, ErrorHandler callfuncErrorJson,
                         RequestHandler offlineSelector) {
    if (!_checkOnline(target, offlineSelector)) return false;
    // Comes after the online check, so an offline device is dealt with first even for a null row.
    // Here false is the only sign; no handler is called.
    if (!row) return false;
    RequestDictionary* dictionary = RequestDictionary::create("visit_friend");
    addRowFields(dictionary, row);
    CustomHttpRequest* request = _createPostRequest(dictionary, target, callfuncJson, callfuncErrorJson);
    // The earlier check covers only the moment before sending; this covers a connection lost
    // afterwards.
    ServerCommandHelpers::useCallerOfflineHandler(request, target, offlineSelector);
    _send(request);
    return true;
}

// Only reports to the server; no text is passed, and nothing is posted from here.
bool Server::tweet(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    return _sendSimple(RequestDictionary::create("tweet"), target, callfuncJson);
}

// The code is sent as typed, with no trimming or format check, so an empty code also reaches the
// server.
bool Server::friendCodeSearch(const std::string& friendCode, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_search");
    dictionary->setObject(friendCode, "search_code");
    return _sendSimple(dictionary, target, callfuncJson);
}

bool Server::friendRandomSearch(engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_search");
    // The same command as the search by code; the presence of this key in place of "search_code"
    // marks the random search.
    dictionary->setObject("", "search_random");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Takes a member id, whereas the two delete commands below send their id as "friend_id"; the two
// fields are not interchangeable.
bool Server::friendRequest(int memberId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_request");
    dictionary->setObject(formatInt(memberId), "friend_request_member_id");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Differs from friendDelete only in the command name, so a mix-up would still send a well-formed
// request.
bool Server::friendRequestDelete(int friendId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_request_delete");
    dictionary->setObject(formatInt(friendId), "friend_id");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Ends an existing friendship, with no confirmation step here; a caller that wants one must ask
// first.
bool Server::friendDelete(int friendId, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_delete");
    dictionary->setObject(formatInt(friendId), "friend_id");
    return _sendSimple(dictionary, target, callfuncJson);
}

// Takes the row and not an id, so that addRowFields can send an unread notice along with the
// answer.
bool Server::friendApprovalOk(VisitRow* row, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    if (!row) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_approval_ok");
    addRowFields(dictionary, row);
    return _sendSimple(dictionary, target, callfuncJson);
}

// The refusal carries the same fields as the approval; the command name alone holds the decision.
bool Server::friendApprovalNg(VisitRow* row, engine::Ref* target, JsonHandler callfuncJson) {
    if (!_checkOnline()) return false;
    // addRowFields reads the row at once, so a null row has to stop here.
    if (!row) return false;
    RequestDictionary* dictionary = RequestDictionary::create("friend_approval_ng");
    addRowFields(dictionary, row);
    return _sendSimple(dictionary, target, callfuncJson);
}
