// Linked into the instrumented programs only.

extern "C" {

// The graphics driver stays loaded, so that what it keeps until exit is not taken for a leak.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
