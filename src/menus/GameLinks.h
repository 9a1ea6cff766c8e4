#pragma once
// The game's outside addresses. They are settings rather than scene data so a release can point
// them elsewhere without touching a scene; every one set must be an https address (Browser refuses
// anything else).

#include <string>

namespace GameLinks {
// The store's details page; the application identifier is appended to it.
inline const std::string kStoreDetailsPage = "https://play.google.com/store/apps/details?id=";
// An online copy of the privacy text the game shows itself; empty, the game offers no link.
inline const std::string kPrivacyPolicy = "";
}  // namespace GameLinks
