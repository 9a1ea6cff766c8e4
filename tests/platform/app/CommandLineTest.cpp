// The game program's options that the application loop reads.

#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

// Checks how an argument list becomes run options, and that a bad size is reported through the
// error text.
TEST(CommandLineTest, HeadlessRunWithSizeFramesAndScreenshot) {
    CommandLine c =
        CommandLine::Parse({"--headless", "--size", "300x500", "--frames", "12", "--screenshot", "a.png"});
    EXPECT_TRUE(c.error.empty()) << c.error;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.width, 300);
    EXPECT_EQ(c.height, 500);
    EXPECT_EQ(c.frames, 12);
    EXPECT_EQ(c.screenshot, "a.png");
    // An empty list shows the defaults.
    CommandLine d = CommandLine::Parse({});
    EXPECT_EQ(d.width, 750);
    EXPECT_EQ(d.height, 1334);
}

TEST(CommandLineTest, BadSizesAreErrors) {
    // Most entries are malformed; 8x8 and 9000x100 are well formed but have a side out of range.
    for (const char* size :
         {"300", "x500", "300x", "300x500x2", "-300x500", "300X500", "8x8", "9000x100", "ax b", ""}) {
        CommandLine c = CommandLine::Parse({"--size", size});
        EXPECT_FALSE(c.error.empty()) << size;
    }
    // Here the option is last and has no value at all.
    EXPECT_FALSE(CommandLine::Parse({"--size"}).error.empty());
}
