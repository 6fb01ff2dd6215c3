// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/play_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "audio/music_ctl.h"
#include "playerdata/difficulty.h"
#include "playerdata/player_profile.h"
#include "playerdata/player_roster.h"
#include "playerdata/player_statistics.h"
#include "core/settings.h"
#include "core/translate.h"
#include "render/display_list.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/choose_game_screen.h"
#include "screens/high_scores_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/new_puzzle_dialog.h"
#include "screens/screen_stack.h"
#include "screens/text_boxes.h"
#include "screens/text_wrap.h"
#include "screens/won_dlg.h"
#include "sprites/button_pictures.h"
#include "boardview/board_images.h"
#include "boardview/board_view.h"
#include "sudoku/player_deals.h"
#include "sudoku/player_games.h"
#include "sudoku/sudoku_rules.h"

// Index
//   Grading         stars, background numbers, the game's particles
//   Set-up          construction, load, entering and leaving
//   Games           new game, view, buttons, solving
//   Frame           tick, draw
//   Input           events and button clicks

namespace {

// The difficulty's name in the info box: the top of its line, and the font's height.
const int kLabelTop = 86;
const int kGlyphHeight = 36;
// The hint's words stand under the board, left-aligned with its cells.
const int kHintTextX = CellView::kLeft;
const char* const kKeepMarks = N_("Press M to keep the faint marks.");
const char* const kPanelPath = ".i/game/time_diff_bg.png";
const char* const kPausedPath = ".i/game/paused.png";
// Where the board and the paused picture over it stand.
const Rect kBoardArea(BoardView::kGridX, BoardView::kGridY, 666, 666);

bool inside(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

PlayerProfile& player() { return playerRoster().current(); }
int playerSlot() { return playerRoster().currentIndex(); }

// The events that can change the board: keys and mouse buttons.
bool canChangeTheBoard(const InputEvent& event) {
    return event.kind == EventKind::KeyDown || event.isButton();
}

// Switches a button on or off without touching the look of one already so,
// so a button under the pointer keeps its lit picture.
void setEnabledKeepingLook(ButtonSprite& button, bool on) {
    if (button.isEnabled() != on) button.setEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- Grading

int starsForTime(std::uint32_t ms) {
    static const std::uint32_t kLimits[] = {360000u, 600000u, 900000u, 1200000u, 1800000u};
    int stars = 5;
    for (std::uint32_t limit : kLimits) {
        if (ms <= limit) return stars;
        --stars;
    }
    return 0;
}

int backgroundNumber(int difficulty, int backgroundIndex) {
    const int n = (difficulty * 5 + backgroundIndex) % PlayerProfile::kBackgroundCount;
    return n < 0 ? n + PlayerProfile::kBackgroundCount : n;
}

std::string backgroundPath(int n) { return ".i/game/bg/bg" + std::to_string(n) + ".jpg"; }

E2::ParticleEngine& gameParticles() {
    static E2::ParticleEngine* engine = new E2::ParticleEngine();  // lives until exit
    return *engine;
}

// ---------------------------------------------------------------- Set-up

PlayScreen::PlayScreen()
    : clock(&menuFont(), kInfoBoxX + 152, kInfoBoxY + 30, TextSprite::kAlignCentre),
      difficultyLabel(&menuFont(), kInfoBoxX + 152, kInfoBoxY + kLabelTop, TextSprite::kAlignCentre),
      hintText(&sentenceFont(), kHintTextX, kHintLayouts[0].top, TextSprite::kAlignLeft) {
    hintText.scale = kHintLayouts[0].scale;
    for (TextSprite& line : hintMore) line.font = &sentenceFont();
}

PlayScreen::~PlayScreen() {
    delete customOffer;
    delete wonDlg;
    delete view;
    delete board;
}

void PlayScreen::loadControls(ImageCache& cache) {
    for (int k = 0; k < kPlayControlCount; ++k) {
        const PlayControl& c = playControls()[k];
        setUpButton(controls[k], cache, {c.stem, true, nullptr}, Point(c.at.x, c.at.y), &ImageCache::getLoaded);
        controls[k].addListener(this);
    }
    const char* const pencilStems[2] = {playControls()[kPencilToggle].stem, kPencilOnStem};
    for (int on = 0; on < 2; ++on) {
        for (int s = 0; s < ButtonSprite::kStateCount; ++s)
            pencilLooks[on][s] = cache.getLoaded(buttonPicturePath(pencilStems[on], static_cast<ButtonState>(s)));
        pencilCaptions[on] = letterCaption(findCaption(pencilStems[on]));
    }
    for (int d = 1; d <= 9; ++d) {
        padChecks[d - 1].image = cache.getLoaded(kPadCheckPath);
        padChecks[d - 1].setPositionPoint(padCheckPosition(d));
    }
}

void PlayScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(backgroundPath(backgroundNumber(player().difficulty, player().backgroundIndex)));
    background.setPosition(0, 0);
    panel.image = cache.getLoaded(kPanelPath);
    panel.setPosition(kInfoBoxX, kInfoBoxY);
    pausedPicture.image = cache.getLoaded(kPausedPath);
    pausedPicture.setPosition(BoardView::kGridX, BoardView::kGridY);
    loadControls(cache);
    clock.countDown = false;
    clock.listener = this;
    std::vector<ButtonSprite*> inOrder;
    for (ButtonSprite& b : controls) inOrder.push_back(&b);
    focus.setButtons(inOrder);
    focus.setArrowsMove(false);
    boardImages().load(cache);
    // A dialog made and dropped at once puts its pictures in the cache, so the
    // first win shows without reading files.
    WonDlg* preload = new WonDlg();
    preload->load(cache);
    delete preload;
    question.load(cache);
}

void PlayScreen::onPushed() {
    // The player just came here, so the window is in front.
    unfocused = minimised = pausedByPlayer = false;
    question.close(false);
    if (customOffer) {
        SavedGame game = *customOffer;
        game.difficulty = player().difficulty;  // for the background; no library is read
        playerGames().keepCustom(playerSlot(), game, customOfferName);
        player().playTime = 0;
        delete customOffer;
        customOffer = nullptr;
    }
    // Always from the kept game, never from the board in memory: that may be
    // another player's.
    if (const SavedGame* kept = playerGames().game(playerSlot())) {
        resumeGame(*kept);
    } else {
        startNewGame();
    }
    musicCtl().fadeOut();
    musicCtl().playGameMusic();
}

// Away from the window the music stops and the clock stands still, so the
// time, the rank and the hall of fame count only time spent playing.
void PlayScreen::focusLost(AppState*) {
    unfocused = true;
    musicCtl().fadeOut();
}

void PlayScreen::focusGained(AppState*) {
    unfocused = false;
    musicCtl().playGameMusic();
}

void PlayScreen::deactivated(AppState*) { minimised = true; }

void PlayScreen::setPaused(bool on) { pausedByPlayer = on; }

void PlayScreen::activated(AppState*) { minimised = false; }

// ---------------------------------------------------------------- Games

void PlayScreen::startNewGame() {
    // Leaving a puzzle from the command line brings back the player's own game.
    if (playerGames().isCustom(playerSlot())) {
        playerGames().drop(playerSlot());
        if (const SavedGame* kept = playerGames().game(playerSlot())) return resumeGame(*kept);
    }
    // A dealt game still going is given up for the new one.
    countAbandonedGame(playerSlot());
    pausedByPlayer = false;
    finished = false;
    player().playTime = 0;
    newBoard(player().difficulty);
    // The next puzzle of the player's own deal, never one met before in it.
    board->dealPuzzle(playerDeals().next(playerSlot(), player().difficulty, board->libraryCount()));
    playerGames().keepShared(playerSlot(), board->shared());
    statisticsFiles().noteStarted(playerSlot(), player().difficulty);
    // The statistics are on disk already: the game they count must not wait
    // for the next save, or a crash meanwhile would bring back the game given up.
    playerRoster().saveAll();
    view->follow(*board);
    refreshView();
}

void PlayScreen::newBoard(int difficulty) {
    delete view;
    delete board;
    board = new SudokuRules(difficulty);
    view = new BoardView();
    dropHint();
}

void PlayScreen::resumeGame(const SavedGame& game) {
    finished = false;
    // The game's own difficulty names it and picks its background.
    player().difficulty = game.difficulty;
    newBoard(game.difficulty);
    board->play(std::make_shared<SavedGame>(game));
    // The board plays the kept game from now on: every move is kept as made.
    if (playerGames().has(playerSlot()))
        playerGames().keepShared(playerSlot(), board->shared(), playerGames().customName(playerSlot()));
    view->follow(*board);
    refreshView();
}

void PlayScreen::offerCustomGame(const SavedGame& game, const std::string& name) {
    delete customOffer;
    customOffer = new SavedGame(game);
    customOfferName = name;
}

void PlayScreen::showBackground() {
    background.unloadImage();
    background.image = imageCache().getLazy(backgroundPath(backgroundNumber(player().difficulty, player().backgroundIndex)));
    background.setPosition(0, 0);
    background.loadImage();
}

void PlayScreen::refreshView() {
    showBackground();
    if (view) view->placeGrid();
    clock.setTime(player().playTime);
    updateButtons();
}

void PlayScreen::updateButtons() {
    const bool shown = wonDlg != nullptr;
    for (int k = 0; k < kPlayControlCount; ++k) {
        // A solved board takes no more entries: only the ways on stay.
        const bool wayOn = k == kNewPuzzleControl || k == kChangeDifficultyControl || k == kMainMenuControl;
        bool on = !shown && !(finished && !wayOn);
        if (k == kUndoControl) on = on && board && board->hasUndo();
        if (k == kRedoControl) on = on && board && board->hasRedo();
        setEnabledKeepingLook(controls[k], on);
    }
    const std::string custom = playerGames().customName(playerSlot());
    difficultyLabel.text = custom.empty() ? difficultyName(player().difficulty) : custom;
    fitText(difficultyLabel, kInfoTextWidth);
    // A shrunk name stays on the middle of the line a whole one fills.
    difficultyLabel.y = kInfoBoxY + kLabelTop + static_cast<int>((1.0f - difficultyLabel.scale) * kGlyphHeight / 2);
    showControlLooks();
}

void PlayScreen::showControlLooks() {
    const int on = board && board->pencilCursor() ? 1 : 0;
    if (pencilButton.images[0] != pencilLooks[on][0]) {
        for (int s = 0; s < ButtonSprite::kStateCount; ++s) pencilButton.images[s] = pencilLooks[on][s];
        pencilButton.image = pencilButton.images[static_cast<int>(pencilButton.state)];
        pencilButton.caption = pencilCaptions[on];
        visualChanged = true;
    }
    std::array<bool, 9> done{};
    if (board) done = completedDigits(*board);
    for (int d = 0; d < 9; ++d) {
        if (padCheckShown[d] != done[d]) visualChanged = true;
        padCheckShown[d] = done[d];
    }
}

void PlayScreen::onPuzzleSolved() {
    PlayerProfile& p = player();
    // A puzzle from outside the libraries earns stars, but its time is not
    // comparable with the dealt ones: no hall of fame, no best rank.
    const bool dealt = !playerGames().isCustom(playerSlot());
    p.backgroundIndex = (p.backgroundIndex + 1) % PlayerProfile::kBackgroundCount;
    bool hallOfFame = false;
    SolveNews news;
    if (dealt) {
        const std::uint32_t day = today();
        if (highScoresScreen().qualifies(p.difficulty, p.playTime))
            hallOfFame = highScoresScreen().addScore(p.difficulty, p.name, p.playTime, day) >= 0;
        news = statisticsFiles().noteSolved(playerSlot(), p.difficulty, p.playTime, board->hintsUsed(), day);
    }
    const int stars = starsForTime(p.playTime);
    bool newRank = false;
    // A difficulty outside 0..3 has no best rank to raise.
    if (dealt && p.difficulty >= 0 && p.difficulty < kDifficultyCount && stars > p.bestRank[p.difficulty]) {
        p.bestRank[p.difficulty] = stars;
        newRank = true;
    }
    // A solved game is not kept; after a custom one, the player's own comes back.
    playerGames().drop(playerSlot());
    // The hall of fame is on disk already; the new rank and background must
    // not wait for the player to leave the screen.
    playerRoster().saveAll();
    wonDlg = new WonDlg();
    wonDlg->load(imageCache());
    wonDlg->setResults(hallOfFame, newRank, stars);
    wonDlg->setHintsUsed(board->hintsUsed());
    wonDlg->setNews(dealt ? newsOfSolve(news, p.difficulty) : std::vector<std::string>());
    wonDlg->open();
    updateButtons();
}

// ---------------------------------------------------------------- Frame

void PlayScreen::tickWidgets(std::uint32_t now, std::uint32_t dt) {
    panel.tick(now, dt);
    for (ButtonSprite& b : controls) b.tick(now, dt);
    difficultyLabel.tick(now, dt);
    hintText.tick(now, dt);
    for (TextSprite& line : hintMore) line.tick(now, dt);
    if (wonDlg) wonDlg->tick(now, dt);
    gameParticles().tick(now, dt);
}

std::uint32_t PlayScreen::restTime() const {
    if (wonDlg) return 0;
    std::uint32_t rest = std::min({background.restTime(), clock.restTime(), panel.restTime(),
                                   difficultyLabel.restTime(), hintText.restTime(), gameParticles().restTime()});
    for (const ButtonSprite& b : controls) rest = std::min(rest, b.restTime());
    if (view) rest = std::min(rest, view->restTime());
    rest = std::min(rest, question.restTime());
    return rest;
}

void PlayScreen::tick(std::uint32_t now, std::uint32_t dt) {
    background.tick(now, dt);
    question.tick(now, dt);
    if (clockRuns()) {
        // The clock writes its time into playTime; playTime then runs a frame ahead.
        clock.tick(now, dt);
        if (player().playTime < kMaxPlayTime) player().playTime += dt;
        if (board) board->setPlayTime(player().playTime);
    }
    if (view) view->update(now, dt);
    if (!wonDlg && !finished && board) {
        if (undoButton.isEnabled() != board->hasUndo()) undoButton.setEnabled(board->hasUndo());
        if (redoButton.isEnabled() != board->hasRedo()) redoButton.setEnabled(board->hasRedo());
    }
    tickWidgets(now, dt);
    if (!wonDlg && !finished && board && board->isSolved()) onPuzzleSolved();
}

void PlayScreen::draw() {
    background.draw();
    panel.draw();
    panelWords.draw();
    for (ButtonSprite& b : controls) b.draw();
    for (int d = 0; d < 9; ++d)
        if (padCheckShown[d]) padChecks[d].draw();
    // Paused, no digit of the board shows; the dialog of a solved game has
    // nothing left to hide.
    if (isPaused() && !wonDlg && !finished) {
        pausedPicture.draw();
        pausedWords.draw();
    } else if (view) {
        view->draw();
        hintText.draw();
        for (TextSprite& line : hintMore) line.draw();
    }
    gameParticles().draw();
    difficultyLabel.draw();
    clock.draw();
    if (wonDlg) wonDlg->draw();
    question.draw();
}

// ---------------------------------------------------------------- Input

bool PlayScreen::handleDialogEvent(const InputEvent& event) {
    const bool used = wonDlg->handleEvent(event);
    if (!wonDlg->isOpen) {
        // The solved grid stays to be looked at; New puzzle is the way on.
        delete wonDlg;
        wonDlg = nullptr;
        finished = true;
    }
    updateButtons();
    return used;
}

bool PlayScreen::handleQuestionEvent(const InputEvent& event) {
    question.handleEvent(event);
    if (!question.isOpen && question.result) startNewGame();
    updateButtons();
    return true;
}

void PlayScreen::handleBoardEvent(const InputEvent& event) {
    switch (event.kind) {
        case EventKind::KeyDown:
            board->handleKey(event);
            break;
        case EventKind::ButtonDown: {
            const bool pencil = event.button == Button::Right || event.button == Button::Middle;
            if (pencil || event.button == Button::Left) board->select(view->cellUnder(event.x, event.y), pencil);
            break;
        }
        default:
            break;
    }
}

void PlayScreen::settleAt(const Point& pointer) {
    for (ButtonSprite& b : controls) b.settleAt(pointer);
    if (wonDlg) wonDlg->settleAt(pointer);
    question.settleAt(pointer);
}

bool PlayScreen::handleEvent(const InputEvent& event) {
    if (wonDlg && wonDlg->isOpen) return handleDialogEvent(event);
    if (question.isOpen) return handleQuestionEvent(event);
    handleGameEvent(event);
    if (canChangeTheBoard(event)) {
        syncHint();
        showControlLooks();
    }
    return true;
}

void PlayScreen::handleGameEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) {
        leaveForMainMenu();
        return;
    }
    if (handlePauseEvent(event)) return;
    if (focus.handleEvent(event)) return;
    // Any other key is for the board, which takes the focus back from the buttons.
    if (event.kind == EventKind::KeyDown) focus.clear();
    if (event.kind == EventKind::KeyDown && !isPaused() && !finished && handleCommandKey(event)) return;
    if (background.handleEvent(event)) return;
    for (ButtonSprite& b : controls)
        if (b.handleEvent(event)) return;
    if (board && !isPaused() && !finished) handleBoardEvent(event);
}

bool PlayScreen::handlePauseEvent(const InputEvent& event) {
    if (finished) return false;
    if (event.isKeyDown('p') && !(event.mods & (Mod::Ctrl | Mod::Alt | Mod::Meta))) {
        setPaused(!pausedByPlayer);
        return true;
    }
    if (pausedByPlayer && event.kind == EventKind::ButtonDown && event.button == Button::Left &&
        inside(kBoardArea, event.x, event.y)) {
        setPaused(false);
        return true;
    }
    return false;
}

bool PlayScreen::handleCommandKey(const InputEvent& key) {
    if (!board) return false;
    if (key.key == 'm' && !(key.mods & (Mod::Ctrl | Mod::Alt))) {
        if (!keepHintMarks()) board->fillMarks();
        return true;
    }
    if (key.key == 'h' && !(key.mods & (Mod::Ctrl | Mod::Alt))) {
        askHint();
        return true;
    }
    if (!(key.mods & Mod::Ctrl)) return false;
    if (key.key == 'z' && !(key.mods & Mod::Shift)) {
        board->undo();
    } else if (key.key == 'y' || key.key == 'z') {
        board->redo();
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- Hints

void PlayScreen::askHint() {
    if (!board || wonDlg || finished || isPaused()) return;
    // The press that makes the hint ends it, so its step is taken first.
    const sudoku::Hint shown = hints.hint();
    switch (hints.press(board->digits(), board->solution(), board->ruledOut(), board->revision())) {
        case sudoku::HintSession::Action::NewHint:
            chargeHint();
            break;
        case sudoku::HintSession::Action::Make:
            board->makeStep(shown.step);
            hints.madeAt(board->revision());
            break;
        case sudoku::HintSession::Action::EraseWrong:
            board->eraseDigitAt(shown.wrongCell);
            hints.madeAt(board->revision());
            break;
        case sudoku::HintSession::Action::Showed:
        case sudoku::HintSession::Action::Nothing:
            break;
    }
    syncHint();
}

void PlayScreen::chargeHint() {
    board->countHint();
    const std::uint32_t t = player().playTime;
    // Through the clock, which shows the new time at once and writes it back.
    clock.setTime(t > kMaxPlayTime - kHintCostMs ? kMaxPlayTime : t + kHintCostMs);
}

void PlayScreen::syncHint() {
    if (!board) return;
    board->setPlayTime(player().playTime);
    view->follow(*board);
    hints.follow(board->revision());
    view->showHint(*board, hints.marks());
    const bool keepable = hints.stage() == sudoku::HintSession::Stage::Done &&
                          !view->hintCandidates().standing().empty();
    showHintWords(keepable ? hints.text() + " " + tr(kKeepMarks) : hints.text());
}

void PlayScreen::dropHint() {
    hints.drop();
    showHintWords("");
}

void PlayScreen::showHintWords(const std::string& words) {
    hintSaid = words;
    const HintLayout* layout = &kHintLayouts[0];
    std::vector<std::string> lines = wrapText(sentenceFont(), layout->scale, words, kHintTextWidth);
    if (lines.size() > static_cast<std::size_t>(kHintLines[0])) {
        layout = &kHintLayouts[1];
        lines = wrapText(sentenceFont(), layout->scale, words, kHintTextWidth);
    }
    TextSprite* const sprites[3] = {&hintText, &hintMore[0], &hintMore[1]};
    for (int i = 0; i < 3; ++i) {
        sprites[i]->text = i < static_cast<int>(lines.size()) ? lines[i] : "";
        sprites[i]->scale = layout->scale;
        sprites[i]->setPosition(kHintTextX, layout->top + i * layout->pitch);
    }
}

bool PlayScreen::keepHintMarks() {
    if (hints.stage() != sudoku::HintSession::Stage::Done) return false;
    const std::vector<sudoku::Elimination> marks = view->hintCandidates().standing();
    if (marks.empty()) return false;
    board->addMarks(marks);
    return true;
}

void PlayScreen::leaveForMainMenu() {
    musicCtl().fadeOut();
    musicCtl().playMenuMusic();
    // The game stays kept: Play on the main menu comes back to this board and time.
    playerRoster().saveAll();
    switchScreen(&mainMenuScreen());
}

void PlayScreen::leaveForDifficulty() {
    musicCtl().fadeOut();
    musicCtl().playMenuMusic();
    // The game stays kept: the difficulty screen leads back to it, and only
    // a new difficulty chosen there gives it up.
    playerRoster().saveAll();
    chooseGameScreen().comeBackTo(this);
    switchScreen(&chooseGameScreen());
}

bool PlayScreen::buttonClicked(ButtonSprite& button) {
    for (int k = 0; k < kPlayControlCount; ++k) {
        if (&button != &controls[k]) continue;
        if (playControls()[k].key == 0) return gameButtonClicked(k);
        pressKey(controlKey(playControls()[k]));
        return true;
    }
    return false;
}

void PlayScreen::pressKey(const InputEvent& key) {
    if (handlePauseEvent(key) || !board || isPaused() || finished) return;
    if (!handleCommandKey(key)) board->handleKey(key);
}

bool PlayScreen::gameButtonClicked(int index) {
    switch (index) {
        case kNewPuzzleControl: askForNewPuzzle(); return true;
        case kClearControl:
            if (board) board->clear();
            return true;
        case kChangeDifficultyControl: leaveForDifficulty(); return true;
        case kMainMenuControl: leaveForMainMenu(); return true;
        default: return false;
    }
}

void PlayScreen::askForNewPuzzle() {
    // A game still kept under a solved board is the player's own, back from
    // under a puzzle from the command line: it comes first.
    const SavedGame* waiting = finished ? playerGames().game(playerSlot()) : nullptr;
    if (waiting) {
        resumeGame(*waiting);
    } else if (finished || !board || !board->hasEntries()) {
        // Only a game the player has put something into is worth a question.
        startNewGame();
    } else {
        question.open();
    }
}

bool PlayScreen::clockRuns() const { return !wonDlg && !finished && !question.isOpen && !isPaused(); }

void PlayScreen::clockChanged(ClockSprite&) {}

void countAbandonedGame(int slot) {
    const SavedGame* game = playerGames().game(slot);
    if (game && !playerGames().isCustom(slot))
        statisticsFiles().noteAbandoned(slot, game->difficulty, game->hintsUsed);
}

PlayScreen& playScreen() {
    static PlayScreen* screen = new PlayScreen();  // lives until exit
    return *screen;
}
