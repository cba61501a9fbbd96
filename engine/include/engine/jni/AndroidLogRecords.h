#pragma once
// The record sink behind the host's <android/log.h>: every __android_log_*
// call appends one record. Thread-safe; tests read, filter and clear it.

#include <string>
#include <vector>

namespace engine::platform {

struct AndroidLogRecord {
    int prio = 0;
    std::string tag;
    std::string text;  // trailing newline stripped

    bool operator==(const AndroidLogRecord&) const = default;
};

/// Every record since the last clear, oldest first.
std::vector<AndroidLogRecord> androidLogRecords();
/// The texts of the records under the tag, optionally of one priority only (prio < 0: any).
std::vector<std::string> androidLogTexts(const std::string& tag, int prio = -1);
/// Number of records under the tag whose text contains the given part.
int androidLogCount(const std::string& tag, const std::string& part);
void clearAndroidLog();
/// Mirrors each record to stderr as "P/tag: text" (off unless KG_LOG_STDERR is set to something but 0).
void setAndroidLogMirror(bool on);

}  // namespace engine::platform
