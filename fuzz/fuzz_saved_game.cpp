// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a player's game file: the reader accepts only what the writer
// makes (writing an accepted game of the newest version gives back the very
// same bytes; one of an older version is the same game when read again), an
// accepted game passes every check, goes onto a board and comes off it
// unchanged, and all its moves to redo and then its whole history leave it
// within the values a game can hold, with its pictures following along.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "boardview/board_images.h"
#include "boardview/board_view.h"
#include "fuzz_support.h"
#include "render/image_cache.h"
#include "sudoku/saved_game.h"
#include "sudoku/saved_game_file.h"
#include "sudoku/sudoku_rules.h"

namespace {

std::string written(const SavedGame& game) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    FUZZ_CHECK(out != nullptr);
    writeSavedGame(out, game);
    std::fclose(out);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

SavedGame readBack(const std::string& bytes) {
    std::FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    FUZZ_CHECK(in != nullptr);
    SavedGame game;
    FUZZ_CHECK(readSavedGame(in, game) == GameFileStatus::Ok);
    std::fclose(in);
    return game;
}

void checkPlayable(const SudokuRules& board) {
    const GameProblem problem = checkSavedGame(board.capture());
    FUZZ_CHECK(problem == GameProblem::None || problem == GameProblem::Solved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    // Picture records only: the board's sprites need them, nothing is drawn.
    boardImages().lookUp(imageCache());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
    if (!in) return 0;  // fmemopen refuses an empty buffer
    SavedGame game;
    const GameFileStatus status = readSavedGame(in, game);
    std::fclose(in);
    if (status != GameFileStatus::Ok) return 0;
    FUZZ_CHECK(checkSavedGame(game) == GameProblem::None);
    const std::string bytes = written(game);
    FUZZ_CHECK(readBack(bytes) == game);
    if (static_cast<std::uint8_t>(input[4]) == kSavedGameVersion) {
        // Written back as read, but for marks stored out of their rising
        // order, which the reader sorts: the same length, and stable.
        FUZZ_CHECK(bytes.size() == input.size());
        FUZZ_CHECK(written(readBack(bytes)) == bytes);
    }

    SudokuRules board(game.difficulty);
    board.play(std::make_shared<SavedGame>(game));
    FUZZ_CHECK(board.game() == game);
    BoardView view;
    view.follow(board);
    while (board.hasRedo()) board.redo(), view.follow(board);
    checkPlayable(board);
    while (board.hasUndo()) board.undo(), view.follow(board);
    checkPlayable(board);
    return 0;
}
