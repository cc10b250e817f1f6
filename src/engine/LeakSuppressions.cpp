#if __has_feature(address_sanitizer)

/// Fontconfig keeps its patterns behind offsets rather than pointers, so the leak checker takes the configuration that
/// it loads once for lost. Only what that library itself allocates is excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
