/*
 * Builds the house network's full-screen cards and runs each one from its showing to its closing.
 * Show makes a canvas, adds the card component to it, fills in the panel for the format and
 * records the card as the open one. Update then counts the time shown and switches on the close or
 * collect button. Both buttons lead to Finish, which takes the card down before it reports the
 * outcome.
 */
#include "ads/HouseAdCard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace {

const HouseAdCard::Promotion kPromotions[] = {
    {"ModePainter", "Slime Painter", "Swirl rainbow colours into your slime and save the picture!"},
    {"ModeQuest", "Slime Quest", "Twenty slime challenges are waiting. How far can you go?"},
    {"ModeGuess", "Guess the Colour", "Rub the slime and guess its colour to win coins!"},
    {"ModePhoto", "Photo Slime", "Turn any photo into a soft, squishy slime."},
    {"ModeCreate", "Make a Slime", "Glue, water, a dash of colour: make a slime of your very own!"},
};

// Holds the open card that Show records, Open() returns and Finish clears.
Ref<HouseAdCard>& OpenCard() {
    static Ref<HouseAdCard> open;
    return open;
}

GameObject* CardCanvas() {
    Canvas* canvas = UIFactory::CreateCanvas("HouseAdCanvas", HouseAdCard::kSortingOrder);
    GameObject* root = canvas->gameObject;
    // The veil catches every tap while the card is up.
    Group(root->transform, "HouseAdDim", {}, {750, 1334}, true)->AddComponent<Image>()->color = kDim;
    DontDestroyOnLoad(root);
    return root;
}

void PromotionCard(HouseAdCard* card, Transform* canvas, const HouseAdCard::Promotion& promo) {
    Transform* panel = RibbonPanel(canvas, "HouseAdPanel", promo.heading, {0, -10}, {640, 860});
    GrowIn(panel->gameObject, "In", 0.7f, 0.45f);
    Label(panel, "HouseAdTag", "From the Gloop kitchen", {0, 290}, {520, 50}, 28, kLavender);
    Squish(Picture(panel, "HouseAdPicture", promo.sprite, {0, 80}, {330, 330})->gameObject, {1.05f, 0.95f},
           0.8f);
    Paragraph(panel, "HouseAdBlurb", promo.blurb, {0, -170}, {520, 130}, 34);
    Label(panel, "HouseAdHint", "Find it in the hub!", {0, -300}, {520, 60}, 30, kPink);
    Button* close =
        IconButton(panel, "HouseAdClose", "ButtonClose", {262, 392}, 96, [card] { card->Close(); });
    GrowIn(close->gameObject, "In", 0.4f, 0.35f);  // it pops in when it shows, instead of blinking on
    card->closeButton = close->gameObject;
    // Stays off until Update has counted kCloseDelaySeconds.
    card->closeButton->SetActive(false);
}

void RewardedCard(HouseAdCard* card, Transform* canvas) {
    Transform* panel = RibbonPanel(canvas, "HouseAdPanel", "Bonus time!", {0, -10}, {640, 860});
    GrowIn(panel->gameObject, "In", 0.7f, 0.45f);
    Squish(Picture(panel, "HouseAdPicture", "ButtonVideo", {0, 110}, {260, 260})->gameObject, {1.06f, 0.94f},
           0.7f);
    card->status =
        Paragraph(panel, "HouseAdStatus", "Stay to the end for your reward!", {0, -110}, {520, 100}, 34);
    Bar bar = MakeBar(panel, {.name = "HouseAdTimeFrame",
                              .fillName = "HouseAdTime",
                              .position = {0, -210},
                              .size = {480, 64},
                              .fillSize = {448, 38},
                              .fill = 0.f});
    card->timeBar = bar.fill;
    Button* collect = LabelButton(panel, "HouseAdCollect", "Collect", {0, -320}, {360, 112}, "PillMint",
                                  [card] { card->Collect(); });
    card->collectButton = collect->gameObject;
    // Only EarnReward switches it on, so Collect cannot be tapped before the countdown ends.
    card->collectButton->SetActive(false);
    Button* close =
        IconButton(panel, "HouseAdClose", "ButtonClose", {262, 392}, 96, [card] { card->Close(); });
    card->closeButton = close->gameObject;
}

}  // namespace

const HouseAdCard::Promotion& HouseAdCard::PromotionNumber(int n) {
    int count = PromotionCount();
    // The second remainder brings negative numbers into range: with five promotions, 7 gives 2,
    // and -1 gives (-1 + 5) % 5 = 4.
    return kPromotions[((n % count) + count) % count];
}

int HouseAdCard::PromotionCount() {
    return static_cast<int>(std::size(kPromotions));
}

HouseAdCard* HouseAdCard::Open() {
    return OpenCard().get();
}

// Replaces the recorded open card without closing it, so callers must check Open() first, as
// HouseAdNetwork::Show does.
HouseAdCard* HouseAdCard::Show(AdFormat format, int promotion, AdEvents events) {
    GameObject* root = CardCanvas();
    auto* card = root->AddComponent<HouseAdCard>();
    card->format = format;
    card->events = std::move(events);
    if (format == AdFormat::Interstitial)
        PromotionCard(card, root->transform, PromotionNumber(promotion));
    else
        RewardedCard(card, root->transform);
    OpenCard() = card;
    return card;
}

void HouseAdCard::Update() {
    if (finished_) return;
    shownSeconds_ += Time::deltaTime;
    if (format == AdFormat::Interstitial) {
        if (shownSeconds_ >= kCloseDelaySeconds && !closeButton->activeSelf()) closeButton->SetActive(true);
        return;
    }
    // The bar fills with the time: 2 of 5 seconds gives 0.4, and the minimum holds it at full
    // afterwards.
    timeBar->fillAmount = std::min(1.f, shownSeconds_ / kRewardSeconds);
    // While waiting, the text shows the remaining seconds rounded up: at 3.2 shown, 1.8 remain and
    // it says 2, so it does not reach 0. Once the reward is earned neither branch runs, and the
    // text set by EarnReward stays.
    if (!earned_ && shownSeconds_ >= kRewardSeconds)
        EarnReward();
    else if (!earned_)
        status->text = "Reward in " +
                       std::to_string(static_cast<int>(std::ceil(kRewardSeconds - shownSeconds_))) +
                       " s. Stay to the end!";
}

// Update checks earned_ first, so this runs once per card. The reward is reported here, at the end
// of the countdown, without waiting for the player to collect or close.
void HouseAdCard::EarnReward() {
    earned_ = true;
    status->text = "Well done! Your reward is ready.";
    collectButton->SetActive(true);
    if (events.rewardEarned) events.rewardEarned();
}

void HouseAdCard::Close() {
    // Closing a rewarded card after the countdown counts as completed, just as collecting does.
    Finish(format == AdFormat::Interstitial || earned_ ? AdCompletion::Completed : AdCompletion::Skipped);
}

void HouseAdCard::Collect() {
    Finish(AdCompletion::Completed);
}

void HouseAdCard::Finish(AdCompletion how) {
    // Later taps or calls are ignored, so closed is reported at most once.
    if (finished_) return;
    finished_ = true;
    // Off at once, so the very next tap reaches the scene below; the objects go at the frame's end.
    gameObject->SetActive(false);
    Destroy(gameObject);
    if (OpenCard().get() == this) OpenCard() = nullptr;
    // Reported last, when Open() no longer returns this card, so a listener can bring up the next
    // one. The members can still be used because destruction waits for the frame's end.
    if (events.closed) events.closed(format, how);
}
