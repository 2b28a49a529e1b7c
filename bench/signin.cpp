// The road of a sign-in answer from its bytes to the model, against picojson's
// bare parse of the same bytes: the server client's completion (parse,
// verdict, the game core's per-response hook), the sign-in handler and the
// game core's set-up. Small, medium and the largest sign-in answer; each
// figure is the median of its runs, and the ratio is taken within this run.

#include <picojson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "model/GameCore.h"
#include "support/AnswerRoad.h"
#include "support/AnswerTexts.h"

namespace {

using Clock = std::chrono::steady_clock;

double medianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double bareParseMs(const std::string& bytes, int runs) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        picojson::value value;
        std::string error;
        const auto start = Clock::now();
        picojson::parse(value, bytes.data(), bytes.data() + bytes.size(), &error);
        samples.push_back(msSince(start));
        if (!error.empty() || !value.is<picojson::object>()) std::printf("parse failed\n");
    }
    return medianMs(samples);
}

double roadMs(const std::string& bytes, int runs) {
    std::vector<double> samples;
    testsupport::AnswerRoad road;
    for (int i = 0; i < runs; ++i) {
        GameCore::releaseGameCore();
        auto* target = new testsupport::SignInTarget();
        CustomHttpRequest* request = road.queue(target);
        std::vector<char> body(bytes.begin(), bytes.end());
        const auto start = Clock::now();
        testsupport::AnswerRoad::answer(request, std::move(body));
        samples.push_back(msSince(start));
        if (target->signIns != 1) std::printf("the answer did not reach the model\n");
        target->release();
        road.drain();
        engine::AutoreleasePool::getInstance()->clear();
    }
    return medianMs(samples);
}

}  // namespace

int main() {
    engine::LogCapture quiet;  // the host bridge has no host here and says so on every call
    engine::FileUtils::getInstance()->setPackagePath(REPO_SOURCE_DIR "/Resources");
    WindowUtility::calculateDisplayScale(1136.f, 640.f);

    struct Size {
        const char* name;
        testsupport::SignInShape shape;
        int runs;
    };
    const Size sizes[] = {
        {"small", testsupport::smallSignIn(), 400},
        {"medium", testsupport::mediumSignIn(), 60},
        {"large", testsupport::largeSignIn(), 12},
    };
    std::printf("%-8s %10s %14s %14s %8s\n", "answer", "bytes", "bare parse ms", "whole road ms", "ratio");
    for (const Size& size : sizes) {
        const std::string bytes = testsupport::signInAnswerText(size.shape);
        const double parse = bareParseMs(bytes, size.runs);
        const double road = roadMs(bytes, size.runs);
        std::printf("%-8s %10zu %14.3f %14.3f %8.2f\n", size.name, bytes.size(), parse, road, road / parse);
        quiet.clear();
    }
    GameCore::releaseGameCore();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
