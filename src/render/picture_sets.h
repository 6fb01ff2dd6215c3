// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures grouped by the screen that shows them, so that only the pictures
// of the screens on view, or about to come, take memory. A screen's set
// holds what the cache hands out through getLoaded and getPreloaded while
// the screen sets itself up. Pictures it fetches lazily stay its own to load
// and free; the set only notes them, so that no other set frees them while
// the screen is on view. Pictures of no set are never touched.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <vector>

class Image;
class ImageCache;

class PictureSets {
public:
    using Owner = const void*;  // a screen, or whatever shows the set

    explicit PictureSets(ImageCache& cache) : cache_(cache) {}
    ~PictureSets();
    PictureSets(const PictureSets&) = delete;
    PictureSets& operator=(const PictureSets&) = delete;

    // Until stopRecording, every picture the cache hands out joins the
    // owner's set, held or noted as the cache hands it out; a held picture
    // no longer waits to be preloaded.
    void record(Owner owner);
    // Until stopRecording, every picture the cache hands out is noted in the
    // owner's set, never held: what a screen on view fetches for itself.
    void note(Owner owner);
    void stopRecording();

    // The pictures of `now` are loaded at once; those of `soon` are queued
    // for loadNext; every other set's pictures that none of them shares are
    // freed. Owners without a set are ignored.
    void keepOnly(const std::vector<Owner>& now, const std::vector<Owner>& soon = {});
    // Loads one queued picture; false when none was left.
    bool loadNext();
    bool loadPending() const { return !queue_.empty(); }

    // The pictures the owner's set holds, in the order they joined it.
    const std::vector<Image*>& setOf(Owner owner) const;
    // Bytes of pixels the sets' loaded pictures take.
    std::size_t bytesLoaded() const;

private:
    struct Set {
        std::vector<Image*> held;  // loaded while the owner is on view
        std::set<Image*> used;     // everything handed out, held or lazy
    };
    void join(Owner owner, Image* image, bool held);
    std::set<Image*> held(const std::vector<Owner>& owners) const;
    std::set<Image*> used(const std::vector<Owner>& owners) const;

    ImageCache& cache_;
    std::map<Owner, Set> sets_;
    std::deque<Image*> queue_;
};

// The game's picture sets over the process-wide image cache.
PictureSets& pictureSets();
