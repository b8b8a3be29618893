#pragma once

// The start-up in steps, for the start-up benchmark (bench/startup/run-windows), in a build
// configured with VARNOK_STARTUP_TRACE: each mark takes the time since the first with
// QueryPerformanceCounter, and the message loop writes the marks to standard error once the
// window has painted for the first time. In every other build, the shipped program's among them,
// the calls are empty and vanish.
namespace varnok::win32 {

#ifdef VARNOK_STARTUP_TRACE
void markStartup(const char* step);
// Writes the marks, once.
void reportStartup();
#else
inline void markStartup(const char* /*step*/) {}
inline void reportStartup() {}
#endif

}  // namespace varnok::win32
