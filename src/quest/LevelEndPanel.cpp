/*
 * Judges a finished quest level in Start and shows the outcome. The level's record and hint supply
 * the target side, the picks held in SlimeDataManager supply the player's side, and Judge compares
 * their identifiers. The verdict marks and the won or lost view follow at once, while a win's
 * coins come later from a coroutine. The remaining methods serve the panel's buttons, sounds and
 * coin text.
 */
#include "quest/LevelEndPanel.h"

#include "ads/adsManager.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengeGameplay.h"
#include "quest/QuestChallengesData.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

namespace {

Image& ImageOf(const Ref<GameObject>& o) {
    return o->GetComponentChecked<Image>();
}
}  // namespace

void LevelEndPanel::Start() {
    SetSlimeWorking();
    // Reward is still waiting at this point, so the text shows the balance without this level's
    // coins.
    UpdateCoins();
    // The next scene's own music setting brings the music back.
    if (SoundController* sounds = SoundController::Instance())
        if (AudioSource* music = sounds->MusicSource()) music->mute = true;
}

void LevelEndPanel::SetSlimeWorking() {
    const int n = static_cast<int>(QuestChallengesData::SelectCurrentLevel());
    const QuestChallengesData::QuestLevel* r = QuestChallengesData::Record(n);
    if (!r) return;  // outside the quest: nothing shown, nothing judged
    // Levels count from 1 and the hint list from 0, so level 3 reads entry 2.
    const QuestChallengeGameplay::QuestLevelHint& hint =
        At(QuestChallengeGameplay::instance->QuestLevelHintData, n - 1);
    Image& target = ImageOf(ChellengSlimeItems[0]);
    target.sprite = hint.HintSlimeTexture;
    // Without a tint the picture keeps the colour its Image already has.
    if (QuestChallengesData::IsTinted(n)) target.color = r->Slime_Color;
    for (size_t i = 1; i < ChellengSlimeItems.size(); ++i)
        ImageOf(ChellengSlimeItems[i]).sprite = hint.HintSlime_DecorationTexture;
    SetYourSlime();
    Judge(r->Slime_ID, r->Decoration_ID);
}

void LevelEndPanel::SetYourSlime() {
    const SlimeDataManager& picks = *SlimeDataManager::instance;
    Image& colour = ImageOf(YourSlimeItems[0]);
    colour.sprite = picks.SlimeColorClicked_TextureSprite;
    // Set on every level, unlike the target's colour, which depends on IsTinted.
    colour.color = picks.SlimeCurrentColor;
    for (size_t i = 1; i < YourSlimeItems.size(); ++i)
        ImageOf(YourSlimeItems[i]).sprite = picks.SlimeDecorationClicked_TextureSprite;
}

bool LevelEndPanel::ShowVerdict(GameObject& verdict, bool right) {
    verdict.SetActive(true);
    const auto& marks = verdict.transform->children();
    // Both marks are set each time, so exactly one is on whatever state the scene left them in.
    // The order of the children decides which one.
    At(marks, 0)->gameObject->SetActive(right);
    At(marks, 1)->gameObject->SetActive(!right);
    return right;
}

// Identifiers are compared exactly, letter case included.
void LevelEndPanel::Judge(const std::string& colourId, const std::string& decorationId) {
    const SlimeDataManager& picks = *SlimeDataManager::instance;
    // Each verdict is shown before the two are combined; joining the calls with && would leave the
    // decoration's marks unset after a wrong colour.
    const bool colourRight = ShowVerdict(*At(SlimeCheckObjects, 0), colourId == picks.SlimeColorClicked_ID);
    const bool decorationRight =
        ShowVerdict(*At(SlimeCheckObjects, 1), decorationId == picks.SlimeDecorationClicked_ID);
    won_ = colourRight && decorationRight;
    if (won_) {
        WinUi->SetActive(true);
        PerfectText->SetActive(true);
        StartCoroutine(Reward());
    } else {
        LoseUi->SetActive(true);
        NotRightText->SetActive(true);
    }
}

Coroutine LevelEndPanel::Reward() {
    co_await WaitForSeconds(kRewardDelaySeconds);
    ParticlesCamera->SetActive(true);
    Canvas& canvas = *MyCanvas;
    // The camera mode goes with worldCamera, so both are set with no wait between them.
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = ParticlesCamera->GetComponent<Camera>();
    const Vector3 from = CoinTarget->transform->localPosition;
    CoinAnim::Instance->AddCoin(kReward, Vector2{from.x, from.y});
}

void LevelEndPanel::TryAgainButtonClicked() {
    // AdvanceSaveLevel is not called on this way out, so the stored level stays as it is.
    SceneManager::LoadScene("QuestMainMenu");
}

void LevelEndPanel::ContinueButtonClicked() {
    // This call stores the level as well as answering, so it should run once for each press.
    if (QuestChallengesData::AdvanceSaveLevel())
        SceneManager::LoadScene("QuestMainMenu");
    else
        SceneManager::LoadScene("ModeSelection");
}

void LevelEndPanel::PlayAd() {
    // Without an ads manager the press does nothing.
    if (adsManager* ads = adsManager::instance.get()) ads->showAds();
}

void LevelEndPanel::WinSound() {
    SoundController::Play(GameSound::QuestWon);
}

void LevelEndPanel::CorrectSound() {
    SoundController::Play(GameSound::Ting);
}

void LevelEndPanel::ErrorSound() {
    SoundController::Play(GameSound::LevelEndError);
}

void LevelEndPanel::UpdateCoins() {
    // Reads the stored balance, or 0 when none is saved. The text does not follow later changes,
    // so call this again after coins are added.
    CoinsText_Quest->GetComponentChecked<Text>().text =
        std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
}
