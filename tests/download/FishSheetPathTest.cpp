// The fish sheet picture to load: from the fish download directory when the
// image list names the sheet of the variant drawn, else from the package.
#include "DownloadFixture.h"
#include "fish/FishSpriteFrameManager.h"

namespace downloadtest {
namespace {

using testsupport::HostRecord;

TEST_F(DownloadTest, FishSheetsOfListedVariantsAreReadFromTheDownloadDirectory) {
    HostRecord::answer("NativeCodeDownload.getSavePath", "/data/fish");
    struct Case {
        int type, rank, kind;
        const char* picture;
    };
    const Case cases[] = {
        // Listed as (12, 0, 0); the species has no other sheet.
        {12, 0, 0, "/data/fish/sheet_fish_black_clownfish.png"},
        {12, 1, 1, "/data/fish/sheet_fish_black_clownfish.png"},
        // Listed as (20, 1, 0); rank 2 is drawn from the rare sheet.
        {20, 2, 0, "/data/fish/sheet_fish_akakukuri_r.png"},
        // (1, 0, 0) is not listed, (1, 0, 1) is.
        {1, 0, 0, "sheet_fish_neontetra.png"},
        {1, 2, 7, "/data/fish/sheet_fish_neontetra_g.png"},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.rank) + "/" + std::to_string(c.kind));
        EXPECT_EQ(FishSpriteFrameManager::getSpriteSheetPng(c.type, c.rank, c.kind), c.picture);
        EXPECT_EQ(manager->isDownloadFile(c.type, c.rank, c.kind), std::string(c.picture).find("/data") == 0);
    }
    // Without a download directory the packaged picture is the only one there is.
    HostRecord::answer("NativeCodeDownload.getSavePath", "");
    EXPECT_EQ(FishSpriteFrameManager::getSpriteSheetPng(12, 0, 0), "sheet_fish_black_clownfish.png");
}

}  // namespace
}  // namespace downloadtest
