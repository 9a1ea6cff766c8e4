/*
 * Holds the menu back until the player agrees; a stored agreement and a tap on the button end in
 * the same handler.
 */
#include "menus/PrivacyPolicy.h"

#include "ads/AdNetworks.h"
#include "menus/PrivacyPanel.h"
#include "platform/app/Application.h"
#include "platform/device/Browser.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

void PrivacyPolicy::Start() {
    // Going through the handler again also hands the consent to the ad network on each run, not
    // just on the first.
    if (PlayerPrefs::GetInt(PrefKeys::PolicyAgreed, 0) == 1) OnClickContinueButton();
}

void PrivacyPolicy::OnClickContinueButton() {
    Game->SetActive(true);
    AdNetworks::Second().SetMetaData("gdpr", "consent", "true");
    PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1);
    gameObject->SetActive(false);
}

void PrivacyPolicy::OnClickQuitButton() {
    Application::RequestQuit();
}

void PrivacyPolicy::OnClickPrivayButton() {
    if (PrivacyText)
        PrivacyPanel::Open(PrivacyText.get());
    else if (!PrivacyAddress.empty())
        Browser::OpenURL(PrivacyAddress);
}
