// How long building the aquariums from a sign-in answer takes as the answer
// grows: the time per fish record should stay flat (linear in the answer),
// also when most records update fish already held and the rest are broken.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/JsonMap.h"

namespace {

const int kWaterBoxes = 9;
// Distinct fish per aquarium; further records update them.
const int kFishPerWaterBox = 150;

picojson::value number(double value) {
    return picojson::value(value);
}

// Nine aquariums and `records` fish records spread over them: a tenth of the
// records lack a needed key, the others cycle through the aquarium's fish.
JsonMap makeAnswer(int records) {
    JsonMap answer;
    answer["timestamp"] = number(1700000000);
    for (int box = 0; box < kWaterBoxes; ++box) {
        picojson::object waterBox;
        waterBox["w_i"] = number(box + 1);
        waterBox["m_c"] = number(5);
        waterBox["d_e_c"] = number(357);
        waterBox["d_d_c"] = number(3);
        answer["waterbox_" + std::to_string(box)] = picojson::value(waterBox);
    }
    for (int i = 0; i < records; ++i) {
        const int box = i % kWaterBoxes;
        const int serial = (i / kWaterBoxes) % kFishPerWaterBox;
        picojson::object fish;
        fish["c_w_b_i"] = number(box + 1);
        fish["fish_id"] = number(box * 1000 + serial + 1);
        fish["fish_no"] = number(serial % 224 + 1);
        fish["kind_type"] = number(serial % 7 == 0 ? 1 : 0);
        fish["fish_rank"] = number(serial % 3);
        fish["fish_buy_timestamp"] = number(1699990000);
        fish["fish_hungry_percent_update_timestamp"] = number(1699999000 + i);
        fish["fish_hungry_percent"] = number(80);
        fish["fish_full_grown"] = number(serial % 2);
        fish["fish_full_grown_timestamp"] = number(1700050000);
        fish["fish_shortest_born_timestamp"] = number(1700060000);
        fish["fish_born_step"] = number(0);
        fish["fish_lock"] = number(i % 2);
        if (i % 10 != 9) fish["fish_scale_type"] = number(0);
        answer["fish_" + std::to_string(i)] = picojson::value(fish);
    }
    return answer;
}

// Seconds for one set built from the answer, the best of a few runs.
double secondsToBuild(const JsonMap& answer, int& fishMade) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        auto* set = new WaterBoxManager();
        const auto start = std::chrono::steady_clock::now();
        set->initData(answer);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        fishMade = 0;
        for (engine::Ref* box : *set->getWaterboxes()) fishMade += static_cast<WaterBox*>(box)->getFishHolderCount();
        set->release();
        engine::AutoreleasePool::getInstance()->clear();
    }
    return best;
}

}  // namespace

int main() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackagePath(REPO_SOURCE_DIR "/Resources");
    files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish",
                           "images/common/hd/item"});
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(1136.f, 640.f);
    view->setDesignResolutionSize(1136.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(1136.f, 640.f);

    const std::vector<int> sizes = {12500, 25000, 50000, 100000};
    std::vector<double> perRecord;
    std::printf("%10s %10s %12s %16s\n", "records", "fish made", "seconds", "us per record");
    for (int records : sizes) {
        const JsonMap answer = makeAnswer(records);
        int fishMade = 0;
        const double seconds = secondsToBuild(answer, fishMade);
        perRecord.push_back(seconds * 1e6 / records);
        std::printf("%10d %10d %12.4f %16.3f\n", records, fishMade, seconds, perRecord.back());
    }
    std::printf("time per record, largest answer against smallest: %.2f (1.00 = linear)\n",
                perRecord.back() / perRecord.front());
    GameCore::releaseGameCore();
    return 0;
}
