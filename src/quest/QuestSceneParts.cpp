#include "quest/QuestSceneParts.h"

#include "menus/MenuWidgets.h"
#include "menus/SoundSettings.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

using namespace MenuWidgets;

namespace QuestSceneParts {

namespace {

constexpr float kTopButton = 96.f;

// Two buttons in one place; only one shows at a time (the scene start shows the right one).
std::array<Ref<GameObject>, 2> Pair(Transform* row, const std::string& name, float x, const std::string& on,
                                    const std::string& off, std::function<void()> onPressed,
                                    std::function<void()> offPressed) {
    Button* a = IconButton(row, name + "OnButton", on, {x, 0}, kTopButton, std::move(onPressed));
    Button* b = IconButton(row, name + "OffButton", off, {x, 0}, kTopButton, std::move(offPressed));
    b->gameObject->SetActive(false);
    return {Ref<GameObject>(a->gameObject), Ref<GameObject>(b->gameObject)};
}

void Slide(GameObject* panel, const std::string& id, Vector3 from, Vector3 to, EaseType ease, float seconds) {
    auto* a = panel->AddComponent<TweenAnimation>();
    a->id = id;
    a->kind = TweenAnimationKind::LocalMove;
    a->useFrom = true;
    a->from = from;
    a->to = to;
    a->duration = seconds;
    a->ease = ease;
    a->autoPlay = false;
    a->autoKill = false;
}

}  // namespace

GameObject* TopBar(Transform* canvas, SoundSettings& settings, std::function<void()> onCross) {
    GameObject* row = UIFactory::CreateElement("TopBar", canvas, {}, {380, kTopButton});
    auto* rt = row->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.f, 1.f};
    rt->pivot = {0.f, 1.f};
    rt->SetAnchoredPosition({22, -26});
    const float y = 0, first = kTopButton * 0.5f, step = kTopButton + 10.f;
    IconButton(row->transform, "CrossButton", "ButtonClose", {first, y}, kTopButton, std::move(onCross));
    SoundSettings* s = &settings;
    settings.MusicButtons = Pair(
        row->transform, "Music", first + step, "ButtonMusicOn", "ButtonMusicOff",
        [s] { s->MusicOnButtonClicked(); }, [s] { s->MusicOffButtonClicked(); });
    settings.VibrationButtons = Pair(
        row->transform, "Vibration", first + 2 * step, "ButtonVibrationOn", "ButtonVibrationOff",
        [s] { s->VibrationOnButtonClicked(); }, [s] { s->VibrationOffButtonClicked(); });
    // Each child keeps its centre-relative place inside the row.
    for (Transform* child : row->transform->children())
        if (auto* c = child->gameObject->GetComponent<RectTransform>()) {
            c->anchorMin = c->anchorMax = {0.f, 0.5f};
            c->SetAnchoredPosition(c->anchoredPosition);
        }
    return row;
}

GameObject* QuitPopup(Transform* canvas, std::function<void()> onQuit, std::function<void()> onStay) {
    GameObject* root = nullptr;
    Transform* panel = DimmedPopup(canvas, "QuitGamePopup", {600, 560}, root);
    Label(panel, "QuitTitle", "Leave the quest?", {0, 170}, {540, 90}, 54);
    Image* sad = UIFactory::CreateImage("QuitPipPip", panel, {0, 30}, {190, 190},
                                        Resources::LoadSprite("CharacterSad"));
    sad->preserveAspect = true;
    sad->raycastTarget = false;
    Label(panel, "QuitText", "Pip-Pip will wait for you!", {0, -90}, {520, 60}, 34);
    LabelButton(panel, "QuitButton", "Quit", {-130, -190}, {220, 104}, "PillPink", std::move(onQuit));
    LabelButton(panel, "NoButton", "Stay", {130, -190}, {220, 104}, "PillMint", std::move(onStay));
    root->SetActive(false);
    return root;
}

void AddSlideInOut(GameObject* panel, Vector2 shownPosition, float hiddenOffset) {
    const Vector3 shown(shownPosition), hidden(shownPosition.x, shownPosition.y - hiddenOffset, 0);
    Slide(panel, "In", hidden, shown, EaseType::easeOutBack, 0.55f);
    Slide(panel, "Out", shown, hidden, EaseType::easeInBack, 0.4f);
}

}  // namespace QuestSceneParts
