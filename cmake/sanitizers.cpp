// Linked into every program that is built with a sanitizer.

/// Keeps the graphics driver loaded. Once it is unloaded, all that its globals held looks lost, and no suppression can
/// name the library that allocated it.
extern "C" int dlclose(void*) { return 0; }

/// Leaks inside Mesa, which are not the game's to mend.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa\nleak:libglapi\n"; }

/// The HTTP server's library is not instrumented, so the guards of its static tables cannot be seen.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }
