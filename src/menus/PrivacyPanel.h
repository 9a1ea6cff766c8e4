#pragma once
// The game's own privacy text, in a scrolling pop-up that the consent question and every settings
// pop-up open. It says what Gloop keeps, where, and what the ads may use. When the release sets a
// privacy address (GameLinks::kPrivacyPolicy) a button opens it in the browser as well; with none
// set there is no such button, so no dead link is ever shown.

#include <string>

#include "platform/core/GameObject.h"

namespace SceneKit {
class SceneShell;
}

namespace PrivacyPanel {
// Headings and paragraphs, in reading order.
struct Section {
    const char* heading;
    const char* body;
};
extern const Section kSections[];
extern const int kSectionCount;

// The hidden pop-up "PrivacyPanel" in the shell's stack (the back key closes it): built on the first
// call, the same one after that. `address` is the optional online copy.
GameObject* Build(SceneKit::SceneShell& shell, const std::string& address);
// Shows the panel in front of every other pop-up.
void Open(GameObject* panel);
}  // namespace PrivacyPanel
