// A plain screen that shows a board of the Easy library on the real grid and
// digit pictures and plays it with the mouse and the board's keys, until the
// play screen exists. Extra keys: F2 new puzzle, U undo, C clear, F5 fill
// candidates, F6 solve singles, Escape quits. The square at the right turns
// amber while there is something to undo and green once the board is solved.
#pragma once

#include "app/tde.h"

class SudokuRules;

class BoardTestScreen : public TDE {
public:
    // Loads the board pictures and the particle pictures the flashes use.
    void load(ImageCache& cache) override;
    // Deals a new board.
    void onPushed() override;
    void tick(std::uint32_t now, std::uint32_t dt) override;
    void draw(SDL_Surface* surface) override;
    bool handleEvent(const SDL_Event* event) override;

    const SudokuRules* currentBoard() const { return board; }

private:
    void newBoard();
    bool handleScreenKey(int sym);

    SudokuRules* board = nullptr;  // owned; replaced by every new puzzle
};

// The one board test screen, built on first use and kept until exit.
BoardTestScreen& boardTestScreen();
