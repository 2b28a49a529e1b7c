// Compiled into every suite of a sanitizer build (scripts/test --sanitize): the
// options each sanitizer starts with, so that ctest alone runs them the same way.

// The Java virtual machine handles its own segmentation faults (null checks,
// safepoints): AddressSanitizer leaves that signal to it.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=1:abort_on_error=0"; }

extern "C" const char* __lsan_default_options() { return "suppressions=" CORALUNE_LSAN_SUPPRESSIONS; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
