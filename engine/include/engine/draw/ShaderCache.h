#pragma once

#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/draw/GLProgram.h"

namespace engine {

// The shared programs, by key. The built-in ones exist from the first use.
class ShaderCache {
public:
    static ShaderCache* getInstance();

    // Null for an unknown key.
    GLProgram* programForKey(const std::string& key) const;
    // Retains the program; replaces one of the same key.
    void addProgram(GLProgram* program, const std::string& key);

    // Makes the built-in programs that are missing.
    void loadDefaultShaders();
    // The surface was recreated: the built-in programs are rebuilt in place
    // (the same objects), which forgets their uniform values.
    void reloadDefaultShaders();

    // Drops every program and makes the built-in ones again.
    void resetForTests();

private:
    ShaderCache();
    ~ShaderCache() = delete;
    void clear();

    std::unordered_map<std::string, GLProgram*> _programs;  // each retained
};

}  // namespace engine
