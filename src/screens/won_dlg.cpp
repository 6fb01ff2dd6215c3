// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/won_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/settings.h"
#include "core/translate.h"
#include "particles/vec2_factory.h"
#include "playerdata/difficulty.h"
#include "render/display_list.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/text_boxes.h"
#include "screens/won_butter_fly.h"
#include "sprites/button_pictures.h"
#include "sprites/fade_sprite.h"

// Index
//   Set-up        load, results, layout, open and close
//   Stages        advancing, start steps and per-tick steps
//   Frame         tick, draw, events

namespace {

// Plays the celebration of a solved puzzle in numbered stages: 0 is the congratulation, 1 the new
// rank with its stars, 3 the hall of fame, 4 the buttons and butterflies, while 2 is passed over.
// The results, hints and news must be set before open(), which lays the dialog out around them and
// starts stage 0. From then on tick() runs stepStage(), which calls advance() when a stage's time
// is up, and advance() skips the stages that do not apply. draw() and handleEvent() follow from
// the stage reached and from whether the buttons are enabled.
const char* const kCongratsPath = ".i/game/congrats.png";
const char* const kNewRankPath = ".i/game/congrats_newrank.png";
const char* const kFirstStarsPath = ".i/game/congrats_stars0.png";
const char* const kHallOfFamePath = ".i/game/congrats_halloffame.png";
const char* const kOkPath = ".i/game/congrats2.png";

// Room the line about hints takes above the buttons when there is one.
const int kHintsLineRoom = 44;
// ... and each line of what the solve changed, above the hints' line.
const int kNewsLineRoom = 40;

// The files count from 0: one star is congrats_stars0.png and five are congrats_stars4.png.
// `stars` must be at least 1.
std::string starsPath(int stars) { return ".i/game/congrats_stars" + std::to_string(stars - 1) + ".png"; }

// The record for `path` with its pixels, also when the record existed unloaded.
Image* loadedPicture(ImageCache& cache, const char* path) {
    Image* image = cache.getLazy(path);
    cache.load(image);
    return image;
}

// A caption's picture and its words at the picture's opacity of the moment.
void drawFaded(FadeInSprite& picture, PictureWords& words) {
    picture.draw();
    words.opacity = picture.currentAlpha();
    // Words at opacity 0 are not drawn at all, which is the case until the picture's fade has
    // begun.
    if (words.opacity > 0) words.draw();
}

}  // namespace

// ---------------------------------------------------------------- Set-up

WonDlg::WonDlg() : hintsLine(&menuFont(), 512, 0, TextSprite::kAlignCentre) {
    // Only the height is left open here; layOut() sets it when the dialog opens.
    for (TextSprite& line : newsLines) {
        line.font = &menuFont();
        line.x = 512;
        line.alignment = TextSprite::kAlignCentre;
    }
}

WonDlg::~WonDlg() {
    deletePictures();
    deleteButterflies();
}

void WonDlg::deletePictures() {
    // The loop goes over the addresses of the members so that it can null them too. Null tells
    // open() that load() has yet to run, and makes a second call harmless.
    for (FadeInSprite** p : {&congrats, &newRankPicture, &starsPicture, &hallOfFamePicture}) {
        delete *p;
        *p = nullptr;
    }
}

void WonDlg::deleteButterflies() {
    for (WonButterFly* b : butterflies) delete b;
    butterflies.clear();
}

void WonDlg::load(ImageCache& cache) {
    panel.loadImage();
    yesButton.loadImage();
    noButton.loadImage();
    // The dialog owns these four sprites, so a repeated load() must delete the old ones before the
    // pointers are overwritten.
    deletePictures();
    congrats = new FadeInSprite(loadedPicture(cache, kCongratsPath), 302, 146);
    newRankPicture = new FadeInSprite(loadedPicture(cache, kNewRankPath), 197, 209);
    starsPicture = new FadeInSprite(loadedPicture(cache, kFirstStarsPath), 345, 259);
    hallOfFamePicture = new FadeInSprite(loadedPicture(cache, kHallOfFamePath), 118, 399);
    // Follows the creation above, since each load() makes new sprites for the words to go with.
    congratsWords.follow(congrats);
    newRankWords.follow(newRankPicture);
    hallOfFameWords.follow(hallOfFamePicture);
    Image* ok = loadedPicture(cache, kOkPath);
    setSharedPicture(yesButton, ok, {ButtonState::Up, ButtonState::Over, ButtonState::Down});
    yesButton.setPosition(312, 454);
    noButton.setPosition(395, 505);
    // Both stay disabled (and so invisible and deaf) until the final stage.
    yesButton.setState(ButtonState::Up);
    noButton.setState(ButtonState::Up);
    yesButton.disable();
    noButton.disable();
}

void WonDlg::setResults(bool hallOfFameEntry, bool isNewRank, int starCount) {
    hallOfFame = hallOfFameEntry;
    newRank = isNewRank;
    stars = starCount;
}

void WonDlg::setHintsUsed(std::uint32_t count) {
    if (count == 0) {
        // An empty text means no line: layOut() then reserves no room for it.
        hintsLine.text.clear();
    } else {
        hintsLine.text = formatText(trn("Solved with {1} hint", "Solved with {1} hints", count), {std::to_string(count)});
        fitText(hintsLine, kSolvedLineWidth);
    }
}

void WonDlg::setNews(const std::vector<std::string>& lines) {
    for (int i = 0; i < kNewsLines; ++i) {
        // Lines beyond kNewsLines are dropped, and unused places are cleared so that news of an
        // earlier solve does not stay on show.
        newsLines[i].text = i < static_cast<int>(lines.size()) ? lines[i] : std::string();
        fitText(newsLines[i], kSolvedLineWidth);
    }
}

std::vector<std::string> newsOfSolve(const SolveNews& news, std::int32_t difficulty) {
    std::vector<std::string> lines;
    // TRANSLATORS: {1} is a difficulty: "Easy", "Medium", "Difficult" or "Expert".
    if (news.newBest) lines.push_back(formatText(tr("New best for {1}"), {difficultyName(difficulty)}));
    // A run of one day is not reported; the line first appears at 2.
    if (news.streakGrew && news.streak >= 2)
        lines.push_back(formatText(trn("{1} day in a row", "{1} days in a row", news.streak), {std::to_string(news.streak)}));
    return lines;
}

void WonDlg::selectStarsPicture() {
    if (!newRank || !starsPicture) return;
    // More than five stars does not exist; the top picture stands for it.
    const int shown = std::min(stars, 5);
    // Seven stars, for instance, show the picture for five. getLazy() may return a record without
    // pixels, so open() loads the pictures after this call.
    if (shown > 0) starsPicture->image = imageCache().getLazy(starsPath(shown));
}

void WonDlg::layOut() {
    congrats->y = 146;
    // `c` is the height at which the hall of fame caption goes, and `d` moves down past each part
    // that is shown. With a new rank, a hall of fame entry, one news line and hints: the caption
    // is at 331, the news at 393, the hints at 433 and the buttons at 513 and 607. With none of
    // them `d` stays 209 and the buttons are at 269 and 363.
    int c = 209;
    if (newRank) {
        newRankPicture->y = 209;
        starsPicture->y = 258;
        c = 331;
    }
    int d = c;
    if (hallOfFame) {
        hallOfFamePicture->y = c;
        d = c + 38;
    }
    for (TextSprite& line : newsLines) {
        if (line.text.empty()) continue;
        line.y = d + 24;
        d += kNewsLineRoom;
    }
    if (!hintsLine.text.empty()) {
        hintsLine.y = d + 24;
        d += kHintsLineRoom;
    }
    yesButton.y = d + 60;
    noButton.y = d + 154;
}

void WonDlg::open() {
    // The pictures are made on the first opening at the latest, so the code that runs while the
    // dialog is open can use them without null tests.
    if (!congrats) load(imageCache());
    selectStarsPicture();
    panel.loadImage();
    for (FadeInSprite* p : {congrats, newRankPicture, starsPicture, hallOfFamePicture}) p->loadImage();
    layOut();
    // A dialog opened again starts its celebration from the beginning.
    stage = -1;
    // Stage -1 lets advance() step to 0. Cleared flags allow each burst once more, and the old
    // butterflies must go because the final stage adds a full new set.
    congratsSparkled = starsSparkled = false;
    deleteButterflies();
    sparkles.clear();
    advance();
    ConfirmDialog::open();
}

void WonDlg::close(bool answer) {
    // Pairs with the panel.loadImage() in open().
    panel.unloadImage();
    ConfirmDialog::close(answer);
}

int WonDlg::burstSize() const {
    // The product is cut to a whole number, and a factor of 0 gives no particles.
    return static_cast<int>(effectsFactor(settings().effectsLevel) * kBurstSize);
}

void WonDlg::burst(const Rect& area) {
    for (int i = burstSize(); i > 0; --i) sparkles.add(new WonParticle(E2::RandomVec2InRect<int>(area).create()));
}

// ---------------------------------------------------------------- Stages

void WonDlg::advance() {
    // startStage() returns false for a stage with nothing to show, and the loop goes straight on.
    // With neither a new rank nor a hall of fame entry it runs from 0 through 1, 2 and 3 to 4 in
    // one call; it ends there because the final stage always returns true.
    do {
        ++stage;
        stageTimer = 0;
    } while (!startStage());
}

bool WonDlg::startStage() {
    switch (stage) {
    case 0:
        stageTimer = 1;
        congrats->setDelay(500);
        congrats->restart();
        return true;
    case 1:
        if (!newRank) return false;
        stageTimer = 1;
        newRankPicture->restart();
        newRankPicture->setDelay(0);
        // The stars wait 1.5 s so that the rank's caption comes first; stepStage() gives them
        // their own burst when their fade starts.
        starsPicture->setDelay(1500);
        starsPicture->restart();
        // Takes the caption's rectangle as laid out, so layOut() must have run before the stages
        // start.
        burst(newRankPicture->getRect());
        return true;
    case 2:
        return false;
    case 3:
        if (!hallOfFame) return false;
        stageTimer = 1;
        hallOfFamePicture->restart();
        burst(hallOfFamePicture->getRect());
        return true;
    default:
        // advance() has just set the timer to 0 and startFinalStage() sets it to 1, so the buttons
        // and butterflies are set up once per entry into the stage.
        if (stageTimer == 0) startFinalStage();
        return true;
    }
}

void WonDlg::startFinalStage() {
    stageTimer = 1;
    // From here on the buttons can be seen and a mouse release answers the dialog.
    yesButton.setEnabled(true);
    noButton.setEnabled(true);
    for (int i = 0; i < kButterflyCount; ++i) {
        WonButterFly* b = new WonButterFly;
        b->loadImage();
        butterflies.push_back(b);
    }
    for (int i = burstSize(); i > 0; --i) {
        // Each round adds two particles, one anywhere within yesButton and one at the position of
        // noButton, so this burst is twice the usual number.
        sparkles.add(new WonParticle(E2::RandomVec2InRect<int>(yesButton.getRect()).create()));
        sparkles.add(new WonParticle(noButton.getPosition()));
    }
}

// Each stage runs the time of its last picture's fade and one second more.
void WonDlg::stepStage(std::uint32_t dt) {
    switch (stage) {
    case 0:
        // The first picture has a delay of 500 ms, so the burst waits for its fade to start; the
        // flag keeps it from repeating at every update.
        if (!congratsSparkled && congrats->hasStarted()) {
            congratsSparkled = true;
            burst(congrats->getRect());
        }
        stageTimer += dt;
        if (stageTimer > congrats->getDuration() + 1000) advance();
        break;
    case 1:
        if (!starsSparkled && starsPicture->hasStarted()) {
            starsSparkled = true;
            burst(starsPicture->getRect());
        }
        stageTimer += dt;
        // The stars come last in this stage, so their delay counts as well: 1500 ms, the fade, and
        // 1000 ms to look at them. advance() resets the timer, so time past the limit is not
        // carried over.
        if (stageTimer > starsPicture->getDelay() + starsPicture->getDuration() + 1000) advance();
        break;
    case 3:
        stageTimer += dt;
        if (stageTimer > hallOfFamePicture->getDelay() + hallOfFamePicture->getDuration() + 1000) advance();
        break;
    default:
        // The last stage has no limit and never calls advance(); it stays until the dialog is
        // closed.
        stageTimer += dt;
        break;
    }
}

// ---------------------------------------------------------------- Frame

void WonDlg::tick(std::uint32_t now, std::uint32_t dt) {
    if (!isOpen) return;
    // Comes before the sprites' ticks, so pictures restarted and butterflies created by a stage
    // change are moved on in this same update.
    stepStage(dt);
    ConfirmDialog::tick(now, dt);
    for (FadeInSprite* p : {congrats, newRankPicture, starsPicture, hallOfFamePicture}) p->tick(now, dt);
    for (WonButterFly* b : butterflies) b->tick(now, dt);
    sparkles.tick(now, dt);
}

void WonDlg::drawButterflies(int onLayer) {
    // Goes over the whole list for one layer, which lets draw() put other things between the
    // layers.
    for (WonButterFly* b : butterflies)
        if (b->layer == onLayer) b->draw();
}

void WonDlg::draw() {
    if (!isOpen) return;
    drawDimmer();
    // Pictures whose fade has not begun draw at alpha 0, so drawing the
    // later ones early changes nothing on the screen.
    drawFaded(*congrats, congratsWords);
    // The flag is needed beside the stage, because the stage number also passes 1 and 3 when those
    // stages were skipped.
    if (stage >= 1 && newRank) {
        drawFaded(*newRankPicture, newRankWords);
        starsPicture->draw();
    }
    if (stage >= 4) {
        // Layers 1 and 2 go behind the hall of fame caption and the lines of text; layer 3 flies
        // in front of those but behind the buttons.
        drawButterflies(1);
        drawButterflies(2);
    }
    if (stage >= 3 && hallOfFame) drawFaded(*hallOfFamePicture, hallOfFameWords);
    if (stage >= 4) {
        for (TextSprite& line : newsLines) line.draw();
        hintsLine.draw();
        drawButterflies(3);
        drawButtons();
        // Drawn after the buttons so that the words lie on top of the plate.
        if (yesButton.isEnabled()) okWords.draw();
    }
    // Last of all, so the sparkles cover everything else in the dialog.
    sparkles.draw();
}

bool WonDlg::handleEvent(const InputEvent& event) {
    if (!isOpen || !acceptsInput()) return false;
    // Once the buttons are enabled a mouse release anywhere counts as a click on yesButton, and
    // ConfirmDialog does not get to see it. Other events, such as keys, go on to ConfirmDialog.
    if (yesButton.isEnabled() && event.kind == EventKind::ButtonUp) return buttonClicked(yesButton);
    return ConfirmDialog::handleEvent(event);
}
