/*
 * Holds four scale factors shared by the whole process and multiplies layout values by them.
 * calculateDisplayScale has to run before anything is laid out, since values already converted do
 * not follow a later change.
 */
#include "Util/WindowUtility.h"

namespace {

constexpr float kLayoutWidth = 960.f;
constexpr float kLayoutHeight = 640.f;

float s_positionFactorX = 1.f;
float s_positionFactorY = 1.f;
float s_sizeFactorX = 1.f;
float s_sizeFactorY = 1.f;

}  // namespace

void WindowUtility::calculateDisplayScale(float designWidth, float designHeight) {
    s_positionFactorX = designWidth / kLayoutWidth;
    s_positionFactorY = designHeight / kLayoutHeight;
    // Sizes know two steps only: a 1024 × 768 design gives position factors of about 1.07 and 1.2
    // but size factors of 1, while 480 × 320 gives 0.5 for all four.
    s_sizeFactorX = s_positionFactorX >= 1.f ? 1.f : 0.5f;
    s_sizeFactorY = s_positionFactorY >= 1.f ? 1.f : 0.5f;
}

engine::Vec2 WindowUtility::relocation(float x, float y) { return {relocationX(x), relocationY(y)}; }

float WindowUtility::relocationX(float value) { return value * s_positionFactorX; }

float WindowUtility::relocationY(float value) { return value * s_positionFactorY; }

engine::Size WindowUtility::resize(float width, float height) { return {resizeX(width), resizeY(height)}; }

float WindowUtility::resizeX(float value) { return value * s_sizeFactorX; }

float WindowUtility::resizeY(float value) { return value * s_sizeFactorY; }

bool WindowUtility::isHD() { return s_sizeFactorX == 1.f; }
