/*
 * Loads a font file into memory and opens its first face with FreeType, returning null with a
 * warning on failure. FreeType reads from the buffer without copying it, so bytes_ must stay
 * unchanged for as long as face_ is open.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "FreeTypeLibrary.h"
#include "RenderFiles.h"
#include "engine/base/Log.h"

namespace engine {

Font* Font::load(const std::string& name) {
    Font* font = createObject<Font>([&](Font* f) {
        std::string path = renderfiles::resolveForRead(name);
        if (path.empty() || !renderfiles::readAll(path, f->bytes_) || f->bytes_.empty()) return false;
        FT_Library lib = freeTypeLibrary();
        FT_Face face = nullptr;
        if (!lib || FT_New_Memory_Face(lib, f->bytes_.data(), FT_Long(f->bytes_.size()), 0, &face) != 0)
            return false;
        // Stored before the scalable check, so that the destructor can close a face that is then
        // refused.
        f->face_ = face;
        f->name_ = name;
        return FT_IS_SCALABLE(face) != 0;
    });
    if (!font) warn("Font: load failed: %s", name.c_str());
    return font;
}

Font::~Font() {
    // The destructor body runs before the members are destroyed, so the face closes while its
    // bytes still exist.
    if (face_) FT_Done_Face(face_);
}

}  // namespace engine
