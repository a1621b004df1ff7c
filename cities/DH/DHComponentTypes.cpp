/*
 * Runs the four area registrations, with a static flag making repeated calls do nothing.
 */
#include "cities/DH/DHComponentTypes.h"

void RegisterDHComponentTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterDHGuideComponentTypes();
    RegisterDHGrottoComponentTypes();
    RegisterDHTentsComponentTypes();
    RegisterDHSmallComponentTypes();
}
