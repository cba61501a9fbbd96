/*
 * Provides the __android_log functions on top of a bounded list of records kept in memory. The
 * print forms format their arguments first; every entry point then ends in append, which strips
 * line ends, mirrors the line to stderr if asked, stores it and drops the oldest records beyond
 * the capacity. The query functions work on copies taken under the same mutex, so their callers
 * can examine the results while other threads go on logging.
 */
#include <android/log.h>

#include <locale.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "engine/jni/AndroidLogRecords.h"

namespace engine::platform {
namespace {

// The mutex guards all the other fields, and trim expects its caller to hold it.
struct Sink {
    std::mutex mutex;
    std::deque<AndroidLogRecord> records;
    size_t capacity = kAndroidLogDefaultCapacity;
    bool mirror = false;

    void trim() {
        while (records.size() > capacity) records.pop_front();
    }
};

Sink& sink() {
    // Never destroyed: bridges may log while the process shuts down.
    static Sink* s = [] {
        auto* created = new Sink;
        const char* env = std::getenv("KG_LOG_STDERR");
        // Any value but "0" turns mirroring on. The variable is read once, at first use;
        // setAndroidLogMirror can change the setting afterwards.
        created->mirror = env && std::strcmp(env, "0") != 0;
        return created;
    }();
    return *s;
}

char priorityLetter(int prio) {
    static const char letters[] = "??VDIWEFS";
    return prio >= 0 && prio <= ANDROID_LOG_SILENT ? letters[prio] : '?';
}

int append(int prio, const char* tag, std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Taken after the line ends are stripped and before the text is moved into the record: "hi\n"
    // returns 2.
    const int bytes = static_cast<int>(text.size());
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.mirror) std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(prio), tag ? tag : "", text.c_str());
    s.records.push_back({prio, tag ? tag : "", std::move(text)});
    // Trimming after the insertion means a capacity of 0 stores nothing, though the line is still
    // mirrored.
    s.trim();
    return bytes;
}

// Formats in the C locale whatever locale the process runs in, so "%f" always
// writes a point.
std::string formatInCLocale(const char* fmt, va_list ap) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // uselocale affects only the calling thread, so other threads keep their locale; the previous
    // one must be restored before returning.
    const locale_t previous = uselocale(cLocale);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and ap remains fresh for the
    // real pass.
    va_copy(copy, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    // A formatting error gives a negative length and so an empty text.
    if (n > 0) {
        text.resize(static_cast<size_t>(n));
        // The extra byte is for the terminator, which lands on the one the string already has.
        std::vsnprintf(text.data(), text.size() + 1, fmt, ap);
    }
    uselocale(previous);
    return text;
}

}  // namespace

std::vector<AndroidLogRecord> androidLogRecords() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.records.begin(), s.records.end()};
}

std::vector<std::string> androidLogTexts(const std::string& tag, int prio) {
    std::vector<std::string> texts;
    // Filters a snapshot, so the lock is not held while the texts are copied. A negative prio
    // matches every priority.
    for (const AndroidLogRecord& r : androidLogRecords())
        if (r.tag == tag && (prio < 0 || r.prio == prio)) texts.push_back(r.text);
    return texts;
}

int androidLogCount(const std::string& tag, const std::string& part) {
    int n = 0;
    for (const std::string& text : androidLogTexts(tag))
        if (text.find(part) != std::string::npos) ++n;
    return n;
}

void clearAndroidLog() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.clear();
}

void setAndroidLogCapacity(size_t records) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capacity = records;
    // A smaller capacity takes effect at once, dropping the oldest records.
    s.trim();
}

void setAndroidLogMirror(bool on) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mirror = on;
}

}  // namespace engine::platform

extern "C" {

int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    // A null format is logged as an empty line and leaves ap unread.
    return engine::platform::append(prio, tag,
                                    fmt ? engine::platform::formatInCLocale(fmt, ap) : std::string());
}

int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const int n = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return n;
}

int __android_log_write(int prio, const char* tag, const char* text) {
    // The text is not a format: a "%d" in it is stored as written.
    return engine::platform::append(prio, tag, text ? text : "");
}

}  // extern "C"
