/*
 * Chains two coroutines: enabling starts the pause, which then starts the typing through
 * DisplaySentence.
 */
#include "menus/DialogueManager.h"

#include "platform/ui/Text.h"

void DialogueManager::OnEnable() {
    dialogueText->text.clear();
    StartCoroutine(StartAfterPause());
}

Coroutine DialogueManager::StartAfterPause() {
    co_await WaitForSeconds(1.f);
    DisplaySentence();
}

void DialogueManager::DisplaySentence() {
    // Must come before the start below, or it would stop the new typing too.
    StopAllCoroutines();
    StartCoroutine(Type());
}

Coroutine DialogueManager::Type() {
    dialogueText->text.clear();
    // Whole UTF-8 characters at a time, so a typed accent never shows half-drawn.
    for (size_t i = 0; i < sentence.size();) {
        size_t len = 1;
        // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, so len becomes 2.
        while (i + len < sentence.size() && (static_cast<unsigned char>(sentence[i + len]) & 0xC0) == 0x80)
            ++len;
        dialogueText->text += sentence.substr(i, len);
        i += len;
        co_await WaitForSeconds(0.01f);
        co_await NextFrame();
    }
}
