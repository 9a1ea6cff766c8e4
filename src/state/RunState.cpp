/*
 * Puts process-wide state back to its starting values in one call. The instance handles go first;
 * after that, subsystems are put back through their own reset functions or, where the static is
 * public, by direct assignment. A component still alive when this runs finds the handles null
 * afterwards, so it belongs between runs and not in the middle of a scene.
 */
#include "state/RunState.h"

#include "ads/AdCalls.h"
#include "ads/AdNetworks.h"
#include "ads/AdmobAds.h"
#include "ads/AdmobBigBanner.h"
#include "ads/NebuAds.h"
#include "ads/adsManager.h"
#include "ads/cpManager.h"
#include "classic/CreatedSlimeClassicPlay.h"
#include "classic/SlimeClassicGamePlay.h"
#include "dev/Autopilot.h"
#include "effects/ParticleEffectsScript.h"
#include "lab/LabMainScreen.h"
#include "making/MySlimeCreated.h"
#include "making/SlimeMakingGamePlay.h"
#include "menus/ModeSelection.h"
#include "menus/ScrollPanelChecking.h"
#include "menus/SoundController.h"
#include "modes/GuessSlime.h"
#include "modes/GuessSlimeDrag.h"
#include "modes/SlimeImageMode.h"
#include "modes/SlimePainter.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/OutsideImage.h"
#include "platform/device/RuntimePermissions.h"
#include "quest/Drag.h"
#include "quest/QuestChallengeGameplay.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestMainMenu.h"
#include "slime/Global.h"
#include "slime/SlimeController.h"
#include "state/CoinAnim.h"
#include "state/GameManager.h"
#include "state/SlimeDataManager.h"
#include "state/SlimeModeRoutes.h"

namespace {
// The handles read as null once their objects are gone; clearing them says so before any frame.
void ForgetInstances() {
    SlimeClassicGamePlay::instance = nullptr;
    CreatedSlimeClassicPlay::instance = nullptr;
    ModeSelection::instance = nullptr;
    ScrollPanelChecking::instance = nullptr;
    SoundController::instance = nullptr;
    MySlimeCreated::instance = nullptr;
    SlimeMakingGamePlay::instance = nullptr;
    QuestMainMenu::instance = nullptr;
    QuestChallengeGameplay::instance = nullptr;
    Drag::instance = nullptr;
    SlimeDataManager::instance = nullptr;
    CoinAnim::Instance = nullptr;
    AdmobBigBanner::instance = nullptr;
    adsManager::instance = nullptr;
    AdmobAds::instance = nullptr;
    NebuAds::instance = nullptr;
    cpManager::instance = nullptr;
    SlimePainter::instance = nullptr;
    GuessSlime::instance = nullptr;
    GuessSlimeDrag::instance = nullptr;
    SlimeImageMode::instance = nullptr;
    // A plain flag, not a handle: it does not lapse when its scene goes, so it has to be set back
    // explicitly.
    SlimeImageMode::pickOnStart = false;
    LabMainScreen::instance = nullptr;
    ParticleEffectsScript::instance = nullptr;
}
}  // namespace

void ResetRunState() {
    ForgetInstances();
    GameManager::ResetStatics();
    QuestChallengesData::ResetStatics();
    SlimeDataManager::ResetAllFlags();
    // The touch state is static and outlives its controller; a press left unfinished would
    // otherwise still count as down in the next run.
    SlimeController::m_bDown = false;
    SlimeController::m_fUpDelay = 0.f;
    Global::ResetStatics();
    // Get() returns a reference, so this overwrites the live table in place: entries added by the
    // modes become empty again, and the touch colour and decoration entries return even if a test
    // replaced them.
    SlimeModeRoutes::Get() = SlimeModeRoutes::Defaults();
    AdCalls::ResetStatics();
    AdNetworks::SetOutside(nullptr);
    AdNetworks::SetSecond(nullptr);
    Autopilot::ResetStatics();
    DeviceGallery::Reset();
    ImagePicker::Reset();
    RuntimePermissions::Reset();
    OutsideImage::decoder = nullptr;
    OutsideImage::limits = {};
    // Puts the device clock back in case a run substituted its own time source.
    SlimePainter::Clock = DeviceInfo::Now;
}
