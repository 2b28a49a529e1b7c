#include "engine/draw/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "ParticleSystem";

// A number of the definition; absent, unreadable or not finite gives `fallback`.
float number(const PlistValue& definition, const char* key, float fallback = 0.f) {
    const PlistValue* value = definition.find(key);
    if (!value) return fallback;
    const double number = value->asDouble();
    return std::isfinite(number) ? static_cast<float>(number) : fallback;
}

ParticleSystem::Color colour(const PlistValue& definition, const char* prefix) {
    const std::string p(prefix);
    ParticleSystem::Color c;
    c.r = number(definition, (p + "Red").c_str());
    c.g = number(definition, (p + "Green").c_str());
    c.b = number(definition, (p + "Blue").c_str());
    c.a = number(definition, (p + "Alpha").c_str());
    return c;
}

ParticleSystem::Color colourVariance(const PlistValue& definition, const char* prefix) {
    const std::string p(prefix);
    ParticleSystem::Color c;
    c.r = number(definition, (p + "VarianceRed").c_str());
    c.g = number(definition, (p + "VarianceGreen").c_str());
    c.b = number(definition, (p + "VarianceBlue").c_str());
    c.a = number(definition, (p + "VarianceAlpha").c_str());
    return c;
}

// Uniform in [-1, 1].
float randomMinus1To1() {
    return static_cast<float>(static_cast<double>(Random::next()) / 4294967295.0 * 2.0 - 1.0);
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

ParticleSystem::~ParticleSystem() { releaseAndClear(_texture); }

bool ParticleSystem::initWithTotalParticles(unsigned count) {
    if (!Node::init()) return false;
    setTotalParticles(count);
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _active = true;
    _elapsed = 0.f;
    _emitCounter = 0.f;
    _particleLives.clear();
    // Emits and ages while the system runs in the scene.
    scheduleUpdateWithPriority(1);
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plistFile);
    PlistValue definition;
    if (fullPath.empty() || !readPropertyListFile(fullPath, &definition) || !definition.isDictionary()) {
        platformLog(LOG_WARN, kTag, "no particle definition %s", plistFile.c_str());
        return false;
    }
    return initWithDictionary(definition, directoryOf(fullPath));
}

bool ParticleSystem::initWithDictionary(const PlistValue& definition, const std::string& directory) {
    if (!definition.isDictionary()) return false;
    const float maxParticles = number(definition, "maxParticles");
    const unsigned total = maxParticles > 0.f ? static_cast<unsigned>(std::min<float>(maxParticles, kMaxTotalParticles)) : 0u;
    if (!initWithTotalParticles(total)) return false;
    readDefinition(definition);
    loadTexture(directory);
    return true;
}

void ParticleSystem::readDefinition(const PlistValue& d) {
    _angle = number(d, "angle");
    _angleVar = number(d, "angleVariance");
    _duration = number(d, "duration", kDurationInfinity);
    const int source = static_cast<int>(number(d, "blendFuncSource", GL_ONE));
    const int destination = static_cast<int>(number(d, "blendFuncDestination", GL_ONE_MINUS_SRC_ALPHA));
    _blendFunc = BlendFunc{static_cast<std::uint32_t>(source), static_cast<std::uint32_t>(destination)};

    _startColor = colour(d, "startColor");
    _startColorVar = colourVariance(d, "startColor");
    _endColor = colour(d, "finishColor");
    _endColorVar = colourVariance(d, "finishColor");

    _startSize = number(d, "startParticleSize");
    _startSizeVar = number(d, "startParticleSizeVariance");
    _endSize = number(d, "finishParticleSize");
    _endSizeVar = number(d, "finishParticleSizeVariance");

    setPosition(Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony")));
    _posVar = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));

    _startSpin = number(d, "rotationStart");
    _startSpinVar = number(d, "rotationStartVariance");
    _endSpin = number(d, "rotationEnd");
    _endSpinVar = number(d, "rotationEndVariance");

    if (const PlistValue* type = d.find("positionType")) {
        const int value = type->asInt();
        if (value == 1) _positionType = PositionType::RELATIVE;
        if (value == 2) _positionType = PositionType::GROUPED;
    }

    _emitterMode = number(d, "emitterType") == 1.f ? Mode::RADIUS : Mode::GRAVITY;
    _gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    _speed = number(d, "speed");
    _speedVar = number(d, "speedVariance");
    _radialAccel = number(d, "radialAcceleration");
    _radialAccelVar = number(d, "radialAccelVariance");
    _tangentialAccel = number(d, "tangentialAcceleration");
    _tangentialAccelVar = number(d, "tangentialAccelVariance");
    if (const PlistValue* rotationIsDir = d.find("rotationIsDir")) _rotationIsDir = rotationIsDir->asBool();

    _startRadius = number(d, "maxRadius");
    _startRadiusVar = number(d, "maxRadiusVariance");
    _endRadius = number(d, "minRadius");
    _rotatePerSecond = number(d, "rotatePerSecond");
    _rotatePerSecondVar = number(d, "rotatePerSecondVariance");

    _life = number(d, "particleLifespan");
    _lifeVar = number(d, "particleLifespanVariance");
    // As many particles as live at once.
    _emissionRate = _life > 0.f ? static_cast<float>(_totalParticles) / _life : 0.f;

    if (const PlistValue* texture = d.find("textureFileName")) _textureFileName = texture->asString();
}

void ParticleSystem::loadTexture(const std::string& directory) {
    if (_textureFileName.empty()) return;
    FileUtils* files = FileUtils::getInstance();
    std::string path = directory + _textureFileName;
    if (directory.empty() || !files->isFileExist(path)) path = _textureFileName;
    Texture2D* texture = files->isFileExist(path) ? TextureCache::getInstance()->addImage(path) : nullptr;
    if (!texture) {
        platformLog(LOG_WARN, kTag, "particle picture %s not found", _textureFileName.c_str());
        return;
    }
    setTexture(texture);
}

void ParticleSystem::setTexture(Texture2D* texture) { assignRetained(_texture, texture); }

void ParticleSystem::setTotalParticles(unsigned count) {
    _totalParticles = std::min(count, kMaxTotalParticles);
    if (_particleLives.size() > _totalParticles) _particleLives.resize(_totalParticles);
    _particleLives.reserve(_totalParticles);
}

void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0.f;
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.f;
    _emitCounter = 0.f;
    _particleLives.clear();
}

void ParticleSystem::emitParticle() {
    if (isFull()) return;
    _particleLives.push_back(std::max(0.f, _life + _lifeVar * randomMinus1To1()));
}

void ParticleSystem::update(float dt) {
    if (dt < 0.f) dt = 0.f;
    if (_active && _emissionRate > 0.f) {
        const float interval = 1.f / _emissionRate;
        if (!isFull()) _emitCounter += dt;
        while (!isFull() && _emitCounter > interval) {
            emitParticle();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        if (_duration != kDurationInfinity && _duration < _elapsed) stopSystem();
    }

    // Age every particle; the dead ones leave by swapping with the last.
    for (std::size_t i = 0; i < _particleLives.size();) {
        _particleLives[i] -= dt;
        if (_particleLives[i] > 0.f) {
            ++i;
        } else {
            _particleLives[i] = _particleLives.back();
            _particleLives.pop_back();
        }
    }

    if (!_active && _particleLives.empty() && _autoRemoveOnFinish) {
        unscheduleUpdate();
        if (_parent) _parent->removeChild(this, true);
    }
}

}  // namespace engine
