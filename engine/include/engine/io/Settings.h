#pragma once
// The key-value settings store: bool and integer values kept in
// "<writable>/settings.plist" as an XML property-list dict.
//
// Reads of a missing key give the default; reads across types convert (an
// integer is true when non-zero, a bool is 1/0, numeric text by its prefix);
// anything else gives the default. Writes change memory at once and mark the
// store dirty; flush() writes the whole store atomically. The file is loaded at
// first use; an unreadable or corrupt one is set aside as
// "settings.plist.corrupt" and the store starts empty. Earlier bad files move
// on to "settings.plist.corrupt.1" and ".corrupt.2"; the oldest beyond those is
// dropped. Main thread only.

#include "engine/base/Value.h"

#include <string>

namespace engine {

class Settings {
  public:
    /// The one store; never destroyed.
    static Settings& getInstance();

    bool getBool(const std::string& key, bool defaultValue);
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue);
    void setInt(const std::string& key, int value);

    /// Writes the store when it changed since the last flush; false when that
    /// write failed (the store stays dirty, so a later flush tries again).
    bool flush();
    bool isDirty() const { return dirty_; }

    /// Drops memory and reads the file again, as a restarted process would.
    void reloadFromDisk();
    /// Where the store lives: the writable folder's "settings.plist".
    static std::string filePath();
    static constexpr const char* kFileName = "settings.plist";
    /// Bad files kept for inspection, the newest included.
    static constexpr int kKeptCorruptCopies = 3;
    /// Where a bad file of the given age is kept: 0 the newest ("settings.plist.corrupt"),
    /// then "settings.plist.corrupt.1" and so on.
    static std::string corruptCopyPath(int age);

  private:
    Settings() = default;
    void loadIfNeeded();
    void load();
    void setAside(const std::string& path);
    const Value* find(const std::string& key);

    ValueMap values_;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace engine
