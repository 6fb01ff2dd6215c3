// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/clock_sprite.h"
#include "sprites/player_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "playerdata/player_roster.h"

namespace {

// Checks how a time in milliseconds becomes text, how a clock counts up, down, pauses and stops at
// its limits, and how a player's clock stores its time. Time enters through setTime or tick; the
// text is rebuilt and the listener called when the whole second changes. The listener copies the
// text during the call, which shows that the text is new by then.
class CountingListener : public ClockListener {
public:
    void clockChanged(ClockSprite& clock) override {
        ++calls;
        lastText = clock.text;
    }
    int calls = 0;
    std::string lastText;
};

TEST(ClockText, ShowsMinutesAndSecondsAndFromAnHourOnTheHours) {
    struct Case {
        std::uint32_t ms;
        const char* text;
    };
    // Milliseconds are cut off, not rounded, so 59999 is still 0:59. 754321 ms is 754 s, or 12 *
    // 60 + 34. Minutes get a leading zero once hours are shown.
    const std::vector<Case> cases = {
        {0, "0:00"},           {999, "0:00"},         {59999, "0:59"},        {60000, "1:00"},
        {754321, "12:34"},     {3599999, "59:59"},    {3600000, "1:00:00"},   {3661000, "1:01:01"},
        {3723000, "1:02:03"},  {36000000, "10:00:00"}, {360000000, "100:00:00"},
        {4294967295u, "1193:02:47"},  // the largest counter
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, formatClock(c.ms)) << c.ms;
}

TEST(ClockSprite, CountsUpAndReformatsOnlyWhenTheSecondChanges) {
    ClockSprite clock;
    CountingListener listener;
    clock.listener = &listener;
    EXPECT_EQ("0:00", clock.text);

    clock.setTime(59999);
    EXPECT_EQ("0:59", clock.text);
    EXPECT_EQ(1, listener.calls);
    // 59999 + 10 = 60009 passes a full second, so a tick notifies just as setTime does.
    clock.tick(0, 10);
    EXPECT_EQ(60009u, clock.timeMs);
    EXPECT_EQ("1:00", clock.text);
    EXPECT_EQ(2, listener.calls);
    EXPECT_EQ("1:00", listener.lastText);

    // Within the same second: the counter moves, the text and the listener do not.
    clock.text = "marker";
    clock.setTime(60500);
    EXPECT_EQ(60500u, clock.timeMs);
    EXPECT_EQ("marker", clock.text);
    EXPECT_EQ(2, listener.calls);

    // This is the third call to the listener, and the tick across the hour below is the fourth.
    clock.setTime(3599999);
    EXPECT_EQ("59:59", clock.text);
    clock.tick(0, 10);
    EXPECT_EQ("1:00:00", clock.text);  // the hour goes on the clock instead of wrapping to 0:00
    EXPECT_EQ(4, listener.calls);

    clock.listener = nullptr;
    clock.setTime(5000);  // no listener: just the text
    EXPECT_EQ("0:05", clock.text);
}

TEST(ClockSprite, CountDownStopsAtZeroAndThenDoesNothingAtAll) {
    ClockSprite clock;
    clock.countDown = true;
    clock.setTime(1005);
    // 1005 - 10 = 995 ms is less than a second, so the text reads 0:00 while the clock still runs.
    clock.tick(0, 10);
    EXPECT_EQ(995u, clock.timeMs);
    EXPECT_EQ("0:00", clock.text);
    clock.setTime(5);
    // Ten from five must stop at 0; the unsigned counter would otherwise wrap round to a huge
    // time.
    clock.tick(0, 10);
    EXPECT_EQ(0u, clock.timeMs);
    // Taken after zero is reached, since the caret still ran during the ticks before.
    const std::uint32_t caretTime = clock.caret.elapsed;
    clock.tick(0, 10);
    clock.tick(0, 700);
    EXPECT_EQ(0u, clock.timeMs);
    EXPECT_EQ(caretTime, clock.caret.elapsed) << "not even the caret runs";
}

// Unlike a countdown that has run out, a paused clock keeps its caret going.
TEST(ClockSprite, PausedClockHoldsItsTimeButStillTicksTheCaret) {
    ClockSprite clock;
    clock.setTime(2000);
    clock.paused = true;
    const std::uint32_t caretTime = clock.caret.elapsed;
    clock.tick(0, 250);
    EXPECT_EQ(2000u, clock.timeMs);
    EXPECT_EQ("0:02", clock.text);
    EXPECT_NE(caretTime, clock.caret.elapsed);
}

// The longest time a game file holds; the clock never shows more.
TEST(ClockSprite, CountingUpStopsAtTheLongestTimeAGameFileHolds) {
    ClockSprite clock;
    // Five below the limit, so that a tick of 10 would overshoot it.
    clock.setTime(ClockSprite::kMaxTime - 5);
    clock.tick(0, 10);
    EXPECT_EQ(ClockSprite::kMaxTime, clock.timeMs);
    clock.tick(0, 1000);
    EXPECT_EQ(ClockSprite::kMaxTime, clock.timeMs);
    EXPECT_EQ("596:31:23", clock.text);
    // setTime has the same limit as tick, even for the largest counter value.
    clock.setTime(0xFFFFFFFFu);
    EXPECT_EQ(ClockSprite::kMaxTime, clock.timeMs);
}

TEST(PlayerClock, KeepsTheCurrentPlayersPlayTime) {
    PlayerRoster& roster = playerRoster();
    // The roster is shared by the whole program, so a full copy is taken here and put back at the
    // end.
    const PlayerRoster saved = roster;
    roster.select(2);
    // A mark on another player, to show that the clock writes to the selected one alone.
    roster.profile(1).playTime = 1;
    PlayerClock clock;
    clock.setTime(754321);
    EXPECT_EQ(754321u, roster.current().playTime);
    EXPECT_EQ("12:34", clock.text);
    // 754331 ms still reads 12:34, so no new text is due, yet the stored time must move.
    clock.tick(0, 10);
    EXPECT_EQ(754331u, roster.profile(2).playTime) << "every change, not only a new second";
    EXPECT_EQ(1u, roster.profile(1).playTime);
    roster = saved;
}

}  // namespace
