// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/particle_images.h"

#include <string>

#include "render/image_cache.h"

namespace E2 {

namespace {

Image** imageTable() {
    static Image** table = new Image*[kParticleImageCount]();
    return table;
}

void registerPaths(ImageCache& cache) {
    for (int i = 0; i < kParticleImageCount; ++i) {
        const std::string path = ".i/game/particles/p" + std::to_string(i) + ".png";
        imageTable()[i] = cache.getPreloaded(path);
    }
}

}  // namespace

void registerParticleImages(ImageCache& cache) {
    registerPaths(cache);
    // A video-mode change drops every surface; the cache then registers the
    // particle pictures again through this hook.
    cache.setReloadHook(registerPaths);
}

Image* particleImage(int index) {
    if (index < 0 || index >= kParticleImageCount) return nullptr;
    return imageTable()[index];
}

}  // namespace E2
