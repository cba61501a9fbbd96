#pragma once
// The record sink behind the host's <android/log.h>: every __android_log_*
// call appends one record, the most recent ones kept. Thread-safe; tests
// read, filter and clear it.

#include <cstddef>
#include <string>
#include <vector>

namespace engine::platform {

struct AndroidLogRecord {
    int prio = 0;
    std::string tag;
    std::string text;  // trailing newline stripped

    bool operator==(const AndroidLogRecord&) const = default;
};

/// Records kept unless a test asks for more: a long session stays bounded.
constexpr size_t kAndroidLogDefaultCapacity = 1000;

/// Every record kept since the last clear, oldest first.
std::vector<AndroidLogRecord> androidLogRecords();
/// The texts of the records under the tag, optionally of one priority only (prio < 0: any).
std::vector<std::string> androidLogTexts(const std::string& tag, int prio = -1);
/// Number of records under the tag whose text contains the given part.
int androidLogCount(const std::string& tag, const std::string& part);
void clearAndroidLog();
/// Keeps at most that many of the most recent records (older ones drop at once).
void setAndroidLogCapacity(size_t records);
/// Mirrors each record to stderr as "P/tag: text" (off unless KG_LOG_STDERR is set to something but 0).
void setAndroidLogMirror(bool on);

}  // namespace engine::platform
