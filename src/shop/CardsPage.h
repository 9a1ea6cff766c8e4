#pragma once
// The hub's Cards page: the card collection as an album of sheets of twelve, the counter "n of m"
// above and the sheet arrows below. A collected card shows its slime; one still to collect shows
// its back and what to play. The first time the page comes into view, and on every turn of a
// sheet, the cards flip in one after another. A tap plays the card's slime in classic mode (a
// card still face down plays its mystery slime, which collects it).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shop/CardCollection.h"

class Text;

class CardsPage : public Component {
  public:
    static constexpr int kPerSheet = 12;

    std::vector<CardCollection::Card> cards;
    int sheet = 0;
    Ref<GameObject> Grid;  // the current sheet's cards
    Ref<Text> SheetText;   // "1 / 3"

    // Builds the page's contents into `panel` (the page's ribbon panel).
    static CardsPage* Fill(Transform* panel);
    // Plays the slime of `card` in classic mode through the live hub.
    static void Play(const CardCollection::Card& card);

    int SheetCount() const;
    // Shows sheet `n` (wrapping round), its cards flipping in.
    void ShowSheet(int n);
    void NextSheet() { ShowSheet(sheet + 1); }
    void PreviousSheet() { ShowSheet(sheet - 1); }

    void LateUpdate() override;

  private:
    Coroutine TurnOver(std::vector<Ref<GameObject>> shown);
    bool shown_ = false;
};
