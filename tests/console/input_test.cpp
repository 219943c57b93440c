// The key-down table, the key-event queue, the typed-key buffer and the mouse queue.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless/headless.h"

namespace {

// The fixture resets the headless console before each test, so every test starts with empty key,
// typed-key and mouse queues and with no key held down.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { con::headless::reset(); }
};

// A press queues the key's positive code and a release queues the negative, while keyDown reads -1
// only while the key is held. Events come out in the order they happened, and an empty queue reads
// as 0.
TEST_F(InputTest, PressAndReleaseQueueSignedEventsAndTheDownState) {
    con::headless::pressKey(con::key::leftShift);
    con::headless::pressKey(81);
    EXPECT_EQ(con::keyDown(con::key::leftShift), -1);
    EXPECT_EQ(con::keyDown(con::key::rightShift), 0);
    con::headless::releaseKey(con::key::leftShift);
    EXPECT_EQ(con::keyDown(con::key::leftShift), 0);
    EXPECT_EQ(con::nextKeyEvent(), con::key::leftShift);
    EXPECT_EQ(con::nextKeyEvent(), 81);
    EXPECT_EQ(con::nextKeyEvent(), -con::key::leftShift);
    EXPECT_EQ(con::nextKeyEvent(), 0);
}

// A printable key types its character. The up arrow types two bytes, a zero and then its scan code
// ('H' here). Left Ctrl types nothing, so the third read finds the buffer empty.
TEST_F(InputTest, TypedKeysAreCharactersOrZeroAndScanCode) {
    con::headless::pressKey('a');
    con::headless::pressKey(con::key::up);
    con::headless::pressKey(con::key::leftCtrl);
    EXPECT_EQ(con::typedKey(), "a");
    EXPECT_EQ(con::typedKey(), std::string("\0H", 2));
    EXPECT_EQ(con::typedKey(), "");
}

// Clearing the buffers drops the queued event and the typed 'x', but no release came for 'x', so
// it still reads as held.
TEST_F(InputTest, ClearingTheBuffersKeepsTheDownState) {
    con::headless::pressKey('x');
    con::clearKeyBuffers();
    EXPECT_EQ(con::nextKeyEvent(), 0);
    EXPECT_EQ(con::typedKey(), "");
    EXPECT_EQ(con::keyDown('x'), -1);
}

// Each headless mouse call queues one message, and nextMouseMessage makes the next one current.
// Traced: the move gives (10, 5) with button 2 up, the press gives -1, and the release gives 0
// again.
TEST_F(InputTest, MouseMessagesCarryButtonsAndPointerCell) {
    con::headless::mouseMove(10, 5);
    con::headless::mousePress(2);
    con::headless::mouseRelease(2);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseColumn(), 10);
    EXPECT_EQ(con::mouseRow(), 5);
    EXPECT_EQ(con::mouseButton(2), 0);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseButton(2), -1);
    EXPECT_EQ(con::mouseButton(1), 0);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseButton(2), 0);
    EXPECT_FALSE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseColumn(), 10);  // the last message stays current
}

// One notch queues two messages: the first carries -1, and the one after it reads 0.
TEST_F(InputTest, EachWheelNotchIsFollowedByAMessageWithoutIt) {
    con::headless::mouseWheelNotch(-1);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseWheel(), -1);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseWheel(), 0);
    EXPECT_FALSE(con::nextMouseMessage());
}

// The position comes back exactly as given, here (184, 39), and no screen was made by newScreen in
// this test.
TEST_F(InputTest, MovingThePointerQueuesAMessage) {
    con::movePointer(184, 39);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(con::mouseColumn(), 184);
    EXPECT_EQ(con::mouseRow(), 39);
}

}  // namespace
