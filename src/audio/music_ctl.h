// SPDX-License-Identifier: GPL-3.0-or-later
// The music controller: one stream at a time, driven by a queue of jobs. The
// front job is the running one; the next starts only when it has run out.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

struct Music;

class MusicCtl {
public:
    // A queued piece of music work that runs for a known number of ms.
    class MusJob {
    public:
        virtual ~MusJob() = default;
        virtual void start() = 0;  // begins the job's effect on the mixer
        virtual bool isActive() const = 0;
        virtual void update(std::uint32_t now, std::uint32_t dt) = 0;
        // The ms until the job has run out; 0 (check at every update) unless the job knows.
        virtual std::uint32_t timeLeft() const { return 0; }
        // The mixer has been closed and opened again at `now`: the job's
        // effect goes on from where it was (by default, none).
        virtual void resume(std::uint32_t) {}
    };

    // Plays a track `loops` times (-1 forever), optionally fading in.
    class PlayMusJob : public MusJob {
    public:
        PlayMusJob(MusicCtl& owner, Music* track, std::int32_t loops, std::int32_t fadeIn,
                   std::int32_t startPos = 0);
        // Started while the device is being opened again, the job waits for resume().
        void start() override;
        bool isActive() const override { return deferred || remaining != 0; }
        void update(std::uint32_t now, std::uint32_t dt) override;
        std::uint32_t timeLeft() const override { return remaining; }
        // Plays the track on at its place by the clock (a deferred job starts now).
        void resume(std::uint32_t now) override;

        Music* track;
        std::int32_t loops;     // -1 = forever
        std::int32_t fadeIn;    // ms; 0 = none
        std::int32_t startPos;  // ms into the track
        std::uint32_t remaining;
        bool deferred = false;       // start() came while the mixer was away
        bool sounding = false;       // the track was handed to the mixer
        std::uint32_t startedAt = 0; // the controller's clock when it was

    private:
        MusicCtl& owner_;
    };

    // Fades the current track out over `remaining` ms and waits that long.
    class FadeOutMusJob : public MusJob {
    public:
        FadeOutMusJob(MusicCtl& owner, std::uint32_t length);
        void start() override;
        bool isActive() const override { return remaining != 0; }
        void update(std::uint32_t now, std::uint32_t dt) override;
        std::uint32_t timeLeft() const override { return remaining; }

        std::uint32_t remaining;

    private:
        MusicCtl& owner_;
    };

    // A looping job's time: the largest u32.
    static constexpr std::uint32_t kForever = 4294967295u;

    MusicCtl() = default;
    ~MusicCtl();
    MusicCtl(const MusicCtl&) = delete;
    MusicCtl& operator=(const MusicCtl&) = delete;

    // The game's controller, created on first use and kept until exit.
    static MusicCtl& instance();

    // Advances the front job; when it has run out, deletes it and starts the next.
    void tick(std::uint32_t now, std::uint32_t dt);
    // The time until the running job runs out and the next one starts;
    // kForever while a track loops forever or nothing is queued.
    std::uint32_t restTime() const;
    // Appends the job (now owned); starts it at once when it is the only one.
    void enqueue(MusJob* job);
    // Deletes every job. Music already playing keeps playing.
    void clearJobs();
    // Clears the queue, then fades out over ms (-1 = defaultFadeOut).
    void fadeOut(std::int32_t ms = -1);
    // Queues the track behind the current jobs (fade-in -1 = defaultFadeIn).
    void play(Music* track, std::int32_t loops, std::int32_t fadeIn = -1);
    void play(const std::string& path, std::int32_t loops, std::int32_t fadeIn = -1);
    // The menu track, forever, with a 500 ms fade-in.
    void playMenuMusic();
    // The play screen's playlist: the three game tracks once each, 16 rounds,
    // then a job that queues the playlist again once a track has played.
    void playGameMusic();
    // The mixer has been opened again: the running job goes on where it was.
    void resume();
    // Stores clamp(trunc(v * 128), 0, 128) and gives it to the mixer at once,
    // scaled by the own volume of the track started last.
    void setVolume(float v);

    std::size_t jobCount() const { return jobs_.size(); }
    // The running job, or null.
    MusJob* frontJob() const { return jobs_.empty() ? nullptr : jobs_.front(); }

    std::int32_t volume = 128;          // the user's music volume, 0..128
    std::int32_t defaultFadeOut = 500;  // ms, when a caller passes -1
    std::int32_t defaultFadeIn = 1000;  // ms, when a caller passes -1
    // The clock a track's place is read from (the real one unless a test sets its own).
    std::uint32_t (*clock)() = nullptr;

private:
    std::uint32_t now() const;

    std::deque<MusJob*> jobs_;  // owned; the front job is running
    Music* playing_ = nullptr;  // the track started last; not owned
};

// The game's music controller (MusicCtl::instance()).
inline MusicCtl& musicCtl() { return MusicCtl::instance(); }
