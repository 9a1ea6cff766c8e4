#pragma once
// The game sounds: the number every scene plays a sound by (SoundController::Play), and the built
// clip ("Sounds/<name>.wav", made by tools/soundgen) at each number. Numbers no scene uses still get
// a fitting clip, so a stray number plays something sensible instead of nothing.

#include <cstddef>

namespace GameSound {

enum Id : int {
    Amazing = 1,
    MakingDone = 2,  // the slime-making end panel opens
    Click = 3,       // a button
    ThatsGreat = 4,
    BadgePop = 5,
    Task = 6,
    Cheering = 7,
    QuestWon = 21,
    Ting = 22,  // steps done, lists shown, right choices
    LevelEndError = 23,
    TaskA = 28,  // the task sounds played at random
    TaskB = 32,
    RightGuess = 33,
    CoinsPaid = 34,
    WrongGuess = 35,
    ItemTap = 36,      // a colour, kind or decoration item
    SquishWater = 37,  // the slime's touch sounds, one per making step
    ModeStart = 39,    // a mode is started from the hub
    Transition = 40,   // a scene leaves through the loading screen
    SquishSlime = 41,
    SquishActivator = 42,
    SquishLotion = 43,
    SquishStir = 44,
    SquishColor = 45,
    Shutter = 46,  // a picture is captured
    SquishDecoration = 47,
    Purchase = 48,        // a shop item is bought: the chime
    NotEnoughCoins = 49,  // a shop item the balance cannot pay for
    CardFlip = 50,        // the collection's cards flip in
};

}  // namespace GameSound

inline constexpr const char* kGameSoundNames[] = {
    "Click",             // 0
    "Win",               // 1  Amazing
    "Yay",               // 2  MakingDone
    "Click",             // 3  Click
    "Yay",               // 4  ThatsGreat
    "Pop",               // 5  BadgePop
    "Task1",             // 6  Task
    "Win",               // 7  Cheering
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
    "Win",               // 21 QuestWon
    "Ting",              // 22 Ting
    "Error",             // 23 LevelEndError
    "Pop",               // 24
    "Click",             // 25
    "Ting",              // 26
    "Yay",               // 27
    "Task1",             // 28 TaskA
    "Task3",             // 29
    "Task4",             // 30
    "Task5",             // 31
    "Task2",             // 32 TaskB
    "Right",             // 33 RightGuess
    "Coin",              // 34 CoinsPaid
    "Wrong",             // 35 WrongGuess
    "Pop",               // 36 ItemTap
    "SquishWater",       // 37 SquishWater
    "Squish",            // 38
    "Start",             // 39 ModeStart
    "Whoosh",            // 40 Transition
    "Squish",            // 41 SquishSlime
    "SquishActivator",   // 42 SquishActivator
    "SquishLotion",      // 43 SquishLotion
    "SquishStir",        // 44 SquishStir
    "SquishColor",       // 45 SquishColor
    "Shutter",           // 46 Shutter
    "SquishDecoration",  // 47 SquishDecoration
    "Sparkle",           // 48 Purchase
    "Error",             // 49 NotEnoughCoins
    "Whoosh",            // 50 CardFlip
};

inline constexpr std::size_t kGameSoundCount = sizeof(kGameSoundNames) / sizeof(kGameSoundNames[0]);
static_assert(kGameSoundCount > GameSound::CardFlip, "every game sound number in use needs a clip");
