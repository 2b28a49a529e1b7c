/*
 * Keeps one retained program per key and creates the built-in ones when the singleton is first
 * asked for. Loading skips keys already present, so a program stored under a built-in key is not
 * replaced by it.
 */
#include "engine/draw/ShaderCache.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
// Every built-in program with the uniforms it declares besides the
// transform ones.
const std::vector<std::pair<const char*, std::vector<std::string>>>& builtInPrograms() {
    static const std::vector<std::pair<const char*, std::vector<std::string>>> programs = {
        {kShaderPositionTextureColor, {}},
        {kShaderPositionTextureColorAlphaTest, {kUniformAlphaTestValue}},
        {kShaderPositionColor, {}},
        {kShaderPositionTexture, {}},
        {kShaderPositionTextureUColor, {"u_color"}},
        {kShaderPositionTextureA8Color, {}},
        {kShaderPositionUColor, {"u_color", "u_pointSize"}},
    };
    return programs;
}
}  // namespace

ShaderCache* ShaderCache::getInstance() {
    // Never deleted, so no static destructor takes the cache away at exit.
    static ShaderCache* instance = new ShaderCache();
    return instance;
}

ShaderCache::ShaderCache() { loadDefaultShaders(); }

GLProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = _programs.find(key);
    return it == _programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // A new key starts with a null slot; the reference lets the assignment below write straight
    // into the map.
    GLProgram*& slot = _programs[key];
    assignRetained(slot, program);
}

void ShaderCache::loadDefaultShaders() {
    for (const auto& entry : builtInPrograms()) {
        if (programForKey(entry.first)) continue;
        addProgram(GLProgram::create(entry.second), entry.first);
    }
}

void ShaderCache::reloadDefaultShaders() {
    for (const auto& entry : builtInPrograms()) {
        // Existing objects are reset in place, so pointers held by nodes stay valid; the load
        // afterwards creates just the missing ones.
        if (GLProgram* program = programForKey(entry.first)) program->reset();
    }
    loadDefaultShaders();
}

void ShaderCache::clear() {
    for (auto& entry : _programs) entry.second->release();
    _programs.clear();
}

void ShaderCache::resetForTests() {
    clear();
    loadDefaultShaders();
}

}  // namespace engine
