#pragma once
// AddressSanitizer builds only: the GL driver keeps a few allocations until exit and Mesa
// unloads it first, which leaves those leak reports without a library name. Pinning the driver's
// libraries once a context exists keeps them named, so the leak suppressions can name the driver
// and leave leak checks on for everything else. Does nothing in other builds.

namespace sky {

void pin_gl_driver_for_leak_reports();

}  // namespace sky
