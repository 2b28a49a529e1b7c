#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Writes the whole file so that a crash leaves either the old or the new
// contents, never a mix: the bytes go to "<path>.tmp", are synced, and the
// temporary file is renamed over the target. A temporary file left by an
// earlier crash is simply overwritten. The file is readable and writable by
// its owner only (0600), whatever the umask or the mode it had before. False (and the old file untouched)
// when any step fails.
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size);

// The temporary name used by writeFileAtomically for that path.
std::string atomicTemporaryPath(const std::string& path);

}  // namespace engine
