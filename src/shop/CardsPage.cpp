/*
 * Lays the card collection out in sheets, flips the cards in one by one and starts play when one
 * is tapped. Fill builds the fixed parts and reads the card list once, but creates no cards.
 * LateUpdate waits until the page is near the middle of the screen and then calls ShowSheet, which
 * the arrows also use afterwards. ShowSheet replaces the grid's children with hidden cards and
 * leaves TurnOver to reveal them.
 */
#include "shop/CardsPage.h"

#include <cmath>
#include <string>

#include "classic/CreatedSlimeClassicPlay.h"
#include "menus/GameSound.h"
#include "menus/ModeSelection.h"
#include "menus/SoundController.h"
#include "platform/core/Screen.h"
#include "platform/render/Resources.h"
#include "platform/render/Sprite.h"
#include "scenekit/SceneKit.h"
#include "state/GameCatalogue.h"
#include "state/SlimeDataManager.h"

using namespace SceneKit;
using CardCollection::Card;
using CardCollection::Kind;

namespace {

// With the grid steps of 134 and 146 in CardSpot, this leaves gaps of 14 across and 10 down.
constexpr Vector2 kCard{120, 136};
constexpr float kFlipSeconds = 0.32f;
// On a full sheet the twelfth card starts about 11 * 0.045 = 0.5 seconds after the first, so the
// flips overlap.
constexpr float kFlipStagger = 0.045f;

// Where card `i` of a sheet's four-by-three grid sits.
Vector2 CardSpot(int i) {
    // The integer remainder gives the column and the quotient the row: card 0 sits at (-201, 150),
    // card 3 at (201, 150) and card 11 at (201, -142).
    return {-201.f + 134.f * static_cast<float>(i % 4), 150.f - 146.f * static_cast<float>(i / 4)};
}

std::string Caption(const Card& card) {
    switch (card.kind) {
        case Kind::Classic:
            return "Classic " + std::to_string(card.number);
        case Kind::Quest:
            return "Quest " + std::to_string(card.number);
        case Kind::Made:
            return "My slime";
    }
    return "";
}

void Front(Transform* face, const Card& card) {
    // A classic card shows its level's thumbnail: the full texture is a megabyte for 82 pixels.
    const std::string picture =
        card.kind == Kind::Classic ? GameCatalogue::ClassicThumb(card.number) : card.texture;
    // Built from back to front: the frame is laid over the slime, and the decoration over the
    // frame's upper right.
    TexturePicture(face, "Slime", Resources::LoadTexture(picture), {0, 16}, {82, 82})->color = card.tint;
    Picture(face, "Frame", "SlimeFrame", {0, 16}, {92, 92});
    if (!card.decoration.empty()) Picture(face, "Decoration", card.decoration, {34, 44}, {40, 40});
    Label(face, "Caption", Caption(card), {0, -40}, {112, 30}, 20);
}

// Only classic cards get here, since quest and made cards enter the list already collected.
void Back(Transform* face, const Card& card) {
    Plate(face, "Back", "PanelSmall", {}, kCard, kLavender);
    Picture(face, "Sparkle", "Sparkle", {-30, 40}, {34, 34});
    Label(face, "Mystery", "?", {0, 16}, {100, 84}, 68, Color::white());
    Label(face, "Caption", Caption(card), {0, -40}, {112, 30}, 20, Color::white());
}

// The card waits hidden; the flip plays as soon as the page shows it.
void FlipIn(GameObject* card) {
    // Zero width from the outset, so the card does not flash at full size before its flip begins.
    card->transform->localScale = {0, 1, 1};
    AddTween(card, {.id = "Flip",
                    .kind = TweenAnimationKind::Scale,
                    .from = Vector3{0, 1, 1},
                    .to = {1, 1, 1},
                    .seconds = kFlipSeconds,
                    .ease = EaseType::easeOutBack});
    card->SetActive(false);
}

}  // namespace

CardsPage* CardsPage::Fill(Transform* panel) {
    auto* page = panel->gameObject->AddComponent<CardsPage>();
    page->cards = CardCollection::Cards();
    Label(panel, "CardsCounter", CardCollection::Counter(page->cards), {0, 262}, {400, 48}, 40, kPink);
    page->Grid = Group(panel, "CardsSheet", {}, {560, 440});
    Ref<CardsPage> self = page;
    IconButton(panel, "CardsPrevious", "ButtonPrev", {-230, -262}, 88, [self] { self->PreviousSheet(); });
    IconButton(panel, "CardsNext", "ButtonNext", {230, -262}, 88, [self] { self->NextSheet(); });
    page->SheetText = Label(panel, "CardsSheetNumber", "", {0, -262}, {240, 48}, 32);
    return page;
}

int CardsPage::SheetCount() const {
    // Rounds up: 30 cards give 41 / 12 = 3 sheets, 36 still give 3 and 37 give 4. The minimum of 1
    // keeps an empty list from causing a division by zero in ShowSheet.
    return std::max(1, (static_cast<int>(cards.size()) + kPerSheet - 1) / kPerSheet);
}

void CardsPage::ShowSheet(int n) {
    const int count = SheetCount();
    // The remainder of a negative number is negative in C++, hence the added count: with 3 sheets,
    // -1 becomes 2 and 3 becomes 0.
    sheet = ((n % count) + count) % count;
    // Ends a reveal still running for the previous sheet before its cards are destroyed.
    StopAllCoroutines();
    // Loops over a copy of the child list, so destroying children cannot disturb the iteration.
    for (Transform* child : std::vector<Transform*>(Grid->transform->children())) Destroy(child->gameObject);
    std::vector<Ref<GameObject>> shown;
    const size_t first = static_cast<size_t>(sheet) * kPerSheet;
    for (size_t k = first; k < cards.size() && k < first + kPerSheet; ++k) {
        // A copy, which the click action captures by value, so the button does not depend on the
        // `cards` vector staying unchanged.
        const Card card = cards[k];
        Button* button =
            CardButton(Grid->transform, "Card" + card.id, "PanelSmall", CardSpot(static_cast<int>(k - first)),
                       kCard, [card] { CardsPage::Play(card); });
        if (card.collected)
            Front(button->transform, card);
        else
            Back(button->transform, card);
        FlipIn(button->gameObject);
        shown.emplace_back(button->gameObject);
    }
    SheetText->text = std::to_string(sheet + 1) + " / " + std::to_string(count);
    SoundController::Play(GameSound::CardFlip);
    StartCoroutine(TurnOver(std::move(shown)));
}

// The list is taken by value because the coroutine outlives the ShowSheet call that starts it; a
// reference would dangle after the first wait. Each card is checked before use, as it may be gone
// by its turn.
Coroutine CardsPage::TurnOver(std::vector<Ref<GameObject>> shown) {
    for (const Ref<GameObject>& card : shown) {
        if (card) card->SetActive(true);
        co_await WaitForSeconds(kFlipStagger);
    }
}

// The page is filled off screen with the rest of the pager; its cards flip in once it is in view.
void CardsPage::LateUpdate() {
    if (shown_) return;
    const float fromCentre = std::abs(transform->position().x - static_cast<float>(Screen::width) * 0.5f);
    // On a screen 750 wide the page's centre must come within 187.5 of the middle; a neighbouring
    // page a full width away stays unfilled.
    if (fromCentre > static_cast<float>(Screen::width) * 0.25f) return;
    shown_ = true;
    ShowSheet(sheet);
}

void CardsPage::Play(const Card& card) {
    ModeSelection* hub = ModeSelection::instance.get();
    if (!hub) return;
    switch (card.kind) {
        case Kind::Classic:
            hub->ClassicLevelsButtonClicked(card.number);
            break;
        case Kind::Quest:
            hub->QuestLevelsButtonClicked(card.number);
            break;
        case Kind::Made: {
            // The same hand-over as an item of the player's slimes list.
            CreatedSlimeClassicPlay& holder = *CreatedSlimeClassicPlay::instance;
            holder.CurrentSlimeTexture = Resources::LoadTexture(card.texture);
            auto decoration = card.decoration.empty() ? nullptr : Resources::LoadSprite(card.decoration);
            // Assigned for plain slimes too, so the decoration of a slime played earlier is not
            // carried over.
            holder.CurrentDecorationTexture = decoration ? decoration->texture : nullptr;
            holder.CurrentDecoration_PrefabName = card.decoration;
            // The flag and the holder are set before the hub is called, so that whatever the call
            // starts finds them ready.
            SlimeDataManager::SlimeCreated_ClassicPlay = true;
            hub->CreatedSlimeButtonClicked();
            break;
        }
    }
}
