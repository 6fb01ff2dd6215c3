// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the usual --help and --version, --puzzle in both
// spellings, and anything else refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Takes the vector by value so that the program name can go in front, where argv[0] stands.
// `{"--help"}` thus reaches the parser as two arguments, and no arguments as one. No null pointer
// follows the last entry, so the count alone marks the end.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora-sudoku");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OptionsAreReadAndAnythingElseFails) {
    struct Case {
        std::vector<const char*> args;
        CommandLine::Action action;
        const char* puzzle;
    } const cases[] = {
        {{}, CommandLine::Play, ""},
        {{"--help"}, CommandLine::Help, ""},
        {{"-h"}, CommandLine::Help, ""},
        {{"--version"}, CommandLine::Version, ""},
        {{"--puzzle", "p.txt"}, CommandLine::Play, "p.txt"},
        {{"--puzzle=p.txt"}, CommandLine::Play, "p.txt"},
        {{"--puzzle", "a", "--help"}, CommandLine::Help, ""},
        {{"--puzzle"}, CommandLine::Fail, ""},
        {{"--puzzle="}, CommandLine::Fail, ""},
        {{"--fullscreen"}, CommandLine::Fail, ""},
        {{"p.txt"}, CommandLine::Fail, ""},
        {{"-v"}, CommandLine::Fail, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.action, c.action) << shown;
        // The puzzle is compared for Play rows only. In the Help, Version and Fail rows the empty
        // string just fills the column, as with `--puzzle a --help`, where Help wins.
        if (c.action == CommandLine::Play) {
            EXPECT_EQ(line.puzzle, c.puzzle) << shown;
        }
        // Checks both directions: a failure must bring a message, and a successful parse must
        // leave none behind.
        EXPECT_EQ(line.error.empty(), c.action != CommandLine::Fail) << shown;
    }
    EXPECT_NE(parse({"--bogus"}).error.find("--bogus"), std::string::npos);
    // An escape sequence in an argument is shown, not obeyed by the terminal.
    EXPECT_EQ(parse({"--\x1b[2J\x1b]0;x\x07"}).error, "unknown option '--\\x1b[2J\\x1b]0;x\\x07'");
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionIsOneLine) {
    const std::string usage = usageText();
    for (const char* option : {"--puzzle", "--help", "--version", "Usage: velmora-sudoku"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(versionText(), std::string("velmora-sudoku ") + gameVersion() + "\n");
    // With an empty version the comparison above would still hold, since both sides are built from
    // the same call.
    EXPECT_STRNE(gameVersion(), "");
}

}  // namespace
