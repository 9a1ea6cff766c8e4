// Guess the colour from the hub: one right guess (coins and confetti), Yay to a new question, one
// wrong guess, home.

#include "dev/Autopilot.h"
#include "modes/GuessSlime.h"
#include "platform/ui/Image.h"

namespace {

bool LeftIsTheSecret() {
    GuessSlime* guess = GuessSlime::instance.get();
    return guess && guess->LeftColorObj->GetComponent<Image>()->color == guess->AlreadySelectedColor;
}

Coroutine Question(Autopilot& pilot, bool right, const char* name) {
    co_await pilot.PastAdBreak(0.8f);
    co_await pilot.Shot(std::string("guess-") + name + "-question");
    co_await pilot.Tap(LeftIsTheSecret() == right ? "LeftColorButton" : "RightColorButton");
    co_await WaitForSeconds(0.6f);
    co_await pilot.Squish(1.6f);
    co_await pilot.Shot(std::string("guess-") + name + "-stirring");
    float stirred = 0;
    while (pilot.ok() && GuessSlime::instance && GuessSlime::instance->Judgements() == 0 && stirred < 20.f) {
        co_await pilot.Squish(1.f);
        stirred += 1.f;
    }
    if (!GuessSlime::instance || GuessSlime::instance->Judgements() != 1)
        pilot.Fail("the guess was never judged");
    co_await WaitForSeconds(2.2f);  // the confetti comes 1.7 s after a right guess
    co_await pilot.Shot(std::string("guess-") + name);
}

}  // namespace

Coroutine GuessRoad(Autopilot& pilot) {
    co_await pilot.TapInto("FunGuessCard", "GuessSlime", 0.f);
    co_await Question(pilot, true, "right");
    co_await pilot.TapThenShot("YayButton", 2.f, "guess-next");
    co_await WaitForSeconds(9.f);
    co_await Question(pilot, false, "wrong");
    co_await pilot.TapInto("HomeButton", "ModeSelection");
}
