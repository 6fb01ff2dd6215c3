// SPDX-License-Identifier: GPL-3.0-or-later
// When the sound device is to mix in short periods and when in long ones:
// sequences of input, sounds and time against the period wanted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_pace.h"
#include "core/tde.h"

namespace {

// Plays scripted sequences into an AudioPace and checks its answers. Input and Sound steps only
// pass their time on; a Look step compares both the period wanted and the rest time. The last
// three fields count only for a Look, which is why Input and Sound steps are written with a time
// alone.
struct Step {
    enum Kind { Input, Sound, Look } kind;
    std::uint32_t at;
    bool effect = false;  // an effect still sounding when looked at
    AudioPeriod wanted = AudioPeriod::Quick;
    std::uint32_t rest = 0;
};

// The steps share one AudioPace and run in the order listed, so each Look depends on the inputs
// before it.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

constexpr std::uint32_t kCalm = AudioPace::kCalmAfter;
constexpr AudioPeriod Q = AudioPeriod::Quick;
constexpr AudioPeriod C = AudioPeriod::Calm;

// With an input at 1000 and a sound at 3500, calm is due at 3500 + kCalm, so a Look at 1000 +
// kCalm has 2500 left. Across the wrap, from 0xFFFFFF00 to 0x100 is 0x200 ms in unsigned
// arithmetic, which leaves kCalm - 0x200.
TEST(AudioPaceTest, InputAndSoundsKeepItQuickAndQuietTimeMakesItCalm) {
    const Sequence sequences[] = {
        {"nothing since the start: calm once the quiet time has passed",
         {{Step::Look, 0, false, Q, kCalm}, {Step::Look, kCalm - 1, false, Q, 1}, {Step::Look, kCalm, false, C, kRestForever}}},
        {"input starts the quiet time again",
         {{Step::Input, 10000}, {Step::Look, 10000, false, Q, kCalm}, {Step::Look, 10000 + kCalm - 1, false, Q, 1},
          {Step::Look, 10000 + kCalm, false, C, kRestForever}}},
        {"input while calm makes it quick at once",
         {{Step::Look, 20000, false, C, kRestForever}, {Step::Input, 20000}, {Step::Look, 20000, false, Q, kCalm}}},
        {"a sound asked for counts as input",
         {{Step::Input, 1000}, {Step::Sound, 3500}, {Step::Look, 1000 + kCalm, false, Q, 2500},
          {Step::Look, 3500 + kCalm, false, C, kRestForever}}},
        {"an effect still sounding holds it quick, looked at again soon",
         {{Step::Input, 0}, {Step::Look, kCalm + 100, true, Q, AudioPace::kEffectRecheck},
          {Step::Look, kCalm + 400, false, C, kRestForever}}},
        {"an effect sounding within the quiet time changes nothing",
         {{Step::Input, 0}, {Step::Look, 1000, true, Q, kCalm - 1000}}},
        {"the quiet time runs across the clock's wrap",
         {{Step::Input, 0xFFFFFF00u}, {Step::Look, 0x100u, false, Q, kCalm - 0x200u},
          {Step::Look, 0xFFFFFF00u + kCalm, false, C, kRestForever}}},
    };
    for (const Sequence& sequence : sequences) {
        // A new one for each sequence, so nothing carries over from the one before.
        AudioPace pace;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& s = sequence.steps[i];
            if (s.kind == Step::Input) pace.inputTaken(s.at);
            if (s.kind == Step::Sound) pace.soundAsked(s.at);
            if (s.kind != Step::Look) continue;
            EXPECT_EQ(pace.wanted(s.at, s.effect), s.wanted) << sequence.name << ", step " << i;
            EXPECT_EQ(pace.restTime(s.at, s.effect), s.rest) << sequence.name << ", step " << i;
        }
    }
}

}  // namespace
