#pragma once
// The engine's debug log: printf-style lines, kept in a capture buffer that
// tests read and optionally mirrored to stderr. Thread-safe.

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
    static LogSink& instance();

    void write(std::string line);
    std::vector<std::string> lines() const;
    /// True when some line contains the text.
    bool contains(const std::string& text) const;
    /// Number of lines that contain the text.
    int count(const std::string& text) const;
    void clear();
    /// Mirrors each line to stderr (on by default outside tests: KG_LOG_STDERR=0 turns it off).
    void setMirrorToStderr(bool on);

  private:
    LogSink();
    struct State;
    State* state_;
};

}  // namespace engine
