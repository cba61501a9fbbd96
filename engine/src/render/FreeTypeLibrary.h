#pragma once
// The process's one FreeType library handle (created on first use, never freed).

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

/// Null when FreeType cannot start.
FT_Library freeTypeLibrary();

}  // namespace engine
