#pragma once
// The file access images and fonts need: name resolution for reading, the
// writable folder for relative save paths, whole-file reads, atomic writes.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::renderfiles {

/// Full path of a readable file, "" when the name does not resolve.
std::string resolveForRead(const std::string& name);
/// Whole file (no log line of its own); false when it cannot be read or
/// exceeds the read limit.
bool readAll(const std::string& fullPath, std::vector<uint8_t>& out);
/// Where a save of `path` goes (relative → writable folder), "" when refused.
std::string resolveForWrite(const std::string& path);
/// Temporary file in the same folder, then rename; true when the file is in place.
bool writeAtomically(const std::string& fullPath, const std::vector<uint8_t>& bytes);

}  // namespace engine::renderfiles
