// How every test program of the ThreadSanitizer build starts, from ctest or run by hand.
#include <cstdlib>

// The first report ends the program; reports inside the libraries built without the sanitizer
// are weighed against the suppressions beside this file.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1:suppressions=" BEARING_TSAN_SUPPRESSIONS;
}

namespace {

// GLib's slice allocator, which libmdb's lists use, hands a block one thread freed to another
// under a lock the sanitizer cannot see, so that a block passed on looks raced on. With the
// plain allocator every block is the sanitizer's to follow. Set before libmdb allocates anything.
const bool g_plainSlices = ::setenv("G_SLICE", "always-malloc", 0) == 0;

} // namespace
