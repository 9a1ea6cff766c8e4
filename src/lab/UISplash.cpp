/*
 * Runs a countdown from SPLASH_TIME and derives the number of visible pictures from the time
 * elapsed. Update and the Next button both end in onNext, which sets the time negative so that
 * Update does nothing more until OnEnable starts it over.
 */
#include "lab/UISplash.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "slime/Global.h"
#include "slime/SlimeController.h"
#include "state/PrefKeys.h"

void UISplash::OnEnable() {
    m_fSlpashTime = Global::SPLASH_TIME;
    m_nIntro = 0;
    ShowIntros();
}

void UISplash::Update() {
    if (m_fSlpashTime < 0) return;
    m_fSlpashTime -= Time::fixedDeltaTime;
    ShowIntros();
    if (m_fSlpashTime < 0) onNext();
}

// One more intro picture at each third of the splash.
void UISplash::ShowIntros() {
    if (m_nIntro > 3) return;
    const float elapsed = Global::SPLASH_TIME - m_fSlpashTime;
    // At the start this gives 1, from one third 2, from two thirds 3; the cap holds it at 3 when
    // the full time has elapsed.
    m_nIntro = std::min(3, 1 + static_cast<int>(elapsed / (Global::SPLASH_TIME / 3.f)));
    const Ref<GameObject>* intros[] = {&m_intro1, &m_intro2, &m_intro3};
    for (int i = 0; i < 3; ++i)
        if (GameObject* o = intros[i]->get()) o->SetActive(i < m_nIntro);
}

void UISplash::onNext() {
    m_nIntro = 4;
    m_fSlpashTime = -1.f;
    PlayerPrefs::SetInt(PrefKeys::Splash, 1);
    PlayerPrefs::Save();
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::MAIN);
    gameObject->SetActive(false);
}
