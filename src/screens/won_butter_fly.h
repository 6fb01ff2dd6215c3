// SPDX-License-Identifier: GPL-3.0-or-later
// The butterflies of the puzzle-solved celebration: each beats its wings
// between two pictures and rises from below the screen on a swaying path,
// starting over from below once it has left the top edge.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "sprites/sprite.h"

class Image;

// 512 fixed values, one in each interval [k/512, (k+1)/512), read in turn
// by every butterfly through one shared cursor that wraps from 511 to 0.
constexpr int kRandomTableSize = 512;
constexpr int kRandomTableStart = 75;  // where the cursor stands at start-up
extern const float randomTable[kRandomTableSize];
// The shared cursor; it is never reset between dialogs.
int& randomTableCursor();
// The value under the cursor; the cursor moves on by one.
float nextRandomTableValue();

// sin of `degrees` rounded to the nearest whole degree, from a 360-entry table.
float sineWholeDegrees(double degrees);

class WonButterFly : public Sprite {
public:
    static constexpr std::int32_t kFirstFlap = 20;  // ms to the first wing beat
    static constexpr int kSpeciesCount = 6;

    // Picks the layer (1, 2 or 3) from rand().
    WonButterFly();
    ~WonButterFly() override;

    // Effectors, wing beat, then (with no effector running) the flight.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // It flies at every update.
    std::uint32_t restTime() const override { return 0; }
    // Picks a species from the table and loads its two pictures.
    void loadImage() override;

    // A new flight from a random point below the screen.
    void startFlight(std::uint32_t now);
    // Position on the current flight at `now`.
    void fly(std::uint32_t now);

    Image* frames[2] = {};
    int frame = 0;
    std::int32_t flapCountdown = kFirstFlap;
    std::int32_t startTime = 0;  // 0 = not flying yet
    Point base;                  // where the current flight began
    float riseSpeed = 0;         // px/s, negative = upwards
    float swayRate = 0;          // degrees/s
    float swayAmplitude = 0;     // px
    std::int32_t layer = 1;      // 1, 2 or 3: where the dialog draws it

private:
    void beatWings(std::uint32_t dt);
};
