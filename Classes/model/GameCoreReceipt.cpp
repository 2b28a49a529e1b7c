// Store purchase posting: the pending purchase in the record store.
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "model/GameCore.h"

void GameCore::checkReceiptForAndroid(const std::string& purchaseData, const std::string& signature) {
    // Without data or signature there is nothing the server could validate; storing it would overwrite a
    // purchase still waiting for its confirmation.
    if (purchaseData.empty() || signature.empty()) return;
    PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, purchaseData);
    PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, signature);
    // Posting it to the game server for validation comes with the purchase command.
}

bool GameCore::existOldReceipt() const {
    return !PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj).empty() &&
           !PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPs).empty();
}
