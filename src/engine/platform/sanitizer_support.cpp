// What a build with the address sanitizer needs, whichever way its programs are started.

#if __has_feature(address_sanitizer)

/// Libraries stay loaded. The graphics driver keeps memory in its globals, which would all read as leaks of nobody's
/// once it had been unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The leak checker of this toolchain can crash while it reads the threads' dynamic TLS, so it leaves that out. Some
/// libraries keep their only pointer to a block there, which then reads as a leak:
/// - SDL's video driver loads the desktop's message bus, which we never call, and leaves a buffer of it behind;
/// - the dynamic loader, GLib and the video decoders' network layer keep per-thread blocks.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:_dlerror_run\n"
           "leak:libglib-2.0.so\n"
           "leak:libsrt-gnutls.so\n";
}

#endif
