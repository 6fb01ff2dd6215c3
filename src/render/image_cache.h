// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide picture store: one Image record per file path under ".i/",
// whose pixels are loaded and dropped as screens come and go. Records live
// until the program ends, so any part may keep an Image pointer.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class ImageCache;

// One picture file: its path and, while loaded, its pixels (see
// convertForDrawing) made for the cache's scale. Created only by the cache.
class Image {
public:
    SDL_Surface* surface = nullptr;  // null = not loaded (or the file did not decode)
    const std::string path;          // exactly as passed to the cache

    bool isLoaded() const { return surface != nullptr; }
    // The picture's size in logical pixels, the size layout works with (the
    // surface's own size at scale 1); 0 while not loaded.
    int width() const { return surface ? logicalWidth : 0; }
    int height() const { return surface ? logicalHeight : 0; }
    // The scale the loaded pixels were made for.
    float madeFor() const { return scale; }

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

private:
    friend class ImageCache;
    explicit Image(const std::string& p) : path(p) {}
    ~Image() = default;

    int logicalWidth = 0;
    int logicalHeight = 0;
    float scale = 1.0f;
};

class ImageCache {
public:
    // Called with the path when an image file cannot be opened. The default
    // prints one line naming the file on stderr and ends the program with
    // status 1; if a replacement returns, the image simply stays unloaded.
    using MissingFileHandler = std::function<void(const std::string& path)>;
    // Runs at the end of reloadRemembered, before the remembered list is
    // cleared: the particle engine registers its images again there.
    using ReloadHook = std::function<void(ImageCache&)>;
    // Told of every record handed out, `held` when by getLoaded or
    // getPreloaded, whose callers want the picture kept in memory, rather
    // than by getLazy, whose callers load and free it themselves (see
    // PictureSets).
    using ResidentHook = std::function<void(Image*, bool held)>;

    ImageCache();
    // Frees every record and surface (the process-wide cache is never destroyed).
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The record for `path`, created and loaded at once if new. An existing
    // record is returned as it is, loaded or not.
    Image* getLoaded(const std::string& path);
    // The record for `path`, created unloaded if new.
    Image* getLazy(const std::string& path);
    // getLazy, with the path also marked for preloading.
    Image* getPreloaded(const std::string& path);
    // Reads and converts the file unless the image is loaded already.
    void load(Image* image);
    // Frees the pixels if loaded.
    void unload(Image* image);
    // Gives the record pixels made elsewhere (a test's, a benchmark's), which
    // it owns from now on, made for `madeFor`: the picture's logical size is
    // the surface's size divided by it.
    void adopt(Image* image, SDL_Surface* surface, float madeFor = 1.0f);

    // Adds `path` to the paths waiting to be loaded (kept in byte order).
    void markForPreload(const std::string& path);
    // Takes `path` off the paths waiting to be loaded.
    void unmarkForPreload(const std::string& path) { preload.erase(path); }
    // Loads the first waiting path, if any, and removes it from the set.
    void preloadNext();
    std::size_t pendingCount() const { return preload.size(); }

    // Notes the path of every loaded image, in path order.
    void rememberLoaded();
    // Unloads every image, in path order; the records stay.
    void unloadAll();
    // Loads every noted path again, runs the reload hook, forgets the notes.
    void reloadRemembered();

    // Pictures are made for `scale` physical pixels per logical pixel from now
    // on: above 1 from the twice-as-large twin of a file where there is one
    // (".i2x/" for ".i/" in its path), resampled to the scale unless they are
    // at it already. Loaded pictures made for another scale stay as they are,
    // drawn stretched, until refreshNext makes them again.
    void setScale(float scale);
    float scale() const { return drawingScale; }
    // Makes one loaded picture made for another scale again; false when none
    // was left to make.
    bool refreshNext();
    // Whether pictures may still wait for refreshNext: from a change of scale
    // until refreshNext has found none left (no search of the records).
    bool refreshPending() const { return pendingRefresh; }
    // How many loaded pictures are made for another scale.
    std::size_t staleCount() const;

    void setMissingFileHandler(MissingFileHandler handler);
    void setReloadHook(ReloadHook hook);
    // An empty hook stops the telling.
    void setResidentHook(ResidentHook hook);

    // For inspection: every record in path order, the paths noted by
    // rememberLoaded, the paths waiting to be preloaded.
    const std::map<std::string, Image*>& records() const { return images; }
    const std::vector<std::string>& rememberedPaths() const { return remembered; }
    const std::set<std::string>& pendingPaths() const { return preload; }

private:
    Image* find(const std::string& path) const;

    std::map<std::string, Image*> images;
    std::set<std::string> preload;
    std::vector<std::string> remembered;
    MissingFileHandler onMissingFile;
    ReloadHook reloadHook;
    ResidentHook residentHook;
    float drawingScale = 1.0f;
    bool pendingRefresh = false;
};

// The path of the picture's twin at twice the size: ".i2x/" in place of the
// path's ".i/" folder (at its start or after a '/'); empty when it has none.
std::string twinPath(const std::string& path);

// Converts a decoded picture (which it frees) for drawing: 32-bit pixels in
// the video surface's colour layout, with per-pixel alpha, or without an
// alpha byte when every pixel is opaque, so that SDL copies its rows instead
// of blending them. The blend routines read such a picture as alpha 255, so
// it draws exactly as it would with alpha. Needs a video mode; null on failure.
SDL_Surface* convertForDrawing(SDL_Surface* decoded);

// The process-wide image cache, created on first use and kept until exit.
ImageCache& imageCache();
