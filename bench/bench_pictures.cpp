// SPDX-License-Identifier: GPL-3.0-or-later
// Making the installed pictures for a scale, as the image cache does at
// start-up and after a change of scale: decoding (the 2x twin above scale
// 1) and resampling. BM_MakePictures/game/S makes every picture of the play
// screen and the difficulty screen (".i/game/") for scale S, BM_MakePictures/all/S
// every picture of the installation; each iteration starts from an empty cache.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/image_cache.h"

namespace {

// The picture paths of the manifest beginning with `prefix`.
std::vector<std::string> manifestPaths(const std::string& prefix) {
    std::ifstream in(VELMORA_RESOURCES_DIR "/../tools/pictures/manifest.txt");
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string path;
        if ((words >> path) && path.rfind(prefix, 0) == 0) paths.push_back(path);
    }
    return paths;
}

void BM_MakePictures(benchmark::State& state, const std::string& prefix, float scale) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!SDL_GetVideoSurface()) SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
    const std::vector<std::string> paths = manifestPaths(prefix);
    if (paths.empty()) {
        state.SkipWithError("no manifest beside the resources");
        return;
    }
    std::int64_t pixels = 0;
    for (auto _ : state) {
        ImageCache cache;
        cache.setScale(scale);
        for (const std::string& p : paths) {
            Image* image = cache.getLoaded(VELMORA_RESOURCES_DIR "/" + p);
            if (image->surface) pixels += static_cast<std::int64_t>(image->surface->w) * image->surface->h;
        }
    }
    state.counters["pictures"] = static_cast<double>(paths.size());
    state.SetItemsProcessed(pixels);
}

const bool registered = [] {
    for (const char* set : {"game", "all"})
        for (float scale : {1.0f, 1.25f, 1.40625f, 1.5f, 2.0f, 2.8125f}) {
            const std::string prefix = std::string(".i/") + (std::string(set) == "game" ? "game/" : "");
            benchmark::RegisterBenchmark(
                ("BM_MakePictures/" + std::string(set) + "/" + std::to_string(scale).substr(0, 7)).c_str(),
                [prefix, scale](benchmark::State& s) { BM_MakePictures(s, prefix, scale); })
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
