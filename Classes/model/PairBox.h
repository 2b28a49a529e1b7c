#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "network/JsonMap.h"

namespace engine {
class ParticleSystem;
}
class Fish;
class PairBoxDelegate;

// A breeding pair: two full-grown fish of one species and kind swim to the
// point between them, then the second follows the first with a heart between
// them until the birth is due, and the birth is asked of the server. Never
// shown; it runs its own timers while it lives.
class PairBox : public engine::Node {
public:
    // A refused birth is asked for again this many times in all; then the
    // pair gives up and the aquarium releases it. No network retries for ever.
    static constexpr int kBornRequestsRefused = 3;

    explicit PairBox(PairBoxDelegate* delegate);
    ~PairBox() override;

    // Not retained: the aquarium's holder owns the fish.
    virtual Fish* getFish1() { return _fish1; }
    virtual void setFish1(Fish* fish) { _fish1 = fish; }
    virtual Fish* getFish2() { return _fish2; }
    virtual void setFish2(Fish* fish) { _fish2 = fish; }
    // Retained while the pair chases; the aquarium layer shows it.
    virtual engine::ParticleSystem* getHeartParticle() { return _heartParticle; }
    virtual void setHeartParticle(engine::ParticleSystem* particle);
    // Game-clock seconds at which the birth is asked for.
    virtual int64_t getWillBornTimestamp() { return _willBornTimestamp; }
    virtual void setWillBornTimestamp(int64_t timestamp) { _willBornTimestamp = timestamp; }
    virtual bool getChasing() { return _chasing; }
    virtual void setChasing(bool chasing) { _chasing = chasing; }
    virtual bool getFinishedRequest() { return _finishedRequest; }

    // Plans the meeting: both fish swim to the point between them.
    void execute();
    // The midpoint of the two fish; the centre of the window without them.
    engine::Vec2 crossPoint();
    // The fish have met: the birth time is set and the heart shown.
    void startChase();
    // One frame: the second fish keeps close behind the first.
    void chase();
    // Asks the server for the birth, once the tutorial is over.
    void born();
    void _bornSuccess(JsonMap response);
    void _bornError();
    void _bornOffline(engine::Ref* request);
    void _bornRetry();

    // The pair ends: the heart goes, the fish lose their pairing flag and swim
    // freely again (the second first), and then the pair lets everything go.
    void dissolve();
    // The pair lets everything go without touching its fish: its timers stop,
    // the heart goes, and it forgets its fish and its aquarium. A pair that
    // still has a request in flight then ignores the answer.
    void cancel();
    // Cancelled or dissolved: nothing of it runs any more.
    bool isCancelled() const { return _cancelled; }

private:
    // Waits, then calls the member function.
    void _after(float seconds, engine::SEL_CallFunc then);

    PairBoxDelegate* _delegate = nullptr;  // not retained
    float _bornWaitSeconds = 30.f;
    Fish* _fish1 = nullptr;
    Fish* _fish2 = nullptr;
    engine::ParticleSystem* _heartParticle = nullptr;
    int64_t _willBornTimestamp = 0;
    bool _chasing = false;
    bool _finishedRequest = false;
    int _refusals = 0;
    bool _cancelled = false;
};
