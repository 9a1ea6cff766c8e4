#pragma once
// Classic play: one big slime to squish for as long as the player likes, paying coins through the
// touch controller's progress bar. At start-up it dresses the slime for the route that led here
// (a classic level, a passed quest level, the slime just made, or a saved created slime); Home
// goes back to the hub through the loading transition.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

class BigBannerCalling;
class VectorGrid;

class SlimeClassicGamePlay : public Component {
  public:
    struct QuestPlayedLevel {
        std::string LevelName;
        std::shared_ptr<Texture> SlimeTexture;
        Color Slime_Color = Color::white();
    };

    static inline Ref<SlimeClassicGamePlay> instance;

    Ref<GameObject> CurrentSlime;
    Ref<GameObject> SlimeController;
    Ref<GameObject> ProgressBarClassic;
    Ref<GameObject> FadeImage;
    Ref<GameObject> HomeButton;
    bool loading = false;
    std::vector<QuestPlayedLevel> QuestPlayedLevelData;      // element n - 1 for quest level n
    std::vector<std::shared_ptr<Texture>> ClassicLevelData;  // element n - 1 for classic level n
    Ref<GameObject> CoinsText_Classic;
    Ref<BigBannerCalling> bb;

    // The classic levels that carry decorations, and which.
    static const char* ClassicDecorationOf(int level);
    // The decoration of each quest slime, level 1..20.
    static const char* QuestDecorationOf(int level);

    void Awake() override;
    void Start() override;
    void HomeButtonClicked();
    void UpdateCoins();

  private:
    VectorGrid& Grid() const;
    void SetSlimeTexture(const std::shared_ptr<Texture>& texture);
    void PlayJustMade();
    void PlaySavedCreated();
    void PlayClassicLevel(int level);
    void PlayQuestSlime(int level);
};
