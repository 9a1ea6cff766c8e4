#pragma once
// The hub's page-by-page pager on a horizontal scroll view. The pages are the children of the scroll
// view's content; with n pages, page p rests at the normalised position p / (n - 1).
//
// While the finger drags, the content follows it (the scroll view does that) and `_page` follows
// whichever page is under the view. When the finger lifts, a quick swipe (longer than SwipeThreshold
// pixels, shorter than SwipeTime seconds) turns one more page in the swipe's direction, counted from
// `_page`; in every case the view then glides to `_page`. So a quick swipe that already carried the
// view past the middle of the next page ends one page further still: that is the pager's feel.
//
// The dots (toggles under Pagination) and the hub's category tabs follow the page. The component is
// built disabled: Initialize switches it on, so nothing moves before the pages exist.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ScrollRect;
class Toggle;

class HorizontalScrollSnap : public Component {
  public:
    // The scroll view whose content's children are the pages (on this object).
    Ref<::ScrollRect> ScrollRect;
    // The object holding the page dots; without it there are no dots and no tab highlighting.
    Ref<GameObject> Pagination;
    // Screen pixels a swipe must travel to turn the page.
    int SwipeThreshold = 50;
    // Seconds a swipe may take at most.
    float SwipeTime = 0.5f;

    // Back to the first page (or a random one), dots and tabs in step, and the per-frame glide on.
    void Initialize(bool random);
    void SlideNext() { Slide(1); }
    void SlidePrev() { Slide(-1); }
    // One page forward (+) or back (-); nothing past either end.
    void Slide(int direction);
    // Glides to `page` (a tapped category tab); pages outside the pager are ignored.
    void SlideTo(int page);
    // Jumps to a random page other than the current one (with two pages or more).
    void ShowRandom();
    // Highlights category tab CurrentPage + 1 without moving the pager.
    void CurrentCategory(int CurrentPage);

    int PageCount() const;
    int CurrentPage() const { return _page; }
    // The normalised position of `page` and the page nearest to the view now.
    float PositionOfPage(int page) const;
    int PageUnderView() const;
    bool Gliding() const { return _lerp; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void Update() override;

  protected:
    // Dot `page` on (the group turns the others off) and its category tab highlighted.
    void UpdatePaginator(int page);
    // Tab `tab` (1..6) shows its highlighted child; every other tab its normal one.
    static void HighlightTab(int tab);
    float Position() const;
    void SetPosition(float position);

    std::vector<Ref<Toggle>> _pageToggles;
    bool _drag = false;
    bool _lerp = false;
    int _page = 0;
    float _dragTime = 0.f;
};
