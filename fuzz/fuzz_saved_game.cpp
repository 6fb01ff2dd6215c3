// Any bytes as a player's game file: the reader accepts only what the writer
// makes (writing an accepted game gives back the very same bytes, or for a
// first-version file the same game in the new version), an accepted game
// passes every check, goes onto a board and comes off it unchanged, and all
// its steps to redo and then its whole undo history leave it within the
// values a game can hold.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "render/image_cache.h"
#include "sudoku/board_images.h"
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

// A first-version file of `undoCount` entries as the writer writes it now:
// the new version byte and the fields that version adds, all empty, after
// the undo entries.
std::string upgraded(const std::string& version1, std::size_t undoCount) {
    std::string bytes = version1;
    bytes[4] = static_cast<char>(kSavedGameVersion);
    // No redo, no hint, nothing ruled out, no entry joined.
    bytes += std::string(4 + 4 + 2 * SavedGame::kCells + undoCount, '\0');
    return bytes;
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
    FUZZ_CHECK(written(game) == (input[4] == kSavedGameFirstVersion ? upgraded(input, game.undo.size()) : input));

    SudokuRules board(game.difficulty);
    board.restore(game);
    SavedGame back = board.capture();
    // The clock and the hints are kept by the play screen, not the board.
    back.playTime = game.playTime;
    back.hintsUsed = game.hintsUsed;
    back.ruledOut = game.ruledOut;
    FUZZ_CHECK(back == game);
    while (board.hasRedo()) board.redo();
    checkPlayable(board);
    while (board.hasUndo()) board.undo();
    checkPlayable(board);
    return 0;
}
