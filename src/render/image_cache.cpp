// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "render/resample.h"
#include "render/screen_map.h"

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

// The picture in the video surface's format with per-pixel alpha; frees
// `decoded`. Null without a video mode (SDL would crash converting) or on
// failure.
SDL_Surface* withDisplayFormat(SDL_Surface* decoded) {
    if (!decoded) return nullptr;
    SDL_Surface* converted = SDL_GetVideoSurface() ? SDL_DisplayFormatAlpha(decoded) : nullptr;
    if (converted != decoded) SDL_FreeSurface(decoded);
    return converted;
}

SDL_Surface* decode(SDL_RWops* stream) {
    SDL_RWseek(stream, kPrefixBytes, RW_SEEK_CUR);
    return withDisplayFormat(IMG_Load_RW(stream, 1));
}

// The file to make a picture from at `scale`, opened: the twin at twice the
// size above scale 1 where there is one, else the picture's own file.
SDL_RWops* openSource(const std::string& path, float scale, int& sourceScale) {
    sourceScale = 1;
    if (scale > 1.0f) {
        const std::string twin = twinPath(path);
        if (SDL_RWops* stream = twin.empty() ? nullptr : SDL_RWFromFile(twin.c_str(), "rb")) {
            sourceScale = 2;
            return stream;
        }
    }
    return SDL_RWFromFile(path.c_str(), "rb");
}

// The picture resampled to `width` x `height` unless it has that size; frees
// the original when it makes a new one.
SDL_Surface* atSize(SDL_Surface* s, int width, int height) {
    if (!s || (s->w == width && s->h == height)) return s;
    SDL_Surface* resized = resampleSurface(s, width, height);
    if (!resized) return s;  // drawn stretched rather than not at all
    SDL_SetAlpha(resized, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    SDL_FreeSurface(s);
    return resized;
}

// A converted picture without its alpha byte when every pixel is opaque.
SDL_Surface* finishForDrawing(SDL_Surface* converted) {
    if (!converted || !everyPixelOpaque(converted)) return converted;
    SDL_Surface* plain = withoutAlpha(converted);
    if (!plain) {
        SDL_SetAlpha(converted, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
        return converted;
    }
    SDL_FreeSurface(converted);
    return plain;
}

}  // namespace

std::string twinPath(const std::string& path) {
    for (std::size_t at = path.find(".i/"); at != std::string::npos; at = path.find(".i/", at + 1))
        if (at == 0 || path[at - 1] == '/') return path.substr(0, at) + ".i2x/" + path.substr(at + 3);
    return std::string();
}

SDL_Surface* convertForDrawing(SDL_Surface* decoded) { return finishForDrawing(withDisplayFormat(decoded)); }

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
    Image* image = find(path);
    if (!image) {
        image = new Image(path);  // owned by the cache until exit
        images[path] = image;
    }
    if (residentHook) residentHook(image, false);
    return image;
}

Image* ImageCache::getPreloaded(const std::string& path) {
    markForPreload(path);
    Image* image = getLazy(path);
    if (residentHook) residentHook(image, true);
    return image;
}

Image* ImageCache::getLoaded(const std::string& path) {
    Image* image = find(path);
    if (!image) {
        image = getLazy(path);
        load(image);
    }
    if (residentHook) residentHook(image, true);
    return image;
}

void ImageCache::load(Image* image) {
    if (!image || image->surface) return;
    int sourceScale = 1;
    SDL_RWops* stream = openSource(image->path, drawingScale, sourceScale);
    if (!stream) {
        onMissingFile(image->path);
        return;
    }
    SDL_Surface* decoded = decode(stream);
    if (!decoded) return;
    image->logicalWidth = (decoded->w + sourceScale - 1) / sourceScale;
    image->logicalHeight = (decoded->h + sourceScale - 1) / sourceScale;
    image->scale = drawingScale;
    const int w = std::max(1, scaledLength(image->logicalWidth, drawingScale));
    const int h = std::max(1, scaledLength(image->logicalHeight, drawingScale));
    image->surface = finishForDrawing(atSize(decoded, w, h));
}

void ImageCache::unload(Image* image) {
    if (!image || !image->surface) return;
    SDL_FreeSurface(image->surface);
    image->surface = nullptr;
}

void ImageCache::adopt(Image* image, SDL_Surface* surface, float madeFor) {
    unload(image);
    image->surface = surface;
    image->logicalWidth = surface ? static_cast<int>(std::lround(surface->w / madeFor)) : 0;
    image->logicalHeight = surface ? static_cast<int>(std::lround(surface->h / madeFor)) : 0;
    image->scale = madeFor;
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

void ImageCache::setScale(float scale) {
    if (scale != drawingScale) pendingRefresh = true;
    drawingScale = scale;
}

bool ImageCache::refreshNext() {
    if (!pendingRefresh) return false;
    for (const auto& entry : images) {
        Image* image = entry.second;
        if (!image->surface || image->scale == drawingScale) continue;
        unload(image);
        load(image);
        return true;
    }
    pendingRefresh = false;
    return false;
}

std::size_t ImageCache::staleCount() const {
    return static_cast<std::size_t>(std::count_if(images.begin(), images.end(), [this](const auto& entry) {
        return entry.second->surface && entry.second->scale != drawingScale;
    }));
}

void ImageCache::setMissingFileHandler(MissingFileHandler handler) {
    onMissingFile = handler ? std::move(handler) : MissingFileHandler(exitOnMissingFile);
}

void ImageCache::setReloadHook(ReloadHook hook) { reloadHook = std::move(hook); }
void ImageCache::setResidentHook(ResidentHook hook) { residentHook = std::move(hook); }

ImageCache& imageCache() {
    static ImageCache* cache = new ImageCache();  // lives until exit
    return *cache;
}
