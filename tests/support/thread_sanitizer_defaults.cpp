// How every test program of the ThreadSanitizer build starts, from ctest or run by hand: the
// first report ends the program, and reports inside the libraries built without the sanitizer
// are weighed against the suppressions beside this file.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1:suppressions=" BEARING_TSAN_SUPPRESSIONS;
}
