/*
 * Runs one Sudoku board as a screen: it deals the board when pushed, forwards ticks and drawing to
 * it, and turns keys and clicks into calls on it. The board sees a key first, and the screen's own
 * keys get only what it declines. Until the first push there is no board, so ticks and input pass
 * it by and draw shows just the background and the idle square.
 */
#include "sudoku/board_test_screen.h"

#include "app/screen_stack.h"
#include "particles/particle_images.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "sudoku/board_images.h"
#include "sudoku/sudoku_rules.h"

namespace {

const int kEasy = 0;
const std::uint32_t kBackground = 0x1E2A44FFu;
const std::uint32_t kIdle = 0x3A4660FFu;
const std::uint32_t kUndoable = 0xE8C07AFFu;
const std::uint32_t kSolved = 0x58C06AFFu;

}  // namespace

void BoardTestScreen::load(ImageCache& cache) {
    boardImages().load(cache);
    // Registration comes before the loop, which fetches the particle images by index to load them.
    E2::registerParticleImages(cache);
    for (int i = 0; i < E2::kParticleImageCount; ++i) cache.load(E2::particleImage(i));
}

void BoardTestScreen::onPushed() { newBoard(); }

void BoardTestScreen::newBoard() {
    // The old board goes with its undo history; on the first push the pointer is null and delete
    // does nothing.
    delete board;
    board = new SudokuRules(kEasy);
    board->placeGrid();
    board->newPuzzle();
}

void BoardTestScreen::tick(std::uint32_t now, std::uint32_t dt) {
    if (board) board->update(now, dt);
}

void BoardTestScreen::draw(SDL_Surface* surface) {
    displayList().submit(makeCmd(Rect(0, 0, 1024, 768), kRect, kMatte, nullptr, kBackground, 255));
    std::uint32_t state = kIdle;
    // Solved is tested first, so a finished board shows green even while it still has moves to
    // undo.
    if (board && board->isSolved()) {
        state = kSolved;
    } else if (board && board->hasUndo()) {
        state = kUndoable;
    }
    displayList().submit(makeCmd(Rect(760, 334, 100, 100), kRect, kMatte, nullptr, state, 255));
    if (board) board->draw(surface);
}

// Needs a board: the cases below use it unchecked, and handleEvent returns early when there is
// none.
bool BoardTestScreen::handleScreenKey(int sym) {
    switch (sym) {
        case SDLK_ESCAPE:
            popScreen();
            return true;
        case SDLK_F2:
            newBoard();
            return true;
        case SDLK_u:
            board->undo();
            return true;
        case SDLK_c:
            board->clear();
            return true;
        case SDLK_F5:
            board->fillCandidates();
            return true;
        case SDLK_F6:
            board->solveSingles();
            return true;
        default:
            return false;
    }
}

bool BoardTestScreen::handleEvent(const SDL_Event* event) {
    // Only SDL_QUIT returns false; a null event, an unused key or a click elsewhere all return
    // true.
    if (!event) return true;
    if (event->type == SDL_QUIT) return false;
    if (!board) return true;
    if (event->type == SDL_KEYDOWN) {
        if (!board->handleKey(event)) handleScreenKey(event->key.keysym.sym);
    } else if (event->type == SDL_MOUSEBUTTONDOWN) {
        if (event->button.button == SDL_BUTTON_LEFT) {
            board->selectCell(event->button.x, event->button.y);
        } else if (event->button.button == SDL_BUTTON_RIGHT || event->button.button == SDL_BUTTON_MIDDLE) {
            board->selectCellForPencil(event->button.x, event->button.y);
        }
    }
    return true;
}

BoardTestScreen& boardTestScreen() {
    static BoardTestScreen* screen = new BoardTestScreen();  // lives until exit
    return *screen;
}
