/*
 * Keeps a bounded log of sound requests together with the current volume and pause flag; the
 * methods here record what was asked and output no audio. Each request builds an entry and passes
 * it to record(). The single instance is created on first use and lives until destroyInstance().
 */
#include "engine/resources/SoundEngine.h"

#include <cmath>
#include <memory>

#include "engine/resources/FileUtils.h"

namespace engine {

namespace {
std::unique_ptr<SoundEngine>& instanceSlot() {
    static std::unique_ptr<SoundEngine> instance;
    return instance;
}
}  // namespace

SoundEngine* SoundEngine::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new SoundEngine());
    return slot.get();
}

// Pointers from earlier getInstance() calls dangle after this; the next call builds a fresh
// engine.
void SoundEngine::destroyInstance() { instanceSlot().reset(); }

void SoundEngine::record(RecordedRequest entry) {
    // Drops the oldest entry first, so the log holds the latest kRecordLimit requests.
    if (_recorded.size() >= kRecordLimit) _recorded.pop_front();
    _recorded.push_back(std::move(entry));
}

void SoundEngine::preloadEffect(const std::string& file) {
    RecordedRequest entry(Request::Preload, file);
    entry.found = FileUtils::getInstance()->isFileExist(file);
    record(std::move(entry));
}

unsigned int SoundEngine::playEffect(const std::string& file) {
    RecordedRequest entry(Request::Play, file);
    entry.found = FileUtils::getInstance()->isFileExist(file);
    if (entry.found) {
        // A counter that wraps to 0 moves on to 1, so no file that was found gets the id 0.
        if (++_lastSoundId == 0) _lastSoundId = 1;
        entry.soundId = _lastSoundId;
    }
    unsigned int soundId = entry.soundId;
    record(std::move(entry));
    return soundId;
}

void SoundEngine::stopAllEffects() { record(RecordedRequest(Request::StopAll)); }

void SoundEngine::pauseAllEffects() {
    _paused = true;
    record(RecordedRequest(Request::PauseAll));
}

void SoundEngine::resumeAllEffects() {
    _paused = false;
    record(RecordedRequest(Request::ResumeAll));
}

void SoundEngine::setEffectsVolume(float volume) {
    // NaN fails both comparisons below and would slip through the clamp; infinity also becomes 0,
    // not 1.
    if (!std::isfinite(volume)) volume = 0;
    _volume = volume < 0 ? 0 : volume > 1 ? 1 : volume;
    RecordedRequest entry(Request::SetVolume);
    entry.volume = _volume;
    record(std::move(entry));
}

}  // namespace engine
