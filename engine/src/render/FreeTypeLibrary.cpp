/*
 * Starts FreeType on the first call and keeps the result, even a failure.
 */
#include "FreeTypeLibrary.h"

namespace engine {

FT_Library freeTypeLibrary() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

}  // namespace engine
