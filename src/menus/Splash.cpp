/*
 * Runs the start-up timing in one coroutine, while Update moves the loading bar only after that
 * coroutine has raised StartLoading, so the bar stays at zero behind the logo.
 */
#include "menus/Splash.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void Splash::Start() {
    imageComp->fillAmount = 0.f;
    StartLoading = false;
    StartCoroutine(Sequence());
}

void Splash::Update() {
    if (StartLoading && imageComp->fillAmount != 1.f)
        imageComp->fillAmount = imageComp->fillAmount + Time::deltaTime * speed;
}

Coroutine Splash::Sequence() {
    co_await WaitForSeconds(kLogoSeconds);
    Logo->SetActive(false);
    SlimeLoading->SetActive(true);
    StartLoading = true;
    co_await WaitForSeconds(kLoadingSeconds);
    SceneManager::LoadScene("MainMenu");
}
