/*
 * Passes each libFuzzer input to fuzz() and then drains the pool; a broken rule aborts, which
 * libFuzzer records as a crash.
 */
#include "Fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "core/Ref.h"

void require(bool holds, const char* rule) {
    if (holds) return;
    std::cerr << "broken rule: " << rule << '\n';
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    Ref::drainPool();
    return 0;
}
