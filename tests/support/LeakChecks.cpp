// What the address checker's leak check at exit leaves out, in the tests and in the driver.

#ifdef __SANITIZE_ADDRESS__
// The check does not read threads' local storage: reading the main thread's, after a picture failed to decode on a
// worker thread, crashes the checker itself, and its records of the libraries' dynamic storage can be stale. Nothing of
// ours keeps memory there. The graphics driver that `shot` loads, and the desktop bus library that opening SDL's audio
// loads, keep buffers for themselves that count as lost at exit (the bus library's once a later test's SDL_Quit
// unloads it), and so do the loader, SDL and GLib. Leaks of the game's own code are still reported.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libSDL2\n"
           "leak:libglib-2.0\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:dl_open_worker\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libgallium\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n";
}
#endif
