#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "network/DownloadResourceInfo.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine
class ResourceManagerDelegate;

// The downloader of the sprite-sheet pictures that the app package lacks.
// It knows the downloadable sheets (the built-in image list), asks the host
// which of them are still missing in its download directories, downloads
// them all in one go from the image server and reports progress and the end
// to its delegate. A picture's presence in the download directory is the only
// record of what was fetched.
class ResourceManager : public engine::Ref {
public:
    // The downloader, made with its list on first use and kept for the run.
    static ResourceManager* shared();

    // Not retained; it must stay valid until a running download has finished.
    ResourceManagerDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ResourceManagerDelegate* delegate) { _delegate = delegate; }
    // Rows of a type above this number do not count; 0 or less: all count.
    void setDownloadNo(int downloadNo) { _downloadNo = downloadNo; }
    int getDownloadNo() const { return _downloadNo; }

    // Each of these asks the host about every counted row afresh.
    bool haveFinishedDownloading();
    int downloadFileCount();
    // The missing pictures' size in MB (halved for SD art).
    float getDownloadSizeMB();

    // Downloads every missing counted picture; ignored while a download runs.
    void download();
    bool isDownloading() const { return _downloading; }

    // Whether the sheet that a fish of this species, rank and kind is drawn
    // from is a counted row, so that its picture lies in the download
    // directory. The sheet is the one the fish family names for the triple,
    // so a variant the species lacks finds the sheet it falls back to.
    bool isDownloadFile(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    bool isDownloadFile(Item::ITEM_TYPE type);

    // "<download directory>/<file name>": the fish directory for fish
    // pictures, the item directory otherwise; "" when the host gives no
    // directory or the name is not a plain file name.
    static std::string getImagePath(ResourceHttpRequest::resource_type resourceType, const char* fileName);
    // The host's answer whether external storage is usable.
    static bool enabledSDCard();
    // Asks the host to make the download directories; false: nothing can be stored.
    static bool createResourceDownloadDir();

    // The built-in list, in list order.
    const std::vector<FishInfo>& getFishInfos() const { return _fishInfos; }
    const std::vector<ItemInfo>& getItemInfos() const { return _itemInfos; }

    // The missing counted pictures: fish rows first, then item rows.
    std::vector<DownloadFileInfo> _unDownloadFileList();
    // The answer to one picture request.
    void _onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // Builds the list once (ResourceManagerList.cpp).
    void _generateDownloadResourceList();
    void _generate(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind, int size);
    void _generateItem(Item::ITEM_TYPE type, int size);

private:
    ResourceManager();
    ~ResourceManager() override = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    bool _counts(int type) const { return _downloadNo <= 0 || type <= _downloadNo; }
    void _storePicture(ResourceHttpRequest* request, engine::HttpResponse* response);

    ResourceManagerDelegate* _delegate = nullptr;
    std::vector<FishInfo> _fishInfos;
    std::vector<ItemInfo> _itemInfos;
    bool _downloading = false;
    int _remaining = 0;
    int _downloadNo = 0;

    // Fish rows by the picture file they name; item rows by type.
    std::unordered_map<std::string, std::size_t> _fishRowByFile;
    std::vector<int> _itemRowByType;
};
