#include "Util/WindowUtility.h"

namespace {
const float kBaseWidth = 960.f;
const float kBaseHeight = 640.f;

float s_positionFactorX = 1.f;
float s_positionFactorY = 1.f;
float s_sizeFactorX = 1.f;
float s_sizeFactorY = 1.f;
}  // namespace

void WindowUtility::calculateDisplayScale(float designWidth, float designHeight) {
    s_positionFactorX = designWidth / kBaseWidth;
    s_positionFactorY = designHeight / kBaseHeight;
    s_sizeFactorX = s_positionFactorX >= 1.f ? 1.f : 0.5f;
    s_sizeFactorY = s_positionFactorY >= 1.f ? 1.f : 0.5f;
}

float WindowUtility::relocationX(float x) { return x * s_positionFactorX; }
float WindowUtility::relocationY(float y) { return y * s_positionFactorY; }
float WindowUtility::resizeX(float x) { return x * s_sizeFactorX; }
float WindowUtility::resizeY(float y) { return y * s_sizeFactorY; }

bool WindowUtility::isHD() { return s_sizeFactorX == 1.f; }
