// What a build with the address sanitizer needs, whichever way its programs are started.

#if __has_feature(address_sanitizer)

/// Libraries stay loaded. The graphics driver keeps memory in its globals, which would all read as leaks of nobody's
/// once it had been unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL's video driver loads the desktop's message bus, which we never call, and leaves a buffer of it behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif
