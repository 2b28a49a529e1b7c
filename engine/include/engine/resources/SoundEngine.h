#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

namespace engine {

// Plays short sound effects. There is no audio device here, so the back end
// records every request, in order, for tests and the desktop host to read.
// Effects are looked up through FileUtils; a missing file plays silently:
// playEffect answers 0 and the request is recorded with found = false.
// Main thread only.
class SoundEngine {
public:
    enum class Request { Preload, Play, StopAll, PauseAll, ResumeAll, SetVolume };

    struct RecordedRequest {
        explicit RecordedRequest(Request kind, std::string name = std::string())
            : request(kind), file(std::move(name)) {}
        Request request;
        std::string file;        // as asked (Preload, Play)
        bool found = false;      // the file exists (Preload, Play)
        unsigned int soundId = 0;  // Play: the id handed out, 0 when missing
        float volume = 0;        // SetVolume: the volume applied
    };

    // The record keeps the newest requests only, so a long run stays small.
    static constexpr std::size_t kRecordLimit = 4096;

    static SoundEngine* getInstance();
    static void destroyInstance();

    void preloadEffect(const std::string& file);
    // Plays once, without looping. Ids start at 1 and increase.
    unsigned int playEffect(const std::string& file);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Clamped to 0..1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _volume; }
    bool isPaused() const { return _paused; }

    const std::deque<RecordedRequest>& getRecordedRequests() const { return _recorded; }
    void clearRecordedRequests() { _recorded.clear(); }

private:
    SoundEngine() = default;
    void record(RecordedRequest entry);

    std::deque<RecordedRequest> _recorded;
    unsigned int _lastSoundId = 0;
    float _volume = 1.0f;
    bool _paused = false;
};

}  // namespace engine
