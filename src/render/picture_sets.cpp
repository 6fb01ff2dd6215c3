// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/picture_sets.h"

#include <algorithm>

#include "render/image_cache.h"

// Sorts the cache's pictures by owner and uses the sets to decide what stays in memory. While
// recording or noting, the cache's resident hook passes each picture handed out to join, which
// files it under the current owner. keepOnly then frees, loads or queues pictures by those sets,
// and loadNext works through the queue one picture per call. The hook captures this object, so it
// is removed on destruction.
PictureSets::~PictureSets() { cache_.setResidentHook(nullptr); }

// The cache has one hook, so this replaces an earlier record or note.
void PictureSets::record(Owner owner) {
    cache_.setResidentHook([this, owner](Image* image, bool held) { join(owner, image, held); });
}

void PictureSets::note(Owner owner) {
    cache_.setResidentHook([this, owner](Image* image, bool) { join(owner, image, false); });
}

void PictureSets::stopRecording() { cache_.setResidentHook(nullptr); }

void PictureSets::join(Owner owner, Image* image, bool held) {
    Set& set = sets_[owner];
    set.used.insert(image);
    // A held picture loads when its screen comes, not with the pictures
    // preloaded for the whole program.
    if (held) cache_.unmarkForPreload(image->path);
    // The search keeps a picture from being listed twice while preserving the joining order.
    if (held && std::find(set.held.begin(), set.held.end(), image) == set.held.end()) set.held.push_back(image);
}

std::set<Image*> PictureSets::held(const std::vector<Owner>& owners) const {
    std::set<Image*> pictures;
    for (Owner owner : owners) {
        auto it = sets_.find(owner);
        if (it != sets_.end()) pictures.insert(it->second.held.begin(), it->second.held.end());
    }
    return pictures;
}

std::set<Image*> PictureSets::used(const std::vector<Owner>& owners) const {
    std::set<Image*> pictures;
    for (Owner owner : owners) {
        auto it = sets_.find(owner);
        if (it != sets_.end()) pictures.insert(it->second.used.begin(), it->second.used.end());
    }
    return pictures;
}

void PictureSets::keepOnly(const std::vector<Owner>& now, const std::vector<Owner>& soon) {
    // Built from the used sets, not the held ones: a picture held by one screen but only fetched
    // lazily by a screen in `now` stays loaded.
    std::set<Image*> kept = used(now);
    const std::set<Image*> usedSoon = used(soon);
    kept.insert(usedSoon.begin(), usedSoon.end());
    for (const auto& entry : sets_)
        for (Image* image : entry.second.held)
            if (!kept.count(image)) cache_.unload(image);
    // Whatever an earlier call queued and did not load is dropped.
    queue_.clear();
    for (Image* image : held(now)) cache_.load(image);
    for (Owner owner : soon) {
        auto it = sets_.find(owner);
        if (it == sets_.end()) continue;
        for (Image* image : it->second.held)
            if (!image->isLoaded() && std::find(queue_.begin(), queue_.end(), image) == queue_.end())
                queue_.push_back(image);
    }
}

bool PictureSets::loadNext() {
    while (!queue_.empty()) {
        Image* image = queue_.front();
        queue_.pop_front();
        // Something else may have loaded it since it was queued; skipping it means each true
        // stands for one load attempted.
        if (image->isLoaded()) continue;
        cache_.load(image);
        return true;
    }
    return false;
}

const std::vector<Image*>& PictureSets::setOf(Owner owner) const {
    static const std::vector<Image*> none;
    auto it = sets_.find(owner);
    return it == sets_.end() ? none : it->second.held;
}

std::size_t PictureSets::bytesLoaded() const {
    // A set, so a picture held by several owners is counted once.
    std::set<Image*> all;
    for (const auto& entry : sets_) all.insert(entry.second.held.begin(), entry.second.held.end());
    std::size_t bytes = 0;
    for (Image* image : all)
        if (image->surface) bytes += static_cast<std::size_t>(image->surface->pitch) * image->surface->h;
    return bytes;
}

PictureSets& pictureSets() {
    static PictureSets* sets = new PictureSets(imageCache());  // lives until exit
    return *sets;
}
