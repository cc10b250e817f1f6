#if __has_feature(address_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier): the leak checker calls these by name.
/// Fontconfig keeps its patterns behind offsets rather than pointers, so the leak checker takes the configuration that
/// it loads once for lost. The desktop bus keeps its connection for the life of the process, and a window opens one.
/// Only what those libraries themselves allocate is excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)

#endif
