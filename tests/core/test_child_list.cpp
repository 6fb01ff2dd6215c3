// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/child_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes its name and the call into a shared log; takes events when `takes`.
class LoggingChild : public TDE {
public:
    LoggingChild(std::string& log, char name, bool takes = false) : log(log), name(name), takes(takes) {}
    void tick(std::uint32_t, std::uint32_t) override { log += std::string("t") + name; }
    void draw() override { log += std::string("d") + name; }
    bool handleEvent(const InputEvent&) override {
        log += std::string("e") + name;
        return takes;
    }
    // A reference, so that all children write into one string and the order of calls between them
    // shows.
    std::string& log;
    char name;
    bool takes;
};

class ChildListTest : public ::testing::Test {
protected:
    // Declared before the children, which bind to it as they are constructed.
    std::string log;
    LoggingChild a{log, 'a'};
    LoggingChild b{log, 'b', true};
    LoggingChild c{log, 'c'};
    ChildList list{&a, &b};
    InputEvent event{};

    // Added last, c lies on top: it is drawn after a and b and is the first that handleEvent asks.
    void SetUp() override { list.add(&c); }
};

TEST_F(ChildListTest, TicksAndDrawsInDrawingOrder) {
    list.tick(0, 16);
    list.draw();
    EXPECT_EQ("tatbtcdadbdc", log);
}

TEST_F(ChildListTest, EventsGoFromTheTopDownToTheFirstTaker) {
    EXPECT_TRUE(list.handleEvent(event));
    // c is asked and declines, b takes the event, and a below it never hears of it.
    EXPECT_EQ("eceb", log);
}

TEST_F(ChildListTest, InTurnEventsGoFromTheFirstChildToTheFirstTaker) {
    EXPECT_TRUE(list.offerInTurn(event));
    EXPECT_EQ("eaeb", log);
}

TEST_F(ChildListTest, AnEventNobodyTakesReachesEveryChildAndIsNotTaken) {
    b.takes = false;
    EXPECT_FALSE(list.handleEvent(event));
    EXPECT_FALSE(list.offerInTurn(event));
    // The log runs on over both calls: "ecebea" from the top down, then "eaebec" in turn.
    EXPECT_EQ("ecebeaeaebec", log);
    EXPECT_FALSE(ChildList().handleEvent(event));
}

}  // namespace
