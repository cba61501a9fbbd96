#pragma once
// The game's JNI library is built with hidden visibility: only what carries
// an export mark is visible to Java (JNIEXPORT, from <jni.h>) and to the game
// and test executables (KG_JNI_API, for the C++ interface of the bridges).
// Test hooks are not exported (JniTestHooks.h).
//
// Shared state lives in non-inline functions and plain globals: an inline
// function's static local would get a hidden copy of its own in this library.

#define KG_JNI_API __attribute__((visibility("default")))
/// A member of an exported class that stays inside the library (test resets
/// reach the tests through JniTestHooks.h instead).
#define KG_JNI_LOCAL __attribute__((visibility("hidden")))
