#pragma once
// A typewriter text: each time its object is shown it clears the text, waits 1 s, then types
// `sentence` one character at a time (a character, 0.01 s, one more frame, the next character).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class DialogueManager : public Component {
  public:
    Ref<Text> dialogueText;
    std::string sentence;

    void OnEnable() override;
    // Types `sentence` from an empty text, restarting any typing in progress.
    void DisplaySentence();

  private:
    Coroutine StartAfterPause();
    Coroutine Type();
};
