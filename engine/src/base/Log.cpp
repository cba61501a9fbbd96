/*
 * Formats messages and hands them to one process-wide sink that keeps the latest lines in memory
 * and can echo them to stderr. The warning flag decides only whether a line is echoed and is not
 * stored with it. A mutex guards the sink's lines, capacity and mirror, so threads may log at
 * once.
 */
#include "engine/base/Log.h"

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace engine {

// Cuts by bytes, then masks control characters. With max 4, "ab\ncdef" becomes "ab?c... (7
// bytes)"; the size is that of the whole text.
std::string logExcerpt(const std::string& text, std::size_t max) {
    std::string excerpt = text.substr(0, max);
    // One line stays one line: outside text cannot start lines of its own.
    for (char& c : excerpt) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    if (text.size() > max) excerpt += "... (" + std::to_string(text.size()) + " bytes)";
    return excerpt;
}

struct LogSink::State {
    mutable std::mutex mutex;
    std::deque<std::string> lines;
    size_t capacity = kDefaultCapacity;
    Mirror mirror = Mirror::Nothing;

    // Needs the mutex held by the caller; a capacity of 0 keeps no lines.
    void trim() {
        while (lines.size() > capacity) lines.pop_front();
    }
};

LogSink::LogSink() : state_(new State) {
    const char* env = std::getenv("KG_LOG_STDERR");
    if (env && std::strcmp(env, "0") != 0) state_->mirror = Mirror::Everything;
}

LogSink& LogSink::instance() {
    // Never destroyed: logging stays valid during static destruction.
    static LogSink* sink = new LogSink;
    return *sink;
}

// Trailing line breaks go first because the echo adds its own. Echoing under the lock keeps stderr
// in the same order as the stored lines.
void LogSink::write(std::string line, bool warning) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->mirror == Mirror::Everything || (warning && state_->mirror == Mirror::Warnings))
        std::fprintf(stderr, "%s\n", line.c_str());
    state_->lines.push_back(std::move(line));
    state_->trim();
}

std::vector<std::string> LogSink::lines() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return {state_->lines.begin(), state_->lines.end()};
}

bool LogSink::contains(const std::string& text) const {
    return count(text) > 0;
}

// Counts lines, not occurrences: a line that holds the text twice adds 1.
int LogSink::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<int>(
        std::count_if(state_->lines.begin(), state_->lines.end(),
                      [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

void LogSink::clear() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->lines.clear();
}

void LogSink::setCapacity(size_t lines) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->capacity = lines;
    state_->trim();
}

void LogSink::setMirror(Mirror mirror) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->mirror = mirror;
}

void LogSink::setMirrorToStderr(bool on) {
    setMirror(on ? Mirror::Everything : Mirror::Nothing);
}

namespace {

void writeLine(const char* fmt, va_list args, bool warning) {
    // The C locale for this thread only, so "%f" writes a point whatever the
    // process locale is.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);
    // Formatting uses up a va_list, so the measuring pass runs on a copy and the writing pass on
    // the original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(line.data(), line.size() + 1, fmt, args);
    // Restored before the early return, so a failed format does not leave the thread in the C
    // locale.
    uselocale(previous);
    if (n < 0) return;
    LogSink::instance().write(std::move(line), warning);
}

}  // namespace

void logv(const char* fmt, va_list args) {
    writeLine(fmt, args, false);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    writeLine(fmt, args, false);
    va_end(args);
}

void warn(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    writeLine(fmt, args, true);
    va_end(args);
}

}  // namespace engine
