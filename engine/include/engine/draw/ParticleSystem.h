#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/draw/BlendFunc.h"

namespace engine {

class PlistValue;
class Texture2D;

// An emitter of particles, set up from a particle definition (a property
// list of the usual designer keys). Each update emits, moves and ages
// particles by the emission rate, the emitter mode and their life times, as
// on screen; drawn on a canvas, each particle is a quad of its size, spin
// and colour showing the texture.
//
// Runs while it is in the running scene (a per-frame update). When its
// duration has passed, or `stopSystem` was called, it emits no more; once
// the last particle has died, a system with auto-remove takes itself off its
// parent.
class ParticleSystem : public Node, public BlendProtocol {
public:
    static constexpr float kDurationInfinity = -1.f;
    static constexpr float kStartSizeEqualToEndSize = -1.f;
    // Definitions asking for more are capped here.
    static constexpr unsigned kMaxTotalParticles = 10000;

    enum class PositionType {
        FREE,      // particles stay where they were emitted in the world
        RELATIVE,  // they follow the emitter's parent
        GROUPED,   // they move with the emitter
    };
    enum class Mode { GRAVITY, RADIUS };

    struct Color {
        float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    };

    // One living particle; positions in the emitter's space, from the emission point.
    struct Particle {
        Vec2 pos;
        Vec2 startPos;  // where the emitter stood (world or parent space, by position type)
        Color color, deltaColor;
        float size = 0.f, deltaSize = 0.f;
        float rotation = 0.f, deltaRotation = 0.f;
        float timeToLive = 0.f;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0.f, tangentialAccel = 0.f;
        // radius mode
        float angle = 0.f, degreesPerSecond = 0.f, radius = 0.f, deltaRadius = 0.f;
    };

    ~ParticleSystem() override;

    virtual bool initWithTotalParticles(unsigned count);
    // False when the file is missing or is no definition.
    virtual bool initWithFile(const std::string& plistFile);
    // `directory` is where the definition lies; its picture is looked for
    // there first.
    virtual bool initWithDictionary(const PlistValue& definition, const std::string& directory);

    // --- running
    bool isActive() const { return _active; }
    // Emission stops; living particles live out their lives.
    void stopSystem();
    // Starts emitting again from an empty system.
    void resetSystem();
    bool isFull() const { return _particles.size() >= _totalParticles; }
    unsigned getParticleCount() const { return static_cast<unsigned>(_particles.size()); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    // Seconds of emission so far.
    float getElapsed() const { return _elapsed; }
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void update(float dt) override;
    // The living particles as quads on a canvas.
    void draw() override;

    // --- emission
    unsigned getTotalParticles() const { return _totalParticles; }
    // Capped at `kMaxTotalParticles`; living particles above it die.
    void setTotalParticles(unsigned count);
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    float getLife() const { return _life; }
    void setLife(float seconds) { _life = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& variance) { _posVar = variance; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    float getAngle() const { return _angle; }
    void setAngle(float degrees) { _angle = degrees; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float degrees) { _angleVar = degrees; }

    // --- size and spin
    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float variance) { _startSizeVar = variance; }
    // `kStartSizeEqualToEndSize` keeps the start size.
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float variance) { _endSizeVar = variance; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float degrees) { _startSpinVar = degrees; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float degrees) { _endSpinVar = degrees; }

    // --- colour
    const Color& getStartColor() const { return _startColor; }
    void setStartColor(const Color& color) { _startColor = color; }
    const Color& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color& color) { _startColorVar = color; }
    const Color& getEndColor() const { return _endColor; }
    void setEndColor(const Color& color) { _endColor = color; }
    const Color& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color& color) { _endColorVar = color; }

    // --- motion, gravity mode
    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    const Vec2& getGravity() const { return _gravity; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setSpeedVar(float variance) { _speedVar = variance; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccel(float accel) { _radialAccel = accel; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setRadialAccelVar(float variance) { _radialAccelVar = variance; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setTangentialAccelVar(float variance) { _tangentialAccelVar = variance; }
    bool getRotationIsDir() const { return _rotationIsDir; }
    void setRotationIsDir(bool rotationIsDir) { _rotationIsDir = rotationIsDir; }

    // --- motion, radius mode
    float getStartRadius() const { return _startRadius; }
    void setStartRadius(float radius) { _startRadius = radius; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setStartRadiusVar(float variance) { _startRadiusVar = variance; }
    float getEndRadius() const { return _endRadius; }
    void setEndRadius(float radius) { _endRadius = radius; }
    float getRotatePerSecond() const { return _rotatePerSecond; }
    void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    void setRotatePerSecondVar(float degrees) { _rotatePerSecondVar = degrees; }

    // --- picture
    Texture2D* getTexture() const { return _texture; }
    // Retained.
    void setTexture(Texture2D* texture);
    // The picture named by the definition ("textureFileName").
    const std::string& getTextureFileName() const { return _textureFileName; }

protected:
    ParticleSystem() = default;

    void emitParticle();

private:
    // Where the particle is drawn in the emitter's space: free and relative
    // particles stay behind when the emitter moves.
    Vec2 drawnPosition(const Particle& particle, const Vec2& emitterNow) const;
    Vec2 emitterPosition() const;
    void readDefinition(const PlistValue& definition);
    void loadTexture(const std::string& directory);

    std::vector<Particle> _particles;
    unsigned _totalParticles = 0;
    float _emitCounter = 0.f;
    float _elapsed = 0.f;
    bool _active = true;
    bool _autoRemoveOnFinish = false;

    float _duration = kDurationInfinity;
    float _emissionRate = 0.f;
    float _life = 0.f, _lifeVar = 0.f;
    Vec2 _posVar;
    PositionType _positionType = PositionType::FREE;
    float _angle = 0.f, _angleVar = 0.f;
    float _startSize = 0.f, _startSizeVar = 0.f;
    float _endSize = 0.f, _endSizeVar = 0.f;
    float _startSpin = 0.f, _startSpinVar = 0.f;
    float _endSpin = 0.f, _endSpinVar = 0.f;
    Color _startColor, _startColorVar, _endColor, _endColorVar;
    Mode _emitterMode = Mode::GRAVITY;
    Vec2 _gravity;
    float _speed = 0.f, _speedVar = 0.f;
    float _radialAccel = 0.f, _radialAccelVar = 0.f;
    float _tangentialAccel = 0.f, _tangentialAccelVar = 0.f;
    bool _rotationIsDir = false;
    float _startRadius = 0.f, _startRadiusVar = 0.f, _endRadius = 0.f;
    float _rotatePerSecond = 0.f, _rotatePerSecondVar = 0.f;

    Texture2D* _texture = nullptr;  // retained
    std::string _textureFileName;
};

}  // namespace engine
