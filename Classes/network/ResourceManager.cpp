/*
 * Finds which pictures of the built-in list are absent from the download directories, requests
 * them from the image server and stores the answers. _unDownloadFileList compares list and
 * directories; download() sends one request per entry it returns, and _onHttpRequestCompleted
 * stores each answer, counts _remaining down and informs the delegate. _downloading and _remaining
 * tie these steps together: both are set before the first request leaves, and _downloading is
 * cleared before the delegate hears of the end. A picture that fails is not requested again in the
 * same run; it stays absent, so the next comparison lists it again.
 */
#include "network/ResourceManager.h"

#include <cstring>

#include "Util/AppToolBox.h"
#include "bridge/NativeCodeDownload.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/resources/AtomicFile.h"
#include "engine/resources/FileUtils.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "network/ResourceManagerDelegate.h"
#include "network/ServerSettings.h"

namespace {

ResourceManager* s_sharedResourceManager = nullptr;

const char kLogTag[] = "ResourceManager";
const char kAppVersionHeader[] = "Coralune-App-Version:";
const char kRequestTag[] = "POST coralune image";
const int kStatusOk = 200;
const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Only names of the built-in list are ever used; this keeps any other text
// from reaching the file system.
bool isPlainFileName(const char* name) {
    // The leading-dot test refuses "." and ".." as well as hidden names; null and empty names are
    // refused before it reads the first character.
    if (!name || !*name || name[0] == '.') return false;
    return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr;
}

// Any type other than fish gets the item directory, so a new resource type would need its own case
// here.
std::string downloadDirectory(ResourceHttpRequest::resource_type resourceType) {
    return resourceType == ResourceHttpRequest::RESOURCE_TYPE_FISH
               ? dovunative::NativeCodeDownload::getSavePath()
               : dovunative::NativeCodeDownload::getItemSavePath();
}

// The download directories change only through this downloader: what the
// engine found in them is kept until a download completes.
void forgetDownloadAnswers() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->forgetAnswersIn(downloadDirectory(ResourceHttpRequest::RESOURCE_TYPE_FISH));
    files->forgetAnswersIn(downloadDirectory(ResourceHttpRequest::RESOURCE_TYPE_ITEM));
}

// A header value from the host goes on one line: no control characters.
std::string headerSafe(const std::string& text) {
    std::string safe;
    safe.reserve(text.size());
    // Read as unsigned so that bytes from 0x80 up stay above ' ' and are kept; as signed chars
    // they would be negative and dropped. "1.2\r\n" becomes "1.2".
    for (unsigned char c : text) {
        if (c >= ' ' && c != 0x7f) safe.push_back(static_cast<char>(c));
    }
    return safe;
}

// The image server's origin without its final "/"; "" when no usable
// address is set, which the HTTP client refuses like a failed transfer.
std::string imageServerOrigin() {
    // All trailing slashes go, since the paths that download() appends bring their own leading
    // one. An address made of slashes alone ends up empty.
    std::string base = ServerSettings::getImageServerBaseUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

bool isPicture(const std::vector<char>& body) {
    // The size must exceed the signature: a body of exactly those 8 bytes is refused, and the
    // length test keeps memcmp from reading past a shorter body.
    return body.size() > sizeof kPngSignature && std::memcmp(body.data(), kPngSignature, sizeof kPngSignature) == 0;
}

}  // namespace

ResourceManager* ResourceManager::shared() {
    if (!s_sharedResourceManager) s_sharedResourceManager = new ResourceManager();
    return s_sharedResourceManager;
}

ResourceManager::ResourceManager() {
    _generateDownloadResourceList();
}

// Tests _counts before the file, so a row outside the limit costs no call to the host. With
// _downloadNo 10 a row of type 10 is looked up and one of type 12 is skipped; with 0 both are
// looked up.
std::vector<DownloadFileInfo> ResourceManager::_unDownloadFileList() {
    std::vector<DownloadFileInfo> missing;
    for (const FishInfo& row : _fishInfos) {
        if (!_counts(row.type)) continue;
        const char* fileName = FishSpriteFrameManager::getPngName(row.type, row.rank, row.kind);
        if (dovunative::NativeCodeDownload::existsFile(fileName)) continue;
        missing.push_back(DownloadFileInfo{fileName, row.size, ResourceHttpRequest::RESOURCE_TYPE_FISH});
    }
    for (const ItemInfo& row : _itemInfos) {
        if (!_counts(row.type)) continue;
        const char* fileName = ItemSpriteFrameManager::getPngName(row.type);
        if (dovunative::NativeCodeDownload::existsItemFile(fileName)) continue;
        missing.push_back(DownloadFileInfo{fileName, row.size, ResourceHttpRequest::RESOURCE_TYPE_ITEM});
    }
    return missing;
}

bool ResourceManager::haveFinishedDownloading() {
    return _unDownloadFileList().empty();
}

int ResourceManager::downloadFileCount() {
    return static_cast<int>(_unDownloadFileList().size());
}

// Row sizes are in kilobytes and are summed before the halving, so nothing is rounded per row.
// Missing rows of 3072 and 1024 give 4096: 4.0 MB for HD and 2.0 MB for SD.
float ResourceManager::getDownloadSizeMB() {
    int kilobytes = 0;
    for (const DownloadFileInfo& file : _unDownloadFileList()) kilobytes += file.size;
    float size = static_cast<float>(kilobytes);
    if (!AppToolBox::isHD()) size /= 2.f;
    return size / 1024.f;
}

void ResourceManager::download() {
    if (_downloading) return;
    _downloading = true;
    const std::vector<DownloadFileInfo> missing = _unDownloadFileList();
    // The full count stands before the first send, so the completion handler counts down from the
    // total and cannot reach 0 while requests are still being queued.
    _remaining = static_cast<int>(missing.size());
    // With nothing missing, the finish call comes from inside download() itself and no progress
    // call precedes it. The flag is cleared first, because a download() started from that call
    // would otherwise return at once.
    if (missing.empty()) {
        _downloading = false;
        if (_delegate) _delegate->finishedResourceDownload();
        return;
    }

    const bool hd = AppToolBox::isHD();
    const std::string header = kAppVersionHeader + headerSafe(dovunative::NativeCodeLauncher::getAppVersion());
    const std::string origin = imageServerOrigin();
    if (origin.empty()) engine::platformLog(engine::LOG_WARN, kLogTag, "no usable image server address is set");
    engine::HttpClient* client = engine::HttpClient::getInstance();
    for (const DownloadFileInfo& file : missing) {
        const bool fish = file.resourceType == ResourceHttpRequest::RESOURCE_TYPE_FISH;
        const std::string path = std::string(hd ? "/image/hd/" : "/image/sd/") + (fish ? "fish/" : "item/");
        auto* request = new ResourceHttpRequest(file.fileName, file.resourceType);
        // Without an origin the request is still sent, with an empty URL: it is already part of
        // _remaining, and its refusal has to come back as an answer for the countdown to reach 0.
        request->setUrl(origin.empty() ? std::string() : origin + path + file.fileName);
        request->setRequestType(engine::HttpRequest::POST);
        request->setHeaders({header});
        request->setTag(kRequestTag);
        request->setCompletionTarget(this, httpresponse_sel(ResourceManager::_onHttpRequestCompleted));
        client->send(request);
        // Gives up the reference that new created; from here on the request belongs to the client.
        request->release();
    }
}

void ResourceManager::_onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    // A null response and a request of another class both end up as null here and are ignored by
    // the test below.
    auto* request = response ? dynamic_cast<ResourceHttpRequest*>(response->getHttpRequest()) : nullptr;
    // Only answers of the running download count.
    if (!request || !_downloading || _remaining <= 0) return;
    _storePicture(request, response);
    // Runs after the store and before the delegate call, so that a lookup made from progress()
    // does not get an answer kept from the time before the picture existed.
    forgetDownloadAnswers();
    // Counts failed answers as well as stored ones, so a bad picture cannot keep the download from
    // ending. Whether everything arrived is told by haveFinishedDownloading, not by this count.
    --_remaining;
    if (_delegate) _delegate->progress(_remaining);
    if (_remaining == 0) {
        // Must precede the finish call: download() does nothing while the flag is set, and the
        // delegate may start a new run from there.
        _downloading = false;
        if (_delegate) _delegate->finishedResourceDownload();
    }
}

// Writes the picture only when it came whole: a transfer that succeeded with
// status 200 and a body that is a PNG. It goes to a temporary name first and
// is renamed into place, so a failed write never leaves a file that the next
// presence test would take for the picture.
void ResourceManager::_storePicture(ResourceHttpRequest* request, engine::HttpResponse* response) {
    if (!response->isSucceed() || response->getResponseCode() != kStatusOk) return;
    const std::vector<char>& body = *response->getResponseData();
    if (!isPicture(body)) {
        engine::platformLog(engine::LOG_WARN, kLogTag, "the image server's answer for %s is no picture",
                            request->getFileName().c_str());
        return;
    }
    const std::string path = getImagePath(request->getResourceType(), request->getFileName().c_str());
    // The path is empty when the host gives no directory or the name is not plain; the picture is
    // then dropped and stays missing.
    if (path.empty()) return;
    if (!engine::writeFileAtomically(path, body.data(), body.size())) {
        engine::platformLog(engine::LOG_WARN, kLogTag, "cannot store %s", request->getFileName().c_str());
    }
}

bool ResourceManager::isDownloadFile(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    const char* fileName = FishSpriteFrameManager::getPngName(type, rank, kind);
    if (!*fileName) return false;
    // Looks up by file name rather than by the triple, so several triples drawn from one sheet
    // find the same row. The limit is then tested against that row's type, which need not be the
    // type passed in.
    const auto row = _fishRowByFile.find(fileName);
    return row != _fishRowByFile.end() && _counts(_fishInfos[row->second].type);
}

bool ResourceManager::isDownloadFile(Item::ITEM_TYPE type) {
    // Covers the empty table too: until an item row is indexed the size is 0 and each type is
    // refused.
    if (type < 0 || static_cast<std::size_t>(type) >= _itemRowByType.size()) return false;
    // -1 marks a type without a row; 0 is a valid row index, hence the test for >= 0.
    const int row = _itemRowByType[type];
    return row >= 0 && _counts(_itemInfos[row].type);
}

std::string ResourceManager::getImagePath(ResourceHttpRequest::resource_type resourceType, const char* fileName) {
    if (!isPlainFileName(fileName)) return std::string();
    std::string directory = downloadDirectory(resourceType);
    if (directory.empty()) return std::string();
    // A side effect beyond building the path: lookups in this directory may be remembered from now
    // on, which is why forgetDownloadAnswers has to drop them after each answer.
    engine::FileUtils::getInstance()->rememberAnswersIn(directory);
    return directory + "/" + fileName;
}

bool ResourceManager::enabledSDCard() {
    return dovunative::NativeCodeDownload::enabledSDCard();
}

bool ResourceManager::createResourceDownloadDir() {
    return dovunative::NativeCodeDownload::createResourceDownloadDir();
}
