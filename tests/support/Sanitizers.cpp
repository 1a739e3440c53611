// Keeps the graphics driver's own allocations out of the leak report.
#ifdef __SANITIZE_ADDRESS__

// An unloaded driver leaves its one-time allocations without an owner.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The runtime records each thread-local block that a loaded library allocates, and guesses its bounds from the
// sixteen bytes before it when it lies sixteen bytes past a page. A block of the graphics driver's that the address
// sanitizer's own heap puts there gets bounds from that heap's header instead, and the leak check then crashes as it
// scans them. Whether one lands there hangs on nothing but the length of the environment. Unrecorded, the blocks are
// still scanned, as heap memory that the thread's own block table points to.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
