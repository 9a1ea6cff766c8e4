#include "quest/QuestDataPrefab.h"

#include "platform/core/Engine.h"
#include "platform/render/Resources.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"

GameObject* QuestChallengesDataPrefab(Transform* parent) {
    Engine::BuildScope scope;  // Awake and OnEnable once every field is in place
    GameObject* root = GameObject::Create("QuestChallengesData", parent);
    auto* data = root->AddComponent<QuestChallengesData>();
    const auto& entries = QuestLevelCatalogue::Entries();
    for (int level = 1; level <= QuestChallengesData::kLevelCount; ++level) {
        const QuestLevelEntry& e = entries[static_cast<size_t>(level) - 1];
        QuestChallengesData::QuestLevel r = QuestLevelCatalogue::Record(level);
        r.SlimeTexture = Resources::LoadTexture(e.texture);  // a missing picture stays empty, logged
        // Present on every record, so the target slime wears its decorations over its whole body.
        if (auto sprite = Resources::LoadSprite(e.decoration)) r.DecorationTexture = sprite->texture;
        data->QuestLevelData.push_back(std::move(r));
    }
    return root;
}
