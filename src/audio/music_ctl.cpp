// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music_ctl.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "audio/audio_device.h"
#include "audio/mixer.h"
#include "audio/music.h"
#include "audio/sound_table.h"
#include "core/settings.h"
#include "platform/clock.h"

namespace {

std::uint32_t countDown(std::uint32_t remaining, std::uint32_t dt) { return dt < remaining ? remaining - dt : 0; }

bool anyGameTrackOpen() {
    for (int i = 0; i < kGameTrackCount; ++i)
        if (gameTrack(i)->music) return true;
    return false;
}

// The last job of the game playlist: it queues the playlist again and ends,
// so the music goes on however long the player stays. Without a track that
// really played it queues nothing, so a silent game does not churn jobs.
class RestartPlaylistJob : public MusicCtl::MusJob {
public:
    explicit RestartPlaylistJob(MusicCtl& owner) : owner_(owner) {}
    void start() override {
        if (!settings().soundDisabled && mixerReady() && anyGameTrackOpen()) owner_.playGameMusic();
    }
    bool isActive() const override { return false; }
    void update(std::uint32_t, std::uint32_t) override {}

private:
    MusicCtl& owner_;
};

}  // namespace

// ---------------------------------------------------------------- PlayMusJob

MusicCtl::PlayMusJob::PlayMusJob(MusicCtl& owner, Music* track, std::int32_t loops, std::int32_t fadeIn,
                                 std::int32_t startPos)
    : track(track),
      loops(loops),
      fadeIn(fadeIn),
      startPos(startPos),
      remaining(track && track->music ? static_cast<std::uint32_t>(std::max(track->length, 0)) : 0),
      owner_(owner) {}

void MusicCtl::PlayMusJob::start() {
    if (settings().soundDisabled) return;
    deferred = audioSwitching();
    if (deferred) return;
    loadMusic(track);
    // A missing track keeps the constructor's time: the job ends at the next
    // tick when the track was not open yet, and the queue moves on.
    if (!track || !track->music || !mixerReady()) return;
    owner_.playing_ = track;
    sounding = true;
    startedAt = owner_.now();
    Mix_VolumeMusic(trackVolume(owner_.volume, track->volume));
    double from = startPos / 1000.0;
    if (fadeIn == 0) {
        if (startPos == 0)
            Mix_PlayMusic(track->music, loops);
        else
            Mix_FadeInMusicPos(track->music, loops, 0, from);
    } else {
        if (startPos == 0)
            Mix_FadeInMusic(track->music, loops, fadeIn);
        else
            Mix_FadeInMusicPos(track->music, loops, fadeIn, from);
    }
    if (loops < 0) {
        remaining = kForever;
    } else {
        long long ms = static_cast<long long>(loops) * track->length - startPos;
        remaining = static_cast<std::uint32_t>(std::clamp<long long>(ms, 0, kForever));
    }
}

void MusicCtl::PlayMusJob::update(std::uint32_t, std::uint32_t dt) { remaining = countDown(remaining, dt); }

void MusicCtl::PlayMusJob::resume(std::uint32_t now) {
    if (deferred) {
        start();
        return;
    }
    if (!sounding || !track->music || track->length <= 0 || !mixerReady()) return;
    const long long played = static_cast<long long>(startPos) + (now - startedAt);
    const long long passes = played / track->length;
    if (loops >= 0 && passes >= loops) return;  // its last pass is over
    const std::int32_t fadeLeft = std::max<std::int32_t>(fadeIn - static_cast<std::int32_t>(now - startedAt), 0);
    owner_.playing_ = track;
    Mix_VolumeMusic(trackVolume(owner_.volume, track->volume));
    Mix_FadeInMusicPos(track->music, loops < 0 ? -1 : static_cast<int>(loops - passes), fadeLeft,
                       static_cast<double>(played % track->length) / 1000.0);
}

// ---------------------------------------------------------------- FadeOutMusJob

MusicCtl::FadeOutMusJob::FadeOutMusJob(MusicCtl& owner, std::uint32_t length) : remaining(length), owner_(owner) {}

void MusicCtl::FadeOutMusJob::start() {
    if (settings().soundDisabled || owner_.jobCount() == 0) {
        remaining = 0;
        return;
    }
    // The job waits its whole length even when nothing is playing, so the
    // next track always starts after the same pause.
    if (mixerReady()) Mix_FadeOutMusic(static_cast<int>(std::min<std::uint32_t>(remaining, 0x7fffffff)));
}

void MusicCtl::FadeOutMusJob::update(std::uint32_t, std::uint32_t dt) { remaining = countDown(remaining, dt); }

// ---------------------------------------------------------------- MusicCtl

MusicCtl::~MusicCtl() { clearJobs(); }

MusicCtl& MusicCtl::instance() {
    // Owned by nobody: created by the first caller, never destroyed.
    static MusicCtl* ctl = new MusicCtl;
    return *ctl;
}

std::uint32_t MusicCtl::now() const { return clock ? clock() : E2::ticks(); }

void MusicCtl::tick(std::uint32_t now, std::uint32_t dt) {
    if (jobs_.empty()) return;
    MusJob* front = jobs_.front();
    if (front->isActive()) front->update(now, dt);
    // While the device is being opened again the next job waits for it.
    if (front->isActive() || audioSwitching()) return;
    jobs_.pop_front();
    delete front;
    if (!jobs_.empty()) jobs_.front()->start();
}

std::uint32_t MusicCtl::restTime() const {
    if (jobs_.empty()) return kForever;
    const MusJob* front = jobs_.front();
    return front->isActive() ? front->timeLeft() : 0;
}

void MusicCtl::enqueue(MusJob* job) {
    jobs_.push_back(job);
    if (jobs_.size() == 1) job->start();
}

void MusicCtl::clearJobs() {
    for (MusJob* job : jobs_) delete job;
    jobs_.clear();
}

void MusicCtl::fadeOut(std::int32_t ms) {
    clearJobs();
    std::int32_t length = ms == -1 ? defaultFadeOut : ms;
    enqueue(new FadeOutMusJob(*this, static_cast<std::uint32_t>(std::max(length, 0))));
}

void MusicCtl::play(Music* track, std::int32_t loops, std::int32_t fadeIn) {
    enqueue(new PlayMusJob(*this, track, loops, fadeIn == -1 ? defaultFadeIn : fadeIn));
}

void MusicCtl::play(const std::string& path, std::int32_t loops, std::int32_t fadeIn) {
    play(musicRegistry().find(path), loops, fadeIn);
}

void MusicCtl::playMenuMusic() { play(menuTrack(), -1, 500); }

void MusicCtl::playGameMusic() {
    for (int round = 0; round < kGamePlaylistRounds; ++round) {
        for (int i = 0; i < kGameTrackCount; ++i) play(gameTrack(i), 1);
    }
    enqueue(new RestartPlaylistJob(*this));
}

void MusicCtl::resume() {
    if (!jobs_.empty()) jobs_.front()->resume(now());
}

void MusicCtl::setVolume(float v) {
    volume = std::clamp(static_cast<std::int32_t>(v * 128.0f), 0, 128);
    // The slider sets the level the running track's own volume is scaled by,
    // exactly as when that track started.
    if (mixerReady()) Mix_VolumeMusic(playing_ ? trackVolume(volume, playing_->volume) : volume);
}
