/*
 * Gives screens static helpers with no state of their own. Lengths go through WindowUtility to fit
 * the current art size, the art choice is kept through PNRecordIO, and tall-screen offsets are
 * delegated to TallScreen for the current device. Label and particle builders return null when the
 * engine object cannot be made, so callers have to check before adding the result to a tree.
 */
#include "Util/AppToolBox.h"

#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/TallScreen.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/resources/FileUtils.h"

namespace {

const engine::Color3B kRed(204, 0, 0);
const engine::Color3B kBrown(81, 53, 19);

// SD is stored as 1 rather than 0 so that a chosen SD differs from no choice: after
// saveIsHD(false), existIsHDKey is true while isHD is false.
constexpr int kStoredSD = 1;
constexpr int kStoredHD = 2;

engine::LabelTTF* labelInGameFont(const std::string& text, float fontSize) {
    return engine::LabelTTF::create(text, AppToolBox::kFontName, WindowUtility::resizeX(fontSize));
}

}  // namespace

float AppToolBox::getADynamicHeight() { return WindowUtility::resizeY(100); }

engine::LabelTTF* AppToolBox::generateLabel(const std::string& text, float fontSize) {
    engine::LabelTTF* label = labelInGameFont(text, fontSize);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The stroke is one unit scaled to the art. If resizeX(1) gives 0.5, the test below fails and
    // the label stays without a stroke.
    const float stroke = WindowUtility::resizeX(1);
    if (stroke >= 1.f) label->enableStroke(kBrown, stroke);
    return label;
}

engine::LabelTTF* AppToolBox::generateRedLabel(const std::string& text, float fontSize) {
    engine::LabelTTF* label = labelInGameFont(text, fontSize);
    if (label) label->setColor(kRed);
    return label;
}

engine::LabelTTF* AppToolBox::generateBrownLabel(const std::string& text, float fontSize) {
    engine::LabelTTF* label = labelInGameFont(text, fontSize);
    if (label) label->setColor(kBrown);
    return label;
}

engine::LabelTTF* AppToolBox::generateLabelPlain(const std::string& text, float fontSize) {
    return labelInGameFont(text, fontSize);
}

engine::ParticleSystemQuad* AppToolBox::createParticle(const std::string& definitionFile) {
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(definitionFile);
    if (!particle) return nullptr;
    // Sizes, speeds and their variances are scaled together, which keeps the random spread in
    // proportion: at a factor of 0.5, a start size of 40 with variance 10 becomes 20 with variance
    // 5. Lifetimes and particle counts are not lengths and stay as defined.
    particle->setStartSize(WindowUtility::resizeX(particle->getStartSize()));
    particle->setStartSizeVar(WindowUtility::resizeX(particle->getStartSizeVar()));
    // "End size equals start size" is a marker, not a size: scaling it would make particles vanish on SD art.
    if (particle->getEndSize() != engine::ParticleSystem::kStartSizeEqualToEndSize) {
        particle->setEndSize(WindowUtility::resizeX(particle->getEndSize()));
    }
    particle->setEndSizeVar(WindowUtility::resizeX(particle->getEndSizeVar()));
    particle->setSpeed(WindowUtility::resizeX(particle->getSpeed()));
    particle->setSpeedVar(WindowUtility::resizeX(particle->getSpeedVar()));
    const engine::Vec2& variance = particle->getPosVar();
    // Position variance is a pair, so it is scaled as a size and its width and height are turned
    // back into x and y.
    const engine::Size scaled = WindowUtility::resize(variance.x, variance.y);
    particle->setPosVar(engine::Vec2(scaled.width, scaled.height));
    return particle;
}

// The name is appended as it stands, with no separator added, so the writable path has to end in
// one.
std::string AppToolBox::getPlistPath(const std::string& fileName) {
    return engine::FileUtils::getInstance()->getWritablePath() + fileName;
}

// Shares its directory with getPlistPath, so equal names mean the same file.
std::string AppToolBox::filePathTempScreenShot(const std::string& fileName) {
    return engine::FileUtils::getInstance()->getWritablePath() + fileName;
}

void AppToolBox::saveIsHD(bool hd) { PNRecordIO::write(PNRecordKeys::kIsHd, hd ? kStoredHD : kStoredSD); }

bool AppToolBox::existIsHDKey() { return PNRecordIO::maxRecord(PNRecordKeys::kIsHd) > 0; }

// False covers both a stored SD and no stored choice; existIsHDKey tells them apart.
bool AppToolBox::isHD() { return PNRecordIO::maxRecord(PNRecordKeys::kIsHd) == kStoredHD; }

engine::Vec2 AppToolBox::deviceAdjustPosition(int flags, const engine::Vec2& point) {
    return TallScreen::adjustPosition(TallScreen::currentDevice(), flags, point);
}

float AppToolBox::deviceAdjust(int flags, float value) {
    return TallScreen::adjust(TallScreen::currentDevice(), flags, value);
}

float AppToolBox::diffBaseImageSizeHeight() {
    return TallScreen::diffBaseImageSizeHeight(TallScreen::currentDevice(),
                                               engine::Director::getInstance()->getWinSize().height);
}

// Expects well-formed text that starts on a character boundary, as the lead byte alone decides how
// far to jump. For the bytes 61 C3 A9, 61 moves the position to 1 and C3 moves it to 3, giving a
// count of 2. A sequence cut off at the end still counts as one, because the loop checks the
// position before reading again.
int AppToolBox::UTF8Len(const std::string& text) {
    const std::size_t length = text.size();
    std::size_t position = 0;
    int count = 0;
    while (position < length) {
        const unsigned char lead = static_cast<unsigned char>(text[position]);
        if (lead < 0x80) {
            position += 1;
        } else if (lead < 0xE0) {
            position += 2;
        } else if (lead < 0xF0) {
            position += 3;
        } else {
            position += 4;
        }
        ++count;
    }
    return count;
}

std::string AppToolBox::fillPlaceholder(const std::string& text, const std::string& placeholder,
                                        const std::string& value) {
    std::string filled = text;
    // An empty placeholder would be found at index 0 and push the value in front of the text, so
    // it is treated as not found.
    const std::string::size_type at = placeholder.empty() ? std::string::npos : filled.find(placeholder);
    // One replacement per call: "%d of %d" filled with "3" becomes "3 of %d", and a second call
    // fills the rest.
    if (at != std::string::npos) filled.replace(at, placeholder.size(), value);
    return filled;
}
