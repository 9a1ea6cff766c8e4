/*
 * Fills the pager in two steps with a frame between them. The first step copies the page and dot
 * templates and records the pages in the hub's MyBanners; the second finds them there by index and
 * puts the contents in. The pager is initialised between the two, once the pages have been laid
 * out. ModeSelection::instance must therefore be set before this component starts.
 */
#include "menus/Slider.h"

#include "menus/HorizontalScrollSnap.h"
#include "menus/ModeSelection.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

const std::vector<std::string>& Slider::PageNames() {
    static const std::vector<std::string> names = {"Fun",     "MySlimes", "CardCollection", "Pip-Pip'sQuest",
                                                   "Gallery", "Shop"};
    return names;
}

void Slider::Start() {
    StartCoroutine(Build());
}

Coroutine Slider::Build() {
    MakePages();
    // One frame for the old pages to go and the layout to place the new ones.
    co_await NextFrame();
    HorizontalScrollSnap->Initialize(Random);
    HorizontalScrollSnap->ScrollRect->movementType =
        Elastic ? ScrollRect::MovementType::Elastic : ScrollRect::MovementType::Clamped;
    FillPages();
}

void Slider::MakePages() {
    for (Transform* child : BannerGrid->transform->children()) Destroy(child->gameObject);
    for (Transform* child : PaginationGrid->transform->children()) Destroy(child->gameObject);
    ToggleGroup* dots = PaginationGrid->GetComponent<ToggleGroup>();
    for (const Banner& banner : Banners) {
        GameObject* page = Instantiate(BannerPrefab.get(), BannerGrid->transform);
        page->SetActive(true);
        // FillPages looks pages up by their place in this list, so they must be added in banner
        // order.
        ModeSelection::instance->MyBanners.push_back(page);
        if (auto* button = page->GetComponent<Button>()) button->onClick.RemoveAllListeners();
        if (auto* image = page->GetComponent<Image>()) {
            image->sprite = banner.Sprite;
            // The page keeps its sprite but does not draw it, leaving the category content as the
            // visible part.
            image->SetEnabled(false);
        }
        // A lone page has nothing to turn to, so it gets no dot.
        if (Banners.size() > 1) {
            GameObject* dot = Instantiate(PagePrefab.get(), PaginationGrid->transform);
            dot->SetActive(true);
            if (auto* toggle = dot->GetComponent<Toggle>()) toggle->SetGroup(dots);
        }
    }
}

void Slider::FillPages() {
    const auto& banners = ModeSelection::instance->MyBanners;
    const auto& names = PageNames();
    // The names set the length of the loop, not the banners: with four pages, 0 to 3 are filled,
    // then k = 4 logs the warning and ends it.
    for (size_t k = 0; k < names.size(); ++k) {
        // A scene with fewer pages or contents stops at the first missing one.
        if (k >= banners.size() || k >= CreateMyBanner.size() || !banners[k]) {
            Log::Warn("hub pager: page ", k, " has no page or no content");
            return;
        }
        GameObject* page = banners[k].get();
        page->name = names[k];
        GameObject* content = Instantiate(CreateMyBanner[k], page->transform);
        content->transform->localPosition = {0, 0, 0};
        // Flat pages keep a depth scale of 1: a zero would leave nothing to hit-test against.
        content->transform->localScale = {1, 1, 1};
    }
}
