#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Keys of the built-in programs in the shader cache.
constexpr const char* kShaderPositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* kShaderPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
constexpr const char* kShaderPositionColor = "ShaderPositionColor";
constexpr const char* kShaderPositionTexture = "ShaderPositionTexture";
constexpr const char* kShaderPositionTextureUColor = "ShaderPositionTextureUColor";
constexpr const char* kShaderPositionTextureA8Color = "ShaderPositionTextureA8Color";
constexpr const char* kShaderPositionUColor = "ShaderPositionUColor";

// The alpha-test program discards pixels whose alpha is not above this value.
constexpr const char* kUniformAlphaTestValue = "u_alphaTestValue";

// A shader program, headless: it knows the uniforms it declares and keeps
// the values set on them, so tests can read what a drawable asked for.
// Locations work as in the graphics library: -1 is "no such uniform" and
// setting it does nothing.
class GLProgram : public Ref {
public:
    // A program declaring the given uniform names (locations 0, 1, ...).
    static GLProgram* create(const std::vector<std::string>& uniformNames = {});

    int getUniformLocationForName(const std::string& name) const;
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith1f(const std::string& name, float value);

    // False when the uniform is unknown or has not been set since the last reset.
    bool getUniformValue1f(int location, float& value) const;
    bool getUniformValue1f(const std::string& name, float& value) const;

    // Makes it the current program; counted.
    void use() { ++_useCount; }
    unsigned getUseCount() const { return _useCount; }

    // Forgets the uniform values, as a program rebuilt after the surface was lost.
    void reset();

private:
    explicit GLProgram(const std::vector<std::string>& uniformNames);

    std::unordered_map<std::string, int> _locations;
    std::vector<float> _values;  // by location
    std::vector<bool> _valueSet;
    unsigned _useCount = 0;
};

// Mixed into every node that draws with a program. The program is retained.
class ShaderProgramProtocol {
public:
    virtual ~ShaderProgramProtocol() { releaseAndClear(_shaderProgram); }

    virtual void setShaderProgram(GLProgram* program) { assignRetained(_shaderProgram, program); }
    virtual GLProgram* getShaderProgram() const { return _shaderProgram; }

protected:
    GLProgram* _shaderProgram = nullptr;
};

}  // namespace engine
