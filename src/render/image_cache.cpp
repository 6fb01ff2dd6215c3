#include "render/image_cache.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Every picture file starts with a prefix the game never reads.
constexpr int kPrefixBytes = 8;

// A missing picture means a broken installation: say which file and stop,
// saving nothing. SDL_Quit only gives the desktop its own video mode back.
void exitOnMissingFile(const std::string& path) {
    std::fprintf(stderr, "velmora-sudoku: missing image file \"%s\"\n", path.c_str());
    std::fflush(stderr);
    SDL_Quit();
    std::exit(1);
}

SDL_Surface* decode(SDL_RWops* stream) {
    SDL_RWseek(stream, kPrefixBytes, RW_SEEK_CUR);
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return nullptr;
    if (!SDL_GetVideoSurface()) {
        // No video mode yet, so no display format to convert to (SDL would
        // crash trying): treated as a failed conversion.
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    SDL_Surface* converted = SDL_DisplayFormatAlpha(decoded);
    if (converted != decoded) SDL_FreeSurface(decoded);
    return converted;
}

}  // namespace

ImageCache::ImageCache() : onMissingFile(exitOnMissingFile) {}

ImageCache::~ImageCache() {
    for (auto& entry : images) {
        unload(entry.second);
        delete entry.second;
    }
}

Image* ImageCache::find(const std::string& path) const {
    auto it = images.find(path);
    return it == images.end() ? nullptr : it->second;
}

Image* ImageCache::getLazy(const std::string& path) {
    if (Image* existing = find(path)) return existing;
    Image* image = new Image(path);  // owned by the cache until exit
    images[path] = image;
    return image;
}

Image* ImageCache::getPreloaded(const std::string& path) {
    markForPreload(path);
    return getLazy(path);
}

Image* ImageCache::getLoaded(const std::string& path) {
    if (Image* existing = find(path)) return existing;
    Image* image = getLazy(path);
    load(image);
    return image;
}

void ImageCache::load(Image* image) {
    if (!image || image->surface) return;
    SDL_RWops* stream = SDL_RWFromFile(image->path.c_str(), "rb");
    if (!stream) {
        onMissingFile(image->path);
        return;
    }
    image->surface = decode(stream);
}

void ImageCache::unload(Image* image) {
    if (!image || !image->surface) return;
    SDL_FreeSurface(image->surface);
    image->surface = nullptr;
}

void ImageCache::markForPreload(const std::string& path) { preload.insert(path); }

void ImageCache::preloadNext() {
    if (preload.empty()) return;
    std::string path = *preload.begin();
    Image* image = getLoaded(path);
    preload.erase(preload.begin());
    load(image);
}

void ImageCache::rememberLoaded() {
    remembered.clear();
    for (const auto& entry : images)
        if (entry.second->surface) remembered.push_back(entry.first);
}

void ImageCache::unloadAll() {
    for (const auto& entry : images) unload(entry.second);
}

void ImageCache::reloadRemembered() {
    for (const std::string& path : remembered) load(getLoaded(path));
    if (reloadHook) reloadHook(*this);
    remembered.clear();
}

void ImageCache::setMissingFileHandler(MissingFileHandler handler) {
    onMissingFile = handler ? std::move(handler) : MissingFileHandler(exitOnMissingFile);
}

void ImageCache::setReloadHook(ReloadHook hook) { reloadHook = std::move(hook); }

ImageCache& imageCache() {
    static ImageCache* cache = new ImageCache();  // lives until exit
    return *cache;
}
