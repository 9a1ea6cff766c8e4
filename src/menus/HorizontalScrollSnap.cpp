/*
 * Moves a scroll view one page at a time by keeping a target page in `_page` and steering the view
 * toward it. Slides, tapped tabs and finished drags set `_lerp`; Update then takes one glide step
 * per frame until PageSnap reports arrival. A drag sets `_drag`, which holds the glide back while
 * the finger is down. Page arithmetic is left to PageSnap, and the dots and hub tabs are refreshed
 * through UpdatePaginator.
 */
#include "menus/HorizontalScrollSnap.h"

#include "menus/ModeSelection.h"
#include "menus/PageSnap.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace {
constexpr int kTabCount = 6;
}

// The `::` is needed because the field ScrollRect hides the class of the same name. A missing
// scroll view or content counts as 0 pages, which makes Slide, SlideTo and ShowRandom return
// early.
int HorizontalScrollSnap::PageCount() const {
    ::ScrollRect* scroll = ScrollRect.get();
    RectTransform* content = scroll ? scroll->content.Get(scroll->gameObject) : nullptr;
    return content ? content->transform->childCount() : 0;
}

float HorizontalScrollSnap::PositionOfPage(int page) const {
    return PageSnap::PositionOf(page, PageCount());
}

int HorizontalScrollSnap::PageUnderView() const {
    return PageSnap::NearestPage(Position(), PageCount());
}

// Unlike PageCount, this does not check for a missing scroll view, so ScrollRect must be assigned
// before the pager runs.
float HorizontalScrollSnap::Position() const {
    return ScrollRect->horizontalNormalizedPosition();
}

void HorizontalScrollSnap::SetPosition(float position) {
    ScrollRect->SetHorizontalNormalizedPosition(position);
}

void HorizontalScrollSnap::Initialize(bool random) {
    SetPosition(0.f);
    // Emptied first so that a second Initialize does not list the dots twice. The list order is
    // the page order: entry 0 is the dot of page 0.
    _pageToggles.clear();
    if (Pagination)
        for (Toggle* t : Pagination->GetComponentsInChildren<Toggle>(true)) _pageToggles.push_back(t);
    // Picks the page before UpdatePaginator runs, so the dots and tabs light for the page finally
    // shown.
    if (random) ShowRandom();
    UpdatePaginator(_page);
    SetEnabled(true);
}

void HorizontalScrollSnap::Slide(int direction) {
    const int step = direction > 0 ? 1 : direction < 0 ? -1 : 0;
    if (step == 0) return;
    // With 6 pages, a forward step on page 5 stops here because 5 >= 5. `_lerp` is left untouched,
    // so a refused slide starts no glide.
    if ((step < 0 && _page <= 0) || (step > 0 && _page >= PageCount() - 1)) return;
    _page += step;
    _lerp = true;
}

void HorizontalScrollSnap::SlideTo(int page) {
    if (page < 0 || page >= PageCount()) return;
    // The dot is not lit here; Update lights dots as the pages pass under the view.
    _page = page;
    _lerp = true;
}

void HorizontalScrollSnap::ShowRandom() {
    const int n = PageCount();
    // With fewer than two pages there is no other page to draw, and the loop below could never
    // end.
    if (n <= 1) return;
    int page = _page;
    while (page == _page) page = Random::Range(0, n);
    _page = page;
    // Cancels a running glide, since the view is placed directly on the new page.
    _lerp = false;
    SetPosition(PositionOfPage(_page));
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEventData&) {
    _drag = true;
    // The swipe is timed from here, while its length is measured from the press position.
    _dragTime = Time::time;
}

void HorizontalScrollSnap::OnDrag(const PointerEventData&) {
    const int under = PageUnderView();
    if (under == _page) return;
    // Moving `_page` during the drag makes a closing swipe count from the page now under the view.
    _page = under;
    UpdatePaginator(_page);
}

void HorizontalScrollSnap::OnEndDrag(const PointerEventData& data) {
    const int direction = PageSnap::SwipeDirection(data.pressPosition.x, data.position.x,
                                                   Time::time - _dragTime, SwipeThreshold, SwipeTime);
    if (direction != 0) Slide(direction);
    _drag = false;
    // Set even when Slide refused or there was no swipe, so a view let go between pages still
    // settles on `_page`.
    _lerp = true;
}

void HorizontalScrollSnap::Update() {
    if (!_lerp || _drag) return;
    // The glide alone moves the view: the scroll view's own coasting would pull it off the page.
    ScrollRect->StopMovement();
    const int under = PageUnderView();
    // Lights the dot of the page being passed, not of the target: a glide from page 0 to 3 can
    // light 1 and 2 on the way. The isOn test avoids repeating the work on each frame.
    if (Pagination && under >= 0 && under < static_cast<int>(_pageToggles.size()))
        if (Toggle* t = _pageToggles[static_cast<size_t>(under)].get(); t && !t->isOn())
            UpdatePaginator(under);
    bool arrived = false;
    SetPosition(PageSnap::GlideStep(Position(), PositionOfPage(_page), Time::deltaTime, arrived));
    if (arrived) _lerp = false;
}

void HorizontalScrollSnap::UpdatePaginator(int page) {
    if (!Pagination) return;
    // A pager with fewer dots than pages still turns; the missing dot just does not light.
    if (page >= 0 && page < static_cast<int>(_pageToggles.size()))
        if (Toggle* t = _pageToggles[static_cast<size_t>(page)].get()) t->SetIsOn(true);
    // Pages count from 0 and tabs from 1, so page 0 lights tab 1.
    HighlightTab(page + 1);
}

void HorizontalScrollSnap::CurrentCategory(int CurrentPage) {
    HighlightTab(CurrentPage + 1);
}

void HorizontalScrollSnap::HighlightTab(int tab) {
    // A tab outside 1 to 6, or a hub that has not awoken yet, leaves the highlighting as it was.
    if (tab < 1 || tab > kTabCount || !ModeSelection::instance) return;
    const auto& tabs = ModeSelection::instance->MainCategories;
    // A scene with fewer tabs stops at the first missing one.
    for (int k = 0; k < kTabCount && k < static_cast<int>(tabs.size()); ++k) {
        GameObject* t = tabs[static_cast<size_t>(k)].get();
        if (!t || t->transform->childCount() < 2) return;
        // Tab 3 lights entry 2. Child 0 is the normal look and child 1 the highlighted one, so
        // exactly one of the two is active.
        const bool lit = k == tab - 1;
        t->transform->GetChild(0)->gameObject->SetActive(!lit);
        t->transform->GetChild(1)->gameObject->SetActive(lit);
    }
}
