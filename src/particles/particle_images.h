// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve shared particle pictures ".i/game/particles/p0.png" ...
// "p11.png", indexed by a particle's imageIndex.
#pragma once

class Image;
class ImageCache;

namespace E2 {

constexpr int kParticleImageCount = 12;

// Marks the twelve pictures for preloading and creates their lazy records.
// Called at start-up and again after a video-mode change.
void registerParticleImages(ImageCache& cache);

// The record for index 0..11; null before registration or for other indexes.
Image* particleImage(int index);

}  // namespace E2
