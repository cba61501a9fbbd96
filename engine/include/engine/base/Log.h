#pragma once
// The engine's debug log: printf-style lines, the most recent of them kept in
// a capture buffer that tests read, optionally mirrored to stderr. Thread-safe.

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Writes one line (printf formatting, C locale, no truncation). A trailing
/// newline is not stored. Pass outside text as an argument, never as the format.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* fmt, va_list args);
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

    void write(std::string line);
    std::vector<std::string> lines() const;
    /// True when some line contains the text.
    bool contains(const std::string& text) const;
    /// Number of lines that contain the text.
    int count(const std::string& text) const;
    void clear();
    /// Keeps at most that many of the most recent lines (older ones drop at once).
    void setCapacity(size_t lines);
    /// Mirrors each line to stderr (on by default outside tests: KG_LOG_STDERR=0 turns it off).
    void setMirrorToStderr(bool on);

  private:
    LogSink();
    struct State;
    State* state_;
};

}  // namespace engine
