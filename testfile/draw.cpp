#include "draw.h"

namespace testfile {

int drawOneTo(int n, float r)
{
    // Two statements so the compiler cannot fuse them into one rounding.
    const float scaled = r * static_cast<float>(n);
    const float shifted = scaled + 1.0f;
    if (!(shifted >= 1.0f)) // below range, or NaN
        return 1;
    if (shifted >= static_cast<float>(n + 1))
        return n;
    return static_cast<int>(shifted);
}

} // namespace testfile
