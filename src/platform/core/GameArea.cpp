#include "platform/core/GameArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"

namespace {
// The portrait shape every scene is laid out on.
constexpr int kReferenceWidth = 750, kReferenceHeight = 1334;
// A window this much wider than the reference shape still gives the game all of it: a 9:16 phone
// is a hair wider than 750 x 1334 and must not get a one-pixel strip of backdrop.
constexpr double kWidthTolerance = 1.02;

// The backdrop's margins around the game area; the area's own size is Screen's, so code that sets
// Screen directly (tests) still sees a window that is all game.
struct State {
    int left = 0, top = 0, right = 0, bottom = 0;
};

State& S() {
    static State s;
    return s;
}
}  // namespace

GameArea::Box GameArea::Fit(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0)
        return {0, 0, std::max(0, windowWidth), std::max(0, windowHeight)};
    // Wider than the reference shape: the area keeps the reference shape at full height.
    if (double(windowWidth) * kReferenceHeight > double(windowHeight) * kReferenceWidth * kWidthTolerance) {
        int width = static_cast<int>(std::lround(double(windowHeight) * kReferenceWidth / kReferenceHeight));
        width = std::clamp(width, 1, windowWidth);
        return {(windowWidth - width) / 2, 0, width, windowHeight};
    }
    return {0, 0, windowWidth, windowHeight};
}

void GameArea::SetWindow(int windowWidth, int windowHeight) {
    Box a = Fit(windowWidth, windowHeight);
    S() = {a.x, a.y, windowWidth - a.x - a.width, windowHeight - a.y - a.height};
    Screen::width = a.width;
    Screen::height = a.height;
}

GameArea::Box GameArea::Current() {
    return {S().left, S().top, Screen::width, Screen::height};
}
int GameArea::WindowWidth() {
    return S().left + Screen::width + S().right;
}
int GameArea::WindowHeight() {
    return S().top + Screen::height + S().bottom;
}

bool GameArea::Letterboxed() {
    const State& s = S();
    return s.left + s.top + s.right + s.bottom > 0;
}

Vector2 GameArea::WindowToGame(Vector2 p) {
    return {p.x - static_cast<float>(S().left),
            static_cast<float>(Screen::height) - (p.y - static_cast<float>(S().top))};
}

bool GameArea::Inside(Vector2 game) {
    return game.x >= 0 && game.y >= 0 && game.x <= static_cast<float>(Screen::width) &&
           game.y <= static_cast<float>(Screen::height);
}
