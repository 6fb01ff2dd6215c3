// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "playerdata/difficulty.h"
#include "render/image_cache.h"
#include "screens/dialog_test_support.h"
#include "screens/won_butter_fly.h"
#include "render/text_run.h"
#include "screens/won_dlg.h"
#include "sprites/fade_sprite.h"
#include "sprites/sprite_effector.h"

using namespace dialogtest;

namespace {

// Also the distance above the top edge at which a butterfly counts as gone, in the flight tests
// below.
constexpr int kButterflyHeight = 30;

// Every picture of the celebration as a blank surface: 400x50 pictures,
// a 200x60 OK button, 40x30 butterflies.
void fakeCelebrationPictures() {
    for (const char* p : {".i/game/congrats.png", ".i/game/congrats_newrank.png", ".i/game/congrats_halloffame.png"})
        fakePicture(p, 400, 50);
    // The star pictures are 300x40 and numbered from 0, one less than the stars they stand for.
    for (int s = 0; s < 5; ++s) fakePicture(".i/game/congrats_stars" + std::to_string(s) + ".png", 300, 40);
    fakePicture(".i/game/congrats2.png", 200, 60);
    for (int s = 0; s < WonButterFly::kSpeciesCount; ++s)
        for (int k = 0; k < 2; ++k)
            fakePicture(".i/game/bf/b" + std::to_string(s) + "_" + std::to_string(k) + ".png", 40, kButterflyHeight);
}

// The random seed is fixed and the effects level set to full, so bursts appear unless a test
// lowers it. The level lives in the global settings, so it is put back afterwards. The clock `now`
// runs on across all dialogs of one test.
class WonDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakeCelebrationPictures();
        std::srand(7);
        savedEffects = settings().effectsLevel;
        settings().effectsLevel = 1.0f;
        startFrame();
    }
    void TearDown() override {
        settings().effectsLevel = savedEffects;
        startFrame();
    }

    // A loaded dialog given its results and opened.
    void show(WonDlg& d, bool newRank, bool hallOfFame, int stars = 3) {
        // Loading comes first, then the results, then opening. Tests that add news or hints spell
        // these steps out, because their lines are set between the results and the opening.
        d.load(imageCache());
        d.setResults(hallOfFame, newRank, stars);
        d.open();
    }
    // Lets `ms` pass in 10 ms ticks.
    void run(WonDlg& d, std::uint32_t ms) {
        // `ms` must be a multiple of 10: it is unsigned, so a remainder such as 5 would wrap past
        // zero and the loop would run on.
        for (; ms > 0; ms -= 10) d.tick(now += 10, 10);
    }
    bool press(WonDlg& d, int sym) {
        InputEvent e = key(sym);
        return d.handleEvent(e);
    }

    NoMissingPictures guard;
    float savedEffects = 1.0f;
    std::uint32_t now = 5000;
};

// From the plain layout's OK button at 269, a new rank moves it down by 122 and the hall of fame
// by 38, so both give 269 + 160 = 429. The second button stays 94 below it in all four cases.
TEST_F(WonDlgTest, LayoutDependsOnNewRankAndHallOfFame) {
    struct Case {
        bool newRank, hallOfFame;
        int newRankY, starsY, hallY, okY, secondY;
    };
    // Pictures not shown keep the y they were loaded with.
    const Case cases[] = {
        {false, false, 209, 259, 399, 269, 363},
        {true, false, 209, 258, 399, 391, 485},
        {false, true, 209, 259, 209, 307, 401},
        {true, true, 209, 258, 331, 429, 523},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.newRank) + "/" + std::to_string(c.hallOfFame));
        WonDlg d;
        show(d, c.newRank, c.hallOfFame);
        EXPECT_EQ(d.congrats->getPosition(), Point(302, 146));
        EXPECT_EQ(d.newRankPicture->getPosition(), Point(197, c.newRankY));
        EXPECT_EQ(d.starsPicture->getPosition(), Point(345, c.starsY));
        EXPECT_EQ(d.hallOfFamePicture->getPosition(), Point(118, c.hallY));
        EXPECT_EQ(d.yesButton.getPosition(), Point(312, c.okY));
        EXPECT_EQ(d.noButton.getPosition(), Point(395, c.secondY));
    }
}

TEST_F(WonDlgTest, StagesRunTheirTimesBeforeTheButterfliesCome) {
    struct Case {
        bool newRank, hallOfFame;
        std::uint32_t finalAt;  // ms after open at which stage 4 begins
        std::vector<int> stages;
    };
    // The plain run takes 2000 ms; a new rank adds 3500 and the hall of fame 2000, so both give
    // 7500. Stage 2 is passed through in none of them.
    const Case cases[] = {
        {false, false, 2000, {0, 4}},
        {true, false, 5500, {0, 1, 4}},
        {false, true, 4000, {0, 3, 4}},
        {true, true, 7500, {0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.newRank) + "/" + std::to_string(c.hallOfFame));
        WonDlg d;
        show(d, c.newRank, c.hallOfFame);
        std::vector<int> seen{d.stage};
        std::uint32_t t = 0;
        // The limit of 20 seconds ends the loop if the final stage is never reached; the time
        // check below then fails.
        while (d.stage < 4 && t < 20000) {
            EXPECT_TRUE(d.butterflies.empty());
            EXPECT_FALSE(d.yesButton.isEnabled());
            run(d, 10);
            t += 10;
            if (d.stage != seen.back()) seen.push_back(d.stage);
        }
        EXPECT_EQ(t, c.finalAt);
        EXPECT_EQ(seen, c.stages);
        EXPECT_EQ(d.butterflies.size(), 30u);
        EXPECT_TRUE(d.yesButton.isEnabled());
        // The final stage has no time limit: ten seconds later the dialog still waits for an
        // answer.
        run(d, 10000);
        EXPECT_EQ(d.stage, 4);
        EXPECT_TRUE(d.isOpen);
    }
}

// The fade runs from 500 to 1500 ms after opening. The checks fall at 490 ms, with nothing visible
// yet, at 510 ms, just after the burst, and at 490 + 20 + 990 = 1500 ms, at full opacity.
TEST_F(WonDlgTest, CongratsFadesInFromHalfASecondWithOneBurst) {
    WonDlg d;
    show(d, false, false);
    run(d, 490);
    EXPECT_EQ(d.congrats->currentAlpha(), 0);
    EXPECT_TRUE(d.sparkles.isEmpty());
    run(d, 20);
    EXPECT_EQ(d.sparkles.count(), WonDlg::kBurstSize);
    run(d, 990);
    EXPECT_EQ(d.congrats->currentAlpha(), 255);
    // Every sparkle started inside the picture, give or take its 30 px spread.
    for (E2::ParticleBase* p = d.sparkles.head; p; p = p->next) {
        // The picture is 400x50 at (302, 146), so x may lie from 272 up to 732 and y from 116 up
        // to 226.
        EXPECT_GE(p->origin.x, 302 - 30);
        EXPECT_LT(p->origin.x, 302 + 400 + 30);
        EXPECT_GE(p->origin.y, 146 - 30);
        EXPECT_LT(p->origin.y, 146 + 50 + 30);
    }
}

// At 2000 ms the new rank stage has begun but the stars are still invisible and have not sparkled.
// Their burst and fade follow within the next 1500 ms, before the stage ends at 5500.
TEST_F(WonDlgTest, NewRankStageBurstsOnBothPictures) {
    WonDlg d;
    show(d, true, false);
    run(d, 2000);
    ASSERT_EQ(d.stage, 1);
    EXPECT_TRUE(d.starsPicture->currentAlpha() == 0 && !d.starsSparkled);
    run(d, 1500);
    EXPECT_TRUE(d.starsSparkled);
    EXPECT_GT(d.starsPicture->currentAlpha(), 0);
}

TEST_F(WonDlgTest, LowEffectsMeanNoSparklesButButterfliesAllTheSame) {
    settings().effectsLevel = 0.5f;
    WonDlg d;
    show(d, true, true);
    EXPECT_EQ(d.burstSize(), 0);
    bool anySparkle = false;
    // 800 ticks make 8000 ms, enough to pass the 7500 ms at which stage 4 begins with both
    // results. Sparkles are looked for after every tick because they live less than a second and
    // could come and go between rarer looks.
    for (int i = 0; i < 800 && d.stage < 4; ++i) {
        run(d, 10);
        anySparkle = anySparkle || !d.sparkles.isEmpty();
    }
    EXPECT_FALSE(anySparkle);
    EXPECT_EQ(d.butterflies.size(), 30u);

    settings().effectsLevel = 0.75f;
    // The burst size follows the setting at once, here on a dialog already open.
    EXPECT_EQ(d.burstSize(), 6);
}

// The wait must be exceeded: Return at exactly 500 ms does nothing, at 600 ms it closes. At 9000
// ms the dialog is in its final stage, at 600 ms still in its first, and keys work in both.
// Return, Space and keypad Enter answer true, Escape closes with false, and a letter is ignored.
TEST_F(WonDlgTest, KeysCloseAfterHalfASecondInAnyStage) {
    struct Case {
        int sym;
        std::uint32_t after;
        bool closes;
        bool answer;
    };
    const Case cases[] = {
        {Key::Return, 400, false, false}, {Key::Return, 500, false, false}, {Key::Return, 600, true, true},
        {Key::Space, 1000, true, true},   {Key::KeypadEnter, 9000, true, true}, {Key::Escape, 600, true, false},
        {'a', 600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.sym) + " after " + std::to_string(c.after));
        WonDlg d;
        show(d, true, true);
        run(d, c.after);
        press(d, c.sym);
        EXPECT_EQ(d.isOpen, !c.closes);
        EXPECT_EQ(d.result, c.answer);
    }
}

TEST_F(WonDlgTest, AnyMouseReleaseClosesOnlyInTheFinalStage) {
    WonDlg d;
    show(d, false, false);
    run(d, 1000);
    // OK covers x 312 to 511 and y 269 to 328 here, so the click does hit it; stage 4, which
    // enables it, begins only at 2000 ms.
    EXPECT_FALSE(click(d, 350, 300));  // on the OK button's place, but it is disabled
    EXPECT_TRUE(d.isOpen);
    run(d, 1000);
    ASSERT_EQ(d.stage, 4);
    // A point far from both buttons: in the final stage a release anywhere answers true, just as
    // OK does.
    InputEvent up = mouseButton(EventKind::ButtonUp, 3, 700);
    EXPECT_TRUE(d.handleEvent(up));
    EXPECT_FALSE(d.isOpen);
    EXPECT_TRUE(d.result);

    // A click on OK itself must close with the same answer as a release elsewhere.
    WonDlg ok;
    show(ok, false, false);
    run(ok, 2000);
    click(ok, 320, 280);
    EXPECT_FALSE(ok.isOpen);
    EXPECT_TRUE(ok.result);
}

// The picture number is the stars less one, but not below 0: 5 stars give stars4, while 1 and 0
// both give stars0. Without a new rank the count is ignored and stars0 stays loaded.
TEST_F(WonDlgTest, StarsPictureFollowsTheStarsOfANewRank) {
    struct Case {
        bool newRank;
        int stars;
        const char* path;
    };
    const Case cases[] = {
        {true, 5, ".i/game/congrats_stars4.png"},
        {true, 1, ".i/game/congrats_stars0.png"},
        {true, 0, ".i/game/congrats_stars0.png"},
        {false, 5, ".i/game/congrats_stars0.png"},
    };
    for (const Case& c : cases) {
        WonDlg d;
        show(d, c.newRank, false, c.stars);
        EXPECT_EQ(d.starsPicture->image->path, c.path) << c.stars;
        EXPECT_TRUE(d.starsPicture->image->isLoaded());
    }
}

// A game solved with hints says how many above the buttons, which move
// down to make room; without hints nothing is said and nothing moves.
TEST_F(WonDlgTest, TheHintsLineTakesItsRoomAboveTheButtons) {
    const struct {
        std::uint32_t hints;
        const char* text;
    } words[] = {{0, ""}, {1, "Solved with 1 hint"}, {12, "Solved with 12 hints"}};
    for (const auto& w : words) {
        for (bool hallOfFame : {false, true}) {
            SCOPED_TRACE(std::to_string(w.hints) + "/" + std::to_string(hallOfFame));
            WonDlg d;
            d.load(imageCache());
            d.setResults(hallOfFame, true, 3);
            d.setHintsUsed(w.hints);
            d.open();
            // The OK button's place for a new rank, with and without the hall of fame, as in the
            // layout test.
            const int okWithout = hallOfFame ? 429 : 391;
            EXPECT_EQ(d.hintsLine.text, w.text);
            // The hints line takes 44 px. With the hall of fame it stands at 429 - 60 + 24 = 393,
            // and the buttons move from 429 and 523 to 473 and 567.
            EXPECT_EQ(d.yesButton.y, okWithout + (w.hints ? 44 : 0));
            EXPECT_EQ(d.noButton.y, okWithout + 94 + (w.hints ? 44 : 0));
            if (w.hints) {
                EXPECT_EQ(d.hintsLine.y, okWithout - 60 + 24);
            }
        }
    }
}

// What a solve changed stands between the hall of fame and the hints, a
// line each, and moves the buttons down.
TEST_F(WonDlgTest, TheNewsLinesStandAboveTheHintsLine) {
    // The news lines start where the hints line would stand without them, and each takes 40 px. In
    // the last case they are at 393 and 433, the hints line at 369 + 80 + 24 = 473 and OK at 429 +
    // 80 + 44 = 553.
    const struct {
        std::vector<std::string> news;
        std::uint32_t hints;
    } cases[] = {{{}, 0}, {{"New best for Easy"}, 0}, {{"New best for Easy", "3 days in a row"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.news.size());
        WonDlg d;
        d.load(imageCache());
        d.setResults(true, true, 3);
        d.setNews(c.news);
        d.setHintsUsed(c.hints);
        d.open();
        const int room = 40 * static_cast<int>(c.news.size());
        for (std::size_t i = 0; i < c.news.size(); ++i) {
            EXPECT_EQ(d.newsLines[i].text, c.news[i]);
            EXPECT_EQ(d.newsLines[i].y, 369 + 24 + 40 * static_cast<int>(i));
        }
        if (c.news.size() < 2) {
            // With fewer than two news items the second line exists but stays empty.
            EXPECT_TRUE(d.newsLines[1].text.empty());
        }
        if (c.hints) {
            EXPECT_EQ(d.hintsLine.y, 369 + room + 24);
        }
        EXPECT_EQ(d.yesButton.y, 429 + room + (c.hints ? 44 : 0));
    }
}

// The run of days is told only if this solve made it longer and it has reached two days. A new
// best is told whatever the run, and comes first when both apply.
TEST(SolveNewsWords, SayANewBestAndARunOfTwoDaysOrMore) {
    const auto news = [](bool newBest, std::uint32_t streak, bool grew) {
        SolveNews n;
        n.newBest = newBest;
        n.streak = streak;
        n.streakGrew = grew;
        return n;
    };
    const struct {
        SolveNews news;
        std::vector<std::string> lines;
    } cases[] = {
        {news(false, 1, true), {}},                                    // a first day is no run yet
        {news(true, 1, false), {"New best for Difficult"}},
        {news(false, 2, true), {"2 days in a row"}},
        {news(true, 5, true), {"New best for Difficult", "5 days in a row"}},
        {news(false, 5, false), {}},                                    // a second solve on the day
    };
    for (const auto& c : cases) EXPECT_EQ(newsOfSolve(c.news, kDifficult), c.lines);
}

// The painted run of a picture's one line of words.
Image* wordsRun(PictureWords& words) {
    // Null for anything but a single line, so that a missing or wrapped caption fails the
    // comparison instead of reading a line that isn't there.
    if (words.lines().size() != 1) return nullptr;
    const TextSprite& line = *words.lines().front();
    // Asking for the same font, scale and text must give the very image the dialog drew, since the
    // tests compare pointers.
    return textRuns().run(*line.font, line.scale, line.text).image;
}

TEST_F(WonDlgTest, DrawOrderOfTheFinalStage) {
    WonDlg d;
    show(d, true, true);
    run(d, 7500);
    ASSERT_EQ(d.stage, 4);
    // Sparkles left from the bursts would add commands of their own and upset the count and the
    // positions below.
    d.sparkles.clear();
    startFrame();
    d.draw();
    const std::vector<DisplayCmd> cmds = frameCommands();
    // dimmer, three pictures (the two captions' each with its words),
    // butterflies of layers 1 and 2, hall of fame and its words, layer 3,
    // OK button and its word (the second button has no picture).
    ASSERT_EQ(cmds.size(), 1u + 5u + 30u + 2u + 2u);
    EXPECT_EQ(cmds[0].kind, kRect | kAlpha);
    EXPECT_EQ(cmds[1].image, d.congrats->image);
    EXPECT_EQ(cmds[2].image, wordsRun(d.congratsWords));
    EXPECT_EQ(cmds[3].image, d.newRankPicture->image);
    EXPECT_EQ(cmds[4].image, wordsRun(d.newRankWords));
    EXPECT_EQ(cmds[5].image, d.starsPicture->image);
    // Layers are random, so the place of the hall of fame has to be counted. Commands 0 to 5 are
    // the dimmer, the three pictures and two captions; the butterflies of layers 1 and 2 follow,
    // then the hall of fame at 6 + lowLayers.
    int lowLayers = 0;
    for (WonButterFly* b : d.butterflies) lowLayers += b->layer < 3;
    EXPECT_EQ(cmds[6 + lowLayers].image, d.hallOfFamePicture->image);
    EXPECT_EQ(cmds[7 + lowLayers].image, wordsRun(d.hallOfFameWords));
    // The button and its word are taken from the end, so the number of layer 3 butterflies before
    // them doesn't matter.
    EXPECT_EQ(cmds[cmds.size() - 2].image, d.yesButton.image);
    EXPECT_EQ(cmds.back().image, wordsRun(d.okWords));
}

TEST_F(WonDlgTest, EarlyStagesDrawOnlyTheirPictures) {
    WonDlg d;
    // No time passes after opening, so the dialog is in stage 0. The congratulations picture is
    // drawn even at opacity 0.
    show(d, true, true);
    d.sparkles.clear();
    d.draw();
    ASSERT_EQ(frameCommands().size(), 2u);  // dimmer and congrats (its words wait for its fade)
    EXPECT_EQ(frameCommands()[1].image, d.congrats->image);
}

// ---------------------------------------------------------------- WonParticle

TEST(WonParticle, IsInitialisedLikeTheBoardFlash) {
    std::srand(3);
    // The values are random, so many particles are made and each is held to the ranges.
    for (int i = 0; i < 200; ++i) {
        WonDlg::WonParticle p(Point(500, 400));
        EXPECT_GE(p.lifetime, 200u);
        EXPECT_LT(p.lifetime, 800u);
        EXPECT_TRUE(p.imageIndex == 1 || p.imageIndex == 3);
        EXPECT_EQ(p.blendMode, kAdditive);
        EXPECT_EQ(p.alphaStart, 255);
        EXPECT_EQ(p.alphaEnd, 0);
        EXPECT_LE(std::abs(p.velocity.x), 400);
        EXPECT_LE(std::abs(p.velocity.y), 300);
        EXPECT_LE(std::abs(p.origin.x - 500), 30);
        EXPECT_LE(std::abs(p.origin.y - 400), 30);
    }
}

// ---------------------------------------------------------------- randomTable

TEST(RandomTable, HoldsOneValueInEachFiveHundredTwelfth) {
    std::set<int> bins;
    for (float v : randomTable) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // Scaling by the table size and cutting off the fraction gives the bin: 0.8306621 * 512 is
        // about 425.3, so bin 425. 512 different bins mean that no slice holds two values while
        // another is empty.
        bins.insert(static_cast<int>(v * kRandomTableSize));
    }
    EXPECT_EQ(bins.size(), 512u);
    // The values at the start of the table and from the starting cursor 75 on; the butterfly tests
    // work out species and wing beats from them.
    const std::pair<int, float> given[] = {{0, 0.8306621f},  {1, 0.8136390f},  {2, 0.5953256f},  {3, 0.2002743f},
                                           {75, 0.2697169f}, {76, 0.8836156f}, {77, 0.0139178f}, {78, 0.5233392f}};
    for (const auto& g : given) EXPECT_FLOAT_EQ(randomTable[g.first], g.second) << g.first;
    EXPECT_EQ(kRandomTableStart, 75);
}

TEST(RandomTable, CursorWrapsFromTheLastValueToTheFirst) {
    // A reference to the cursor all butterflies draw from, so it is put back at the end.
    int& cursor = randomTableCursor();
    const int saved = cursor;
    cursor = 511;
    EXPECT_FLOAT_EQ(nextRandomTableValue(), randomTable[511]);
    EXPECT_FLOAT_EQ(nextRandomTableValue(), 0.8306621f);
    EXPECT_EQ(cursor, 1);
    cursor = saved;
}

// Half a degree rounds up to one. 450.2 becomes 450, which is 90 after a full turn, and 719 is one
// degree short of two turns, so its sine is that of -1.
TEST(SineWholeDegrees, RoundsToWholeDegreesAndWraps) {
    const std::pair<double, double> cases[] = {{0.0, 0.0},     {0.4, 0.0},   {0.5, std::sin(M_PI / 180)},
                                               {29.6, 0.5},    {90.0, 1.0},  {450.2, 1.0},
                                               {-90.0, -1.0},  {-30.0, -0.5}, {719.0, std::sin(-M_PI / 180)}};
    for (const auto& c : cases) EXPECT_NEAR(sineWholeDegrees(c.first), c.second, 1e-6) << c.first;
}

// ---------------------------------------------------------------- WonButterFly

class WonButterFlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakeCelebrationPictures();
        // Making and ticking butterflies moves the table's cursor on, so it is restored for later
        // tests.
        savedCursor = randomTableCursor();
        std::srand(11);
    }
    void TearDown() override { randomTableCursor() = savedCursor; }

    NoMissingPictures guard;
    int savedCursor = 0;
};

TEST_F(WonButterFlyTest, SpeciesAndWingBeatsComeFromTheTable) {
    // Pins the draws: loadImage takes entry 75, where 0.2697169 * 6 is 1.6 and cuts to species 1,
    // and the next wing beat takes entry 76. A further draw in between would shift both.
    randomTableCursor() = kRandomTableStart;
    WonButterFly b;
    b.loadImage();  // 0.2697169 * 6 -> species 1
    ASSERT_NE(b.frames[0], nullptr);
    EXPECT_EQ(b.frames[0]->path, ".i/game/bf/b1_0.png");
    EXPECT_EQ(b.frames[1]->path, ".i/game/bf/b1_1.png");
    EXPECT_EQ(b.image, b.frames[0]);

    b.tick(1000, 10);
    EXPECT_EQ(b.frame, 0);
    EXPECT_EQ(b.flapCountdown, 10);
    b.tick(1015, 15);  // not below 0: the beat comes now
    EXPECT_EQ(b.frame, 1);
    EXPECT_EQ(b.image, b.frames[1]);
    // The new countdown is 20 plus the drawn part, 70.7 cut to 70. The 5 ms by which the tick
    // overran the old one are not carried over.
    EXPECT_EQ(b.flapCountdown, 20 + 70);  // 0.8836156 * 80
}

TEST_F(WonButterFlyTest, LayersAreOneTwoOrThree) {
    std::set<int> layers;
    for (int i = 0; i < 100; ++i) layers.insert(WonButterFly().layer);
    EXPECT_EQ(layers, (std::set<int>{1, 2, 3}));
}

// The first tick starts the flight: it records its time and places the butterfly at a random base,
// up to a screen's height below the bottom edge, so that arrivals are spread out. The rise speed
// is negative because y grows downwards.
TEST_F(WonButterFlyTest, RisesFromBelowTheScreenOnASwayingPath) {
    WonButterFly b;
    b.loadImage();
    b.tick(2000, 10);
    EXPECT_EQ(b.startTime, 2000);
    EXPECT_EQ(b.getPosition(), b.base);
    EXPECT_GE(b.base.y, 768);
    EXPECT_LT(b.base.y, 1536);
    EXPECT_GE(b.base.x, 0);
    EXPECT_LT(b.base.x, 1024);
    EXPECT_GE(b.swayAmplitude, 100.0f);
    EXPECT_LT(b.swayAmplitude, 150.0f);
    EXPECT_GE(b.swayRate, 60.0f);
    EXPECT_LT(b.swayRate, 210.0f);
    EXPECT_GT(b.riseSpeed, -210.0f);
    EXPECT_LE(b.riseSpeed, -60.0f);

    b.tick(3500, 10);  // 1.5 s into the flight
    // The place comes from the time since the start, 3500 - 2000 ms, and not from the tick's 10 ms
    // step. With a base of 800 and a speed of -100, y would be 650. The sway rate is in degrees a
    // second: at 60 the sway reaches its full amplitude after 1.5 s.
    EXPECT_EQ(b.y, static_cast<int>(b.base.y + b.riseSpeed * 1.5));
    EXPECT_EQ(b.x, b.base.x + static_cast<int>(sineWholeDegrees(b.swayRate * 1.5) * b.swayAmplitude));
}

TEST_F(WonButterFlyTest, StartsAgainFromBelowOnceOffTheTop) {
    WonButterFly b;
    b.loadImage();
    b.tick(2000, 10);
    // Still just touching the screen: the flight goes on.
    b.y = -kButterflyHeight + 1;
    b.tick(2010, 10);
    EXPECT_EQ(b.startTime, 2000);
    // At -30 the lower edge of the 30 px picture touches the top of the screen and nothing shows,
    // whereas at -29 one row still did. The tick checks the place it finds, then begins a new
    // flight with a new start time.
    b.y = -kButterflyHeight;
    b.tick(2020, 10);
    EXPECT_EQ(b.startTime, 2020);
    EXPECT_GE(b.y, 768);
}

// An effector that never finishes and changes nothing.
class HoldEffector : public SpriteEffector {
public:
    using SpriteEffector::SpriteEffector;
    void update(std::uint32_t, std::uint32_t) override {}
};

// While an effector is attached, tick starts no flight: the start time stays 0 and the place set
// by hand is kept.
TEST_F(WonButterFlyTest, AnEffectorHoldsTheFlight) {
    WonButterFly b;
    b.loadImage();
    b.addEffector(new HoldEffector(&b));
    b.setPosition(10, 20);
    b.tick(2000, 10);
    EXPECT_EQ(b.startTime, 0);
    EXPECT_EQ(b.getPosition(), Point(10, 20));
}

}  // namespace
