/*
 * Emits, moves and draws particles from a set of numbers that can be read from a property list.
 * Init resets the state, reads the definition and loads the picture; update then emits new
 * particles, ages the living and removes the dead, and draw turns the rest into textured quads. A
 * particle gets its random values once, at birth, and afterwards changes by stored rates per
 * second. Its position is kept relative to the emitter, together with the emitter's place at
 * birth, so that draw can decide whether it follows the emitter.
 */
#include "engine/draw/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/draw/GLProgram.h"
#include "engine/render/Renderer.h"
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

// Prefix and channel make up the key, so startColor reads startColorRed and so on. A missing
// channel is 0, alpha included.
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
    // A draw of 0 gives -1 and 4294967295 gives 1. Worked out in double, as float can't hold all
    // 32-bit values exactly.
    return static_cast<float>(static_cast<double>(Random::next()) / 4294967295.0 * 2.0 - 1.0);
}

// Keeps the slash, so the result can go straight before a file name: fx/fire.plist gives fx/, and
// a bare name gives an empty string.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

ParticleSystem::~ParticleSystem() { releaseAndClear(_texture); }

bool ParticleSystem::initWithTotalParticles(unsigned count) {
    if (!Node::init()) return false;
    setTotalParticles(count);
    // Defaults that readDefinition may replace, so this method has to run before it.
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _active = true;
    _elapsed = 0.f;
    _emitCounter = 0.f;
    _particles.clear();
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
    // Limited as a float before the cast, since converting a value that unsigned can't hold is
    // undefined. Zero or less gives a limit of 0, and with it an emission rate of 0.
    const unsigned total = maxParticles > 0.f ? static_cast<unsigned>(std::min<float>(maxParticles, kMaxTotalParticles)) : 0u;
    if (!initWithTotalParticles(total)) return false;
    // Runs after the particle limit is set, which the emission rate needs, and before loadTexture,
    // which uses the file name read here.
    readDefinition(definition);
    loadTexture(directory);
    return true;
}

void ParticleSystem::readDefinition(const PlistValue& d) {
    _angle = number(d, "angle");
    _angleVar = number(d, "angleVariance");
    // Without a duration the system emits until it is stopped.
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

    // Other values keep FREE, set by initWithTotalParticles.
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

    // Particles start at the maximum radius and move to the minimum, which has no variance.
    _startRadius = number(d, "maxRadius");
    _startRadiusVar = number(d, "maxRadiusVariance");
    _endRadius = number(d, "minRadius");
    _rotatePerSecond = number(d, "rotatePerSecond");
    _rotatePerSecondVar = number(d, "rotatePerSecondVariance");

    // The rate uses the mean life, without its variance: 100 particles that live 2 seconds give 50
    // per second. Without a life the rate is 0 and update emits nothing.
    _life = number(d, "particleLifespan");
    _lifeVar = number(d, "particleLifespanVariance");
    // As many particles as live at once.
    _emissionRate = _life > 0.f ? static_cast<float>(_totalParticles) / _life : 0.f;

    if (const PlistValue* texture = d.find("textureFileName")) _textureFileName = texture->asString();
}

void ParticleSystem::loadTexture(const std::string& directory) {
    if (_textureFileName.empty()) return;
    FileUtils* files = FileUtils::getInstance();
    // The picture is looked for beside the definition first, then under its bare name. If neither
    // gives a texture the current one stays, and init still succeeds.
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
    // Removal in update reorders the particles, so those cut off here aren't necessarily the
    // youngest.
    if (_particles.size() > _totalParticles) _particles.resize(_totalParticles);
    // Makes room for the full number up front, so that emitting doesn't have to move the storage.
    _particles.reserve(_totalParticles);
}

// Ends the emission alone: living particles go on aging in update until they die.
void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0.f;
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.f;
    _emitCounter = 0.f;
    _particles.clear();
}

// World space for FREE, so movement of the emitter's parents counts as well; otherwise the
// position within the parent, so particles go along when the parent moves. emitParticle stores the
// value and drawnPosition subtracts it from a later one, so both must come from here.
Vec2 ParticleSystem::emitterPosition() const {
    if (_positionType == PositionType::FREE) return convertToWorldSpace(Vec2());
    return _position;
}

void ParticleSystem::emitParticle() {
    if (isFull()) return;
    constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.f;
    Particle p;
    // The life is drawn first, as the count of living particles depends on it alone.
    p.timeToLive = std::max(0.f, _life + _lifeVar * randomMinus1To1());
    p.pos = Vec2(_posVar.x * randomMinus1To1(), _posVar.y * randomMinus1To1());
    auto channel = [](float base, float variance) { return std::min(1.f, std::max(0.f, base + variance * randomMinus1To1())); };
    const Color start{channel(_startColor.r, _startColorVar.r), channel(_startColor.g, _startColorVar.g),
                      channel(_startColor.b, _startColorVar.b), channel(_startColor.a, _startColorVar.a)};
    const Color end{channel(_endColor.r, _endColorVar.r), channel(_endColor.g, _endColorVar.g),
                    channel(_endColor.b, _endColorVar.b), channel(_endColor.a, _endColorVar.a)};
    // Avoids dividing by zero in the rates below. A particle without any life is removed the next
    // time the loop in update reaches it.
    const float life = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    p.color = start;
    // Rates are the change per second: a channel going from 0.2 to 1 over 2 seconds gets 0.4.
    p.deltaColor = Color{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                         (end.a - start.a) / life};
    p.size = std::max(0.f, _startSize + _startSizeVar * randomMinus1To1());
    // This marker value means that the particle keeps its start size, so no rate is worked out.
    if (_endSize != kStartSizeEqualToEndSize) {
        const float endSize = std::max(0.f, _endSize + _endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / life;
    }
    const float startSpin = _startSpin + _startSpinVar * randomMinus1To1();
    const float endSpin = _endSpin + _endSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    p.startPos = emitterPosition();
    const float angle = (_angle + _angleVar * randomMinus1To1()) * kRadiansPerDegree;
    if (_emitterMode == Mode::GRAVITY) {
        const float speed = _speed + _speedVar * randomMinus1To1();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = _radialAccel + _radialAccelVar * randomMinus1To1();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * randomMinus1To1();
        // Positive rotation turns clockwise in draw, hence the minus: a direction of (0, 1) gives
        // -90. Set at birth, so later changes of direction don't turn the particle.
        if (_rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadiansPerDegree;
    } else {
        const float startRadius = _startRadius + _startRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (_endRadius - startRadius) / life;
        p.angle = angle;
        // Held in radians per second, as update adds it to the angle, which is in radians too.
        p.degreesPerSecond = (_rotatePerSecond + _rotatePerSecondVar * randomMinus1To1()) * kRadiansPerDegree;
    }
    _particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (dt < 0.f) dt = 0.f;
    if (_active && _emissionRate > 0.f) {
        const float interval = 1.f / _emissionRate;
        // No time is saved up while the system is full, so freed places aren't filled in one
        // burst.
        if (!isFull()) _emitCounter += dt;
        // The remainder carries over: with an interval of 0.02 and a dt of 0.05 two particles are
        // emitted and 0.01 is left for the next update.
        while (!isFull() && _emitCounter > interval) {
            emitParticle();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        if (_duration != kDurationInfinity && _duration < _elapsed) stopSystem();
    }
    // Move and age every particle; the dead ones leave by swapping with the last.
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // The index stays put, as the particle moved into this place hasn't been aged yet. p
            // must not be used after the pop, since it may refer to the removed element.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (_emitterMode == Mode::GRAVITY) {
            Vec2 radial;
            // Unit vector away from the emitter. It is skipped at the emitter itself, where the
            // length is 0 and can't be divided by. At (3, 4) radial is (0.6, 0.8) and tangential
            // (-0.8, 0.6), a quarter turn counterclockwise.
            if (p.pos.x != 0.f || p.pos.y != 0.f) radial = p.pos / p.pos.length();
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _gravity;
            // The velocity changes first, and the new one moves the particle within the same step.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Worked out afresh from angle and radius, replacing the random offset given at birth.
            // Angle 0 lies at (-radius, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        // Rounding may carry a channel slightly outside 0 to 1; draw limits it.
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    if (!_active && _particles.empty() && _autoRemoveOnFinish) {
        // This has to stay the last step: the parent may hold the final reference, so the removal
        // can destroy this object.
        unscheduleUpdate();
        if (_parent) _parent->removeChild(this, true);
    }
}

Vec2 ParticleSystem::drawnPosition(const Particle& particle, const Vec2& emitterNow) const {
    // GROUPED particles move with the emitter. For the others its movement since birth is taken
    // back: born with the emitter at x 100, now at 130, a particle with pos 5 is drawn at -25,
    // which from 130 is still 105.
    if (_positionType == PositionType::GROUPED) return particle.pos;
    return particle.pos - (emitterNow - particle.startPos);
}

void ParticleSystem::draw() {
    if (!Renderer::isDrawing() || !_texture) return;
    constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.f;
    const Vec2 emitterNow = emitterPosition();
    const Size picture = _texture->getContentSize();
    const Renderer::ModelView& mv = Renderer::modelView();
    const bool premultiplied = _texture->hasPremultipliedAlpha();
    // The program is the system's, the same for every particle: looked up once.
    Quad programmed;
    if (auto* programs = dynamic_cast<ShaderProgramProtocol*>(this)) {
        Renderer::applyProgram(programs->getShaderProgram(), &programmed);
    }
    for (const Particle& p : _particles) {
        // Written this way round so that a size that isn't a number is skipped too.
        if (!(p.size > 0.f)) continue;
        // A square of the particle's size about its position, turned clockwise by its rotation.
        Quad quad = textureRectPartQuad(_texture, Rect(0.f, 0.f, picture.width, picture.height), false,
                                        Rect(0.f, 0.f, picture.width, picture.height), Rect(0.f, 0.f, p.size, p.size));
        const Vec2 centre = drawnPosition(p, emitterNow);
        const float radians = -p.rotation * kRadiansPerDegree;
        const float c = std::cos(radians), s = std::sin(radians);
        AffineTransform place;
        place.a = c, place.b = s, place.c = -s, place.d = c;
        // Puts the quad's centre, not its corner, on the particle by subtracting the half size
        // turned by the rotation. At size 10 without rotation that is 5 on both axes.
        place.tx = centre.x - (c * p.size / 2.f - s * p.size / 2.f);
        place.ty = centre.y - (s * p.size / 2.f + c * p.size / 2.f);
        quad.toCanvas = mv.transform.concat(place);
        const float a = std::min(1.f, std::max(0.f, p.color.a));
        // With a premultiplied texture the tint has to be multiplied by alpha as well; otherwise
        // it is passed on as it is.
        const float k = premultiplied ? a : 1.f;
        quad.color[0] = std::min(1.f, std::max(0.f, p.color.r)) * k;
        quad.color[1] = std::min(1.f, std::max(0.f, p.color.g)) * k;
        quad.color[2] = std::min(1.f, std::max(0.f, p.color.b)) * k;
        quad.color[3] = a;
        quad.blend = _blendFunc;
        quad.alphaTest = programmed.alphaTest;
        quad.alphaTestValue = programmed.alphaTestValue;
        quad.alphaOnlyTexture = programmed.alphaOnlyTexture;
        Renderer::drawQuad(quad);
    }
}

}  // namespace engine
