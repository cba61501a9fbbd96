/*
 * Turns two raw GL blend factors into a BlendFunc, replacing the pair with PREMULTIPLIED if either
 * is not accepted.
 */
#include "engine/render/BlendFunc.h"

#include "engine/base/Log.h"

namespace engine {

BlendFunc BlendFunc::fromGL(int64_t src, int64_t dst) {
    // The range is checked before narrowing; otherwise 0x100000001 would pass as 1.
    if (src >= 0 && dst >= 0 && src <= 0xFFFF && dst <= 0xFFFF && isFactor(uint32_t(src)) &&
        isFactor(uint32_t(dst)))
        return {uint32_t(src), uint32_t(dst)};
    warn("BlendFunc: read failed: %lld, %lld (default used)", static_cast<long long>(src),
         static_cast<long long>(dst));
    return PREMULTIPLIED;
}

}  // namespace engine
