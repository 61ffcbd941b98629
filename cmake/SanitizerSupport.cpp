// Linked into every sanitized program, so that the leak check reports our leaks and not the system's.

// The GL driver keeps some memory for good. Were it unloaded, that memory would look lost.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\nleak:libSDL2-2\nleak:libEGL_mesa\nleak:_dri.so\nleak:libfontconfig\n";
}
