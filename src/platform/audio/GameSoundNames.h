#pragma once
// Which built clip ("Sounds/<name>.wav") sits at each game sound number. The numbers are the ones
// the scenes play by index; numbers no scene uses still get a fitting clip, so a stray index
// plays something sensible instead of nothing. Clips are made by tools/soundgen.

#include <cstddef>

inline constexpr const char* kGameSoundNames[] = {
    "Click",             // 0
    "Win",               // 1  amazing
    "Yay",               // 2  the slime-making end panel opens
    "Click",             // 3  button click
    "Yay",               // 4  that's great
    "Pop",               // 5  a badge pops in
    "Task1",             // 6  task sound
    "Win",               // 7  cheering
    "Pop",               // 8
    "Ting",              // 9
    "Coin",              // 10
    "Task3",             // 11
    "Task4",             // 12
    "Task5",             // 13
    "Task6",             // 14
    "Right",             // 15
    "Wrong",             // 16
    "Whoosh",            // 17
    "Start",             // 18
    "Sparkle",           // 19
    "Error",             // 20
    "Win",               // 21 quest level won
    "Ting",              // 22 ting: steps done, lists shown, right choices
    "Error",             // 23 level-end error
    "Pop",               // 24
    "Click",             // 25
    "Ting",              // 26
    "Yay",               // 27
    "Task1",             // 28 task sound
    "Task3",             // 29
    "Task4",             // 30
    "Task5",             // 31
    "Task2",             // 32 task sound
    "Right",             // 33 right guess
    "Coin",              // 34 coins paid
    "Wrong",             // 35 wrong guess
    "Pop",               // 36 an item tapped
    "SquishWater",       // 37 slime touch sound: water
    "Squish",            // 38
    "Start",             // 39 a mode is started from the hub
    "Whoosh",            // 40 scene transition
    "Squish",            // 41 slime touch sound: slime
    "SquishActivator",   // 42 slime touch sound: activator
    "SquishLotion",      // 43 slime touch sound: lotion
    "SquishStir",        // 44 slime touch sound: stirring
    "SquishColor",       // 45 slime touch sound: colour
    "Shutter",           // 46 a picture is captured
    "SquishDecoration",  // 47 slime touch sound: decoration
};

inline constexpr std::size_t kGameSoundCount = sizeof(kGameSoundNames) / sizeof(kGameSoundNames[0]);
static_assert(kGameSoundCount >= 48, "every game sound number in use needs a clip");
