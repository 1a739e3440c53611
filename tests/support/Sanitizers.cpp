// Keeps the graphics driver's own allocations out of the leak report.
#ifdef __SANITIZE_ADDRESS__

// An unloaded driver leaves its one-time allocations without an owner.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

#endif
