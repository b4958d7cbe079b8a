/*
 * Opens a library by its name and looks up its functions one by one; the first failure, in opening
 * or in a lookup, is logged, and every later lookup then answers null in silence.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {

SharedLibrary::SharedLibrary(const char* soname, const char* consequence)
    : _soname(soname), _consequence(consequence), _handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {
    if (!_handle) log::error("Cannot load %s, so %s: %s", soname, consequence, dlerror());
}

void* SharedLibrary::findAddress(const char* name) {
    if (!isWhole()) return nullptr;
    void* address = dlsym(_handle, name);
    if (!address) {
        log::error("Cannot use %s, which lacks %s, so %s", _soname.c_str(), name, _consequence.c_str());
        _whole = false;
    }
    return address;
}

}  // namespace engine
