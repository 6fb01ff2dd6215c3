// SPDX-License-Identifier: GPL-3.0-or-later
// A screen that writes down every operation the stack and the loop call on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tde.h"
#include "input_test_support.h"

// Turns the calls made on a screen into lines such as "a:tick16" in a log that the caller owns.
// Screens given the same log write into one sequence, so a test can compare the order of calls
// across them. The log is held by plain pointer and must outlive the screen.
struct RecordingScreen : TDE {
    explicit RecordingScreen(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void tick(std::uint32_t, std::uint32_t dt) override { note("tick" + std::to_string(dt)); }
    void draw() override { note("draw"); }
    // Answers from `rest` without leaving a line in the log.
    std::uint32_t restTime() const override { return rest; }
    // The line is written before onEvent runs, so whatever the callback causes is logged after the
    // event. It reports the event as handled in every case.
    bool handleEvent(const InputEvent& e) override {
        lastEvent = e;
        note(std::string("event:") + inputtest::kindName(e.kind));
        if (onEvent) onEvent(e);
        return true;
    }
    void onPushed() override { note("pushed"); }
    void onPopped() override { note("popped"); }
    void activated(AppState*) override { note("activated"); }
    void deactivated(AppState*) override { note("deactivated"); }
    void focusGained(AppState*) override { note("focusGained"); }
    void focusLost(AppState*) override { note("focusLost"); }
    void note(const std::string& what) { log->push_back(name + ":" + what); }

    std::string name;
    std::vector<std::string>* log;
    InputEvent lastEvent{};
    std::function<void(const InputEvent&)> onEvent;
    std::uint32_t rest = 0;  // what restTime reports
};
