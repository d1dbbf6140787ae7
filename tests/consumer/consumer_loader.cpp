// Loads libtinselfit.so as a Java host would and finds its one entry point.
#include <dlfcn.h>

#include <cstdio>

int main() {
    void* library = dlopen(TINSELFIT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::printf("cannot load %s: %s\n", TINSELFIT_LIBRARY, dlerror());
        return 1;
    }
    if (dlsym(library, "JNI_OnLoad") == nullptr) {
        std::printf("%s has no JNI_OnLoad\n", TINSELFIT_LIBRARY);
        return 1;
    }
    std::printf("loaded %s and found JNI_OnLoad\n", TINSELFIT_LIBRARY);
    return 0;
}
