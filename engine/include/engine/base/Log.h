#pragma once
// The engine's log: printf-style lines, the most recent of them kept in a
// capture buffer that tests read, optionally mirrored to stderr. A line is
// debug text (log) or a warning (warn): a failure the person at the terminal
// should hear of, which the desktop host shows on stderr. Thread-safe.

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Writes one line (printf formatting, C locale, no truncation). A trailing
/// newline is not stored. Pass outside text as an argument, never as the format.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* fmt, va_list args);
/// A warning line: a failure such as a save that failed, a missing file or a
/// refused asset. Kept as log() keeps its lines.
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// Outside text (a download, an address) as it goes into a log line: the text
/// when it is at most `max` bytes, else its first `max` bytes and its length;
/// control characters (line breaks among them) shown as '?'.
std::string logExcerpt(const std::string& text, std::size_t max = 200);

/// The capture buffer behind log().
class LogSink {
  public:
    /// Lines kept unless a test asks for more: a long session stays bounded.
    static constexpr size_t kDefaultCapacity = 1000;

    static LogSink& instance();

    void write(std::string line, bool warning = false);
    std::vector<std::string> lines() const;
    /// True when some line contains the text.
    bool contains(const std::string& text) const;
    /// Number of lines that contain the text.
    int count(const std::string& text) const;
    void clear();
    /// Keeps at most that many of the most recent lines (older ones drop at once).
    void setCapacity(size_t lines);
    /// The lines also written to stderr. Nothing by default; every line with
    /// KG_LOG_STDERR set to anything but 0.
    enum class Mirror { Nothing, Warnings, Everything };
    void setMirror(Mirror mirror);
    /// Everything or nothing.
    void setMirrorToStderr(bool on);

  private:
    LogSink();
    struct State;
    State* state_;
};

}  // namespace engine
