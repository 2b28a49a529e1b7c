/*
 * Stores float uniforms by name and location. Each distinct name gets the index of its slot in
 * _values as its location, and _valueSet marks the slots written, so that a read can tell a stored
 * 0 from a value never set.
 */
#include "engine/draw/GLProgram.h"

#include <new>

namespace engine {

GLProgram* GLProgram::create(const std::vector<std::string>& uniformNames) {
    GLProgram* program = new (std::nothrow) GLProgram(uniformNames);
    if (program) program->autorelease();
    return program;
}

GLProgram::GLProgram(const std::vector<std::string>& uniformNames) {
    for (const std::string& name : uniformNames) {
        // A repeated name keeps its first location: the names a, b, a give a = 0 and b = 1.
        if (_locations.count(name)) continue;
        _locations.emplace(name, static_cast<int>(_values.size()));
        _values.push_back(0.f);
        _valueSet.push_back(false);
    }
}

int GLProgram::getUniformLocationForName(const std::string& name) const {
    auto it = _locations.find(name);
    return it == _locations.end() ? -1 : it->second;
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    if (location < 0 || static_cast<std::size_t>(location) >= _values.size()) return;
    _values[location] = value;
    _valueSet[location] = true;
}

void GLProgram::setUniformLocationWith1f(const std::string& name, float value) {
    // An unknown name becomes -1, which the range check drops silently.
    setUniformLocationWith1f(getUniformLocationForName(name), value);
}

bool GLProgram::getUniformValue1f(int location, float& value) const {
    if (location < 0 || static_cast<std::size_t>(location) >= _values.size() || !_valueSet[location]) {
        return false;
    }
    value = _values[location];
    return true;
}

bool GLProgram::getUniformValue1f(const std::string& name, float& value) const {
    return getUniformValue1f(getUniformLocationForName(name), value);
}

void GLProgram::reset() {
    // Names and locations survive; old values stay in _values but read as unset.
    _valueSet.assign(_valueSet.size(), false);
    _useCount = 0;
}

}  // namespace engine
