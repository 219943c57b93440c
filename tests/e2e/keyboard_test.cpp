// Keys sent with xdotool to a real window under Xvfb reach the console's key-down table: left and
// right modifiers apart, and every release clearing exactly what its press set.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "tests/e2e/program_under_test.h"
#include "tests/e2e/x_session.h"
#include "tests/support/temp_folder.h"

namespace {

// One key pressed or released ("keydown", "Shift_L"), and the change of the key-down table that it
// makes ("down 100304"); nullptr when it makes none.
struct Step {
    const char* action;
    const char* keySymbol;
    const char* change;
};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string missing = e2e::missingTools();
        if (!missing.empty()) GTEST_SKIP() << "missing: " << missing;
        session_ = std::make_unique<e2e::XSession>();
        probe_ = std::make_unique<e2e::Process>(session_->display(), e2e::keyProbeProgram(), folder_.path(), folder_ / "output.txt");
        ASSERT_EQ(nextLine(), "ready") << probe_->errors();
        session_->focus(session_->findWindow("^Treloom key probe$"));
    }

    // The probe's next line of output once it comes; empty if it does not.
    std::string nextLine() {
        std::string next;
        e2e::eventually([&] {
            std::istringstream lines(probe_->output());
            std::string line;
            for (std::size_t seen = 0; std::getline(lines, line); ++seen) {
                if (seen == linesRead_) next = line;
            }
            return !next.empty();
        });
        if (!next.empty()) ++linesRead_;
        return next;
    }

    // Sends the step's key with xdotool; the change that the probe reports, or "" for a step that
    // makes none (a wrong change then shows as the next step's line).
    std::string take(const Step& step) {
        session_->run(std::string("xdotool ") + step.action + " " + std::to_string(session_->keyCode(step.keySymbol)));
        return step.change != nullptr ? nextLine() : "";
    }

    void takeAll(const Step* steps, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(take(steps[i]), steps[i].change != nullptr ? steps[i].change : "") << steps[i].action << " " << steps[i].keySymbol;
        }
    }

    testing_support::TempFolder folder_;
    std::unique_ptr<e2e::XSession> session_;
    std::unique_ptr<e2e::Process> probe_;
    std::size_t linesRead_ = 0;
};

TEST_F(KeyboardTest, ModifiersAreDownAndUpByTheirSide) {
    const Step steps[] = {
        {"keydown", "Shift_L", "down 100304"},   {"keyup", "Shift_L", "up 100304"},
        {"keydown", "Shift_R", "down 100303"},   {"keyup", "Shift_R", "up 100303"},
        {"keydown", "Control_L", "down 100306"}, {"keyup", "Control_L", "up 100306"},
        {"keydown", "Control_R", "down 100305"}, {"keyup", "Control_R", "up 100305"},
        {"keydown", "Alt_L", "down 100308"},     {"keyup", "Alt_L", "up 100308"},
        {"keydown", "Alt_R", "down 100307"},     {"keyup", "Alt_R", "up 100307"},
    };
    takeAll(steps, std::size(steps));
}

// The character that a key gives depends on the modifiers held when it is pressed; its release
// clears that same key, whatever is held by then. Extended keys are numbered by scan code.
TEST_F(KeyboardTest, ReleaseClearsWhatThePressSet) {
    const Step steps[] = {
        {"keydown", "Shift_L", "down 100304"},   {"keydown", "a", "down 65"},  {"keyup", "Shift_L", "up 100304"},
        {"keyup", "a", "up 65"},                 {"keydown", "Control_R", "down 100305"},
        {"keydown", "q", "down 113"},            {"keyup", "Control_R", "up 100305"},
        {"keyup", "q", "up 113"},                {"keydown", "a", "down 97"},  {"keydown", "Shift_R", "down 100303"},
        {"keyup", "a", "up 97"},                 {"keyup", "Shift_R", "up 100303"},
        {"keydown", "Return", "down 13"},        {"keyup", "Return", "up 13"},
        {"keydown", "F1", "down 15104"},         {"keyup", "F1", "up 15104"},
        {"keydown", "Up", "down 18432"},         {"keyup", "Up", "up 18432"},
        {"keydown", "Insert", "down 20992"},     {"keyup", "Insert", "up 20992"},
    };
    takeAll(steps, std::size(steps));
}

// Enter and the keypad's Enter are one key number: it stays down while either is held.
TEST_F(KeyboardTest, KeyNumberOfTwoKeysStaysDownUntilBothAreReleased) {
    const Step steps[] = {
        {"keydown", "Return", "down 13"}, {"keydown", "KP_Enter", nullptr}, {"keyup", "Return", nullptr},
        {"keydown", "F1", "down 15104"},  {"keyup", "F1", "up 15104"},      {"keyup", "KP_Enter", "up 13"},
    };
    takeAll(steps, std::size(steps));
}

}  // namespace
