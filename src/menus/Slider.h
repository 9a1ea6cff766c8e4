#pragma once
// Builds the hub's category pager when its scene starts: one page per banner in BannerGrid (the
// scroll view's content), one dot per page in PaginationGrid, then, a frame later once the layout
// has placed the pages, starts the pager and fills the six pages with their category contents.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HorizontalScrollSnap;
struct Sprite;

class Slider : public Component {
  public:
    struct Banner {
        std::string Name;
        std::shared_ptr<::Sprite> Sprite;
    };

    std::vector<Banner> Banners;
    // Start on a random page.
    bool Random = false;
    // The pager's scroll view stretches past its ends (else it stops hard).
    bool Elastic = true;
    Ref<GameObject> BannerGrid;
    // Template of one page: a button whose picture is switched off once copied.
    Ref<GameObject> BannerPrefab;
    // Holds the page dots and their toggle group.
    Ref<GameObject> PaginationGrid;
    // Template of one dot (a toggle).
    Ref<GameObject> PagePrefab;
    Ref<::HorizontalScrollSnap> HorizontalScrollSnap;
    // The content of each category page, in page order.
    std::vector<Prefab> CreateMyBanner;

    // The six pages' names, in page order.
    static const std::vector<std::string>& PageNames();

    void Start() override;

  private:
    Coroutine Build();
    void MakePages();
    void FillPages();
};
