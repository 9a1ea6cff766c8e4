#pragma once
// The arithmetic of the hub's page-by-page pager, kept apart from the scroll view so it can be
// checked exactly: where page p sits, which page is under the view, when a swipe turns the page,
// and one step of the glide towards a page.

namespace PageSnap {

// Normalised horizontal position of page `page` of `count` pages: page / (count - 1).
float PositionOf(int page, int count);
// The page nearest to a normalised position (exact halves go to the even page), within 0..count-1.
int NearestPage(float position, int count);
// +1 (next page), -1 (previous) or 0: a swipe turns the page only when the finger travelled more than
// `threshold` pixels and the drag lasted less than `swipeTime` seconds. A swipe to the left (press x
// greater than release x) goes to the next page.
int SwipeDirection(float pressX, float releaseX, float dragSeconds, int threshold, float swipeTime);
// One frame of the glide: linear interpolation towards `target` with factor 5 x frame time, landing
// exactly on the target once within 0.001 of it. Sets `arrived` when it lands.
float GlideStep(float position, float target, float deltaTime, bool& arrived);

}  // namespace PageSnap
