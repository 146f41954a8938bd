/*
 * Makes the shared addresses on first use and never destroys them.
 */
#include "io/Addresses.h"

Addresses& Addresses::get() {
    static auto* instance = new Addresses;
    return *instance;
}
