// Linked into every sanitized program, so that the leak check reports our leaks and not the system's.

// The GL driver keeps some memory for good. Were it unloaded, that memory would look lost.
extern "C" int dlclose(void*) { return 0; }

// The leak check guesses where a loaded library's thread-local block begins and ends from the two words before it,
// as an old C library laid them out. A block of the GL driver's that our allocator happens to hand out sixteen bytes
// into a page is taken so, the allocator's own header read as its bounds, and the check at exit then scans from a
// page near address zero and crashes, after every test has passed, as often as the heap happens to fall that way
// (a test more or a longer working folder is enough). Without the guess, only such libraries' blocks go unscanned,
// and what they hold is theirs, which the suppressions below already pass.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libSDL2-2\nleak:libEGL_mesa\nleak:_dri.so\nleak:libfontconfig\n";
}
