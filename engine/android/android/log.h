#pragma once
// Host stand-in for Android's <android/log.h>: the same priorities and the
// three writing functions, so the JNI code builds unchanged on Linux. The
// lines land in a record sink that tests read (engine/jni/AndroidLogRecords.h).
// On a device the platform's own header and liblog are used instead.

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT = 1,
    ANDROID_LOG_VERBOSE = 2,
    ANDROID_LOG_DEBUG = 3,
    ANDROID_LOG_INFO = 4,
    ANDROID_LOG_WARN = 5,
    ANDROID_LOG_ERROR = 6,
    ANDROID_LOG_FATAL = 7,
    ANDROID_LOG_SILENT = 8
} android_LogPriority;

/// Writes one record with printf formatting; returns the bytes of the text (>= 0).
__attribute__((visibility("default"))) int __android_log_print(int prio, const char* tag, const char* fmt,
                                                               ...) __attribute__((format(printf, 3, 4)));
__attribute__((visibility("default"))) int __android_log_vprint(int prio, const char* tag, const char* fmt,
                                                                va_list ap);
/// Writes the text as is (a null text counts as empty).
__attribute__((visibility("default"))) int __android_log_write(int prio, const char* tag, const char* text);

#ifdef __cplusplus
}
#endif
