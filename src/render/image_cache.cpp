// SPDX-License-Identifier: GPL-3.0-or-later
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

// True when every pixel of the converted picture has alpha 255.
bool everyPixelOpaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4 || f->Amask == 0) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) < 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

// The same 32-bit pixels without the alpha byte; the colour bytes are copied
// unchanged. Null when SDL cannot make the surface.
SDL_Surface* withoutAlpha(SDL_Surface* s) {
    SDL_PixelFormat format = *s->format;
    format.Amask = 0;
    format.Ashift = 0;
    format.Aloss = 8;
    format.alpha = SDL_ALPHA_OPAQUE;
    SDL_SetAlpha(s, 0, SDL_ALPHA_OPAQUE);  // a straight copy, not a blend
    SDL_Surface* plain = SDL_ConvertSurface(s, &format, SDL_SWSURFACE);
    if (plain) SDL_SetAlpha(plain, 0, SDL_ALPHA_OPAQUE);
    return plain;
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
    return convertForDrawing(decoded);
}

}  // namespace

SDL_Surface* convertForDrawing(SDL_Surface* decoded) {
    SDL_Surface* converted = SDL_DisplayFormatAlpha(decoded);
    if (converted != decoded) SDL_FreeSurface(decoded);
    if (!converted || !everyPixelOpaque(converted)) return converted;
    SDL_Surface* plain = withoutAlpha(converted);
    if (!plain) {
        SDL_SetAlpha(converted, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
        return converted;
    }
    SDL_FreeSurface(converted);
    return plain;
}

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
