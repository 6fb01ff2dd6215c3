#include "render/blend_simd.h"

namespace blend {
namespace simd {

bool unscaled(const AlphaT&, SDL_Surface*, SDL_Surface*, int, int, int, int, int, int) { return false; }
bool unscaled(const AdditiveT&, SDL_Surface*, SDL_Surface*, int, int, int, int, int, int) { return false; }
bool scaled(const AlphaT&, SDL_Surface*, SDL_Surface*, int, int, int, int, const int*, const int*) {
    return false;
}
bool scaled(const AlphaFull&, SDL_Surface*, SDL_Surface*, int, int, int, int, const int*, const int*) {
    return false;
}

}  // namespace simd
}  // namespace blend
