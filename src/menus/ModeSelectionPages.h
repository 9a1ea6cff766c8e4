#pragma once
// The hub's category pager as scene content: the row of category tabs, the templates the Slider
// copies (one page, one dot) and the contents of the six pages, in page order.

#include <vector>

#include "platform/core/GameObject.h"

class HorizontalScrollSnap;
class ModeSelection;

namespace ModeSelectionPages {

// Size of one page (the pager's view), reference pixels.
inline constexpr float kPageWidth = 750.f;
inline constexpr float kPageHeight = 790.f;

// Six tabs in a row; each holds its normal look (child 0) and its highlighted look (child 1). A tap
// glides the pager to the tab's page. Fills hub.MainCategories.
GameObject* BuildTabs(Transform* parent, ModeSelection& hub, HorizontalScrollSnap& pager, Vector2 position);
// The inactive templates of one page and one page dot.
GameObject* PageTemplate(Transform* parent);
GameObject* DotTemplate(Transform* parent);
// The contents of the six pages: "Fun", "MySlimes", "CardCollection", "Pip-Pip'sQuest", "Gallery",
// "Shop". Their buttons reach the live hub through ModeSelection::instance.
std::vector<Prefab> PageContents();

}  // namespace ModeSelectionPages
