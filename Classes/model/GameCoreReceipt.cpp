// Store purchase posting: the pending purchase in the record store, sent to
// the game server for validation and forgotten once the server accepted it.
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/Server.h"

namespace {

std::pair<std::string, std::string> storedReceipt() {
    return {PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj),
            PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPs)};
}

}  // namespace

void GameCore::checkReceiptForAndroid(const std::string& purchaseData, const std::string& signature) {
    // Without data or signature there is nothing the server could validate; storing it would overwrite a
    // purchase still waiting for its confirmation.
    if (purchaseData.empty() || signature.empty()) return;
    PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, purchaseData);
    PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, signature);
    if (Server::sharedServer()->checkReceiptForAndroid(
            purchaseData, signature, this, jsonhandler_sel(GameCore::_checkReceiptSuccess),
            errorhandler_sel(GameCore::_checkReceiptError), requesthandler_sel(GameCore::_checkReceiptOffline))) {
        _receiptPostings.push_back({{purchaseData, signature}, Server::sharedServer()->getQueueClearCount()});
    }
}

bool GameCore::existOldReceipt() const {
    const auto stored = storedReceipt();
    return !stored.first.empty() && !stored.second.empty();
}

void GameCore::postOldReceipt() {
    const auto stored = storedReceipt();
    if (stored.first.empty() || stored.second.empty()) return;
    if (Server::sharedServer()->checkReceiptForAndroid(
            stored.first, stored.second, this, jsonhandler_sel(GameCore::_checkReceiptSuccess),
            errorhandler_sel(GameCore::_checkOldReceiptError),
            requesthandler_sel(GameCore::_checkOldReceiptOffline))) {
        _receiptPostings.push_back({stored, Server::sharedServer()->getQueueClearCount()});
    }
}

void GameCore::_receiptAnswered(bool accepted) {
    // Postings that a queue clear (a time-out, a verdict) removed will never
    // be answered; the answer is of the oldest one still queued.
    const unsigned queueClears = Server::sharedServer()->getQueueClearCount();
    while (!_receiptPostings.empty() && _receiptPostings.front().queueClears != queueClears) {
        _receiptPostings.pop_front();
    }
    if (_receiptPostings.empty()) return;
    const std::pair<std::string, std::string> answered = _receiptPostings.front().receipt;
    _receiptPostings.pop_front();
    // A purchase the host reported after this one was posted stays pending
    // until its own answer.
    if (accepted && storedReceipt() == answered) {
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, "");
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, "");
    }
}

void GameCore::_checkReceiptSuccess(JsonMap response) {
    _receiptAnswered(true);
    getPlayer()->save(response);
}

void GameCore::_checkReceiptError() {
    _receiptAnswered(false);
    Server::sharedServer()->_observeReboot();
}

void GameCore::_checkReceiptOffline(engine::Ref* request) {
    // Without a request nothing was sent.
    if (request) _receiptAnswered(false);
    Server::sharedServer()->_observeReboot();
}

void GameCore::_checkOldReceiptError() {
    // The server client shows the failure message after this.
    _receiptAnswered(false);
}

void GameCore::_checkOldReceiptOffline(engine::Ref* request) {
    if (request) _receiptAnswered(false);
    Server::sharedServer()->_observeOffline();
}
