// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle-solved celebration over the dimmed board. Stages, each
// starting when the one before has run its time:
//   0  the congratulations picture fades in (from 0.5 s), with sparkles;
//   1  with a new rank: the new-rank and stars pictures, with sparkles;
//   2  nothing (passed over);
//   3  with a hall-of-fame entry: its picture, with sparkles;
//   4  butterflies and the OK button, until the player closes the dialog;
//      what the solve changed in the player's record ("New best for
//      Expert", "5 days in a row") and, for a game solved with hints, how
//      many it used stand above the button.
// Space, Return, keypad Enter (after the first 500 ms) close it in any
// stage; in stage 4 so do OK and any mouse-button release.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "particles/particle.h"
#include "particles/particle_engine.h"
#include "playerdata/player_statistics.h"
#include "screens/picture_words.h"
#include "screens/confirm_dialog.h"
#include "sprites/text_sprite.h"
#include "boardview/particle_flash.h"

class FadeInSprite;
class WonButterFly;

class WonDlg : public ConfirmDialog {
public:
    // A sparkle flying out of a point, made exactly like the board's flash.
    class WonParticle : public ParticleFlash {
    public:
        explicit WonParticle(Point start) : ParticleFlash(start) {}
    };

    static constexpr int kButterflyCount = 30;
    static constexpr int kBurstSize = 12;  // sparkles per burst at full effects

    WonDlg();
    ~WonDlg() override;

    // While open: the stage step; the base's tick; pictures, butterflies, sparkles.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // While open: dimmer, the pictures and butterflies of the stage, sparkles.
    void draw() override;
    // Once input is taken: in stage 4 any mouse-button release is OK; else the base's keys.
    bool handleEvent(const InputEvent& event) override;
    // Loads the pictures, makes the four fading pictures, sets up both buttons.
    void load(ImageCache& cache) override;
    // Picks the stars picture, loads and lays out the pictures, starts stage 0.
    void open() override;
    // Frees the panel's picture, then answers.
    void close(bool answer) override;

    // Written by the play screen after load and before open.
    void setResults(bool hallOfFameEntry, bool isNewRank, int starCount);
    // Written with the results: the hints the game used (0: nothing is said).
    void setHintsUsed(std::uint32_t count);
    // Written with the results: what changed, at most kNewsLines lines.
    void setNews(const std::vector<std::string>& lines);
    // With a new rank, the stars picture of `stars` (1..5).
    void selectStarsPicture();
    // The y positions of the pictures and buttons for the current results.
    void layOut();

    // Sparkles per burst for the current effects level.
    int burstSize() const;

    FadeInSprite* congrats = nullptr;
    FadeInSprite* newRankPicture = nullptr;
    FadeInSprite* starsPicture = nullptr;
    FadeInSprite* hallOfFamePicture = nullptr;
    static constexpr int kNewsLines = 2;
    TextSprite newsLines[kNewsLines];  // empty when nothing changed
    TextSprite hintsLine;  // "Solved with 2 hints"; empty without hints
    // The words of the captions' pictures and of the OK button, fading with them.
    PictureWords congratsWords{static_cast<const Sprite*>(nullptr)};
    PictureWords newRankWords{static_cast<const Sprite*>(nullptr)};
    PictureWords hallOfFameWords{static_cast<const Sprite*>(nullptr)};
    PictureWords okWords{&yesButton};
    bool hallOfFame = false;
    bool newRank = false;
    int stars = 0;                 // 0..5
    int stage = -1;                // -1 before open, then 0..4
    std::uint32_t stageTimer = 0;  // ms in the current stage; 0 = not started
    E2::ParticleEngine sparkles;
    std::vector<WonButterFly*> butterflies;  // owned
    bool congratsSparkled = false;
    bool starsSparkled = false;

private:
    void advance();
    // Runs the start step of `stage`; false when the stage has none (or is skipped).
    bool startStage();
    void stepStage(std::uint32_t dt);
    void startFinalStage();
    void burst(const Rect& area);
    void deletePictures();
    void deleteButterflies();
    void drawButterflies(int layer);
};

// The celebration's lines about what a solve at `difficulty` changed: a
// new best time, a longer run of days with a solve (from two days on).
std::vector<std::string> newsOfSolve(const SolveNews& news, std::int32_t difficulty);
