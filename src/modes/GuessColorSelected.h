#pragma once
// One of the two colour buttons of the guess: a tap guesses the colour its picture shows, under the
// name its label shows.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GuessColorSelected : public Cloneable<GuessColorSelected> {
  public:
    Ref<GameObject> ColorSelected;      // its Image colour is the button's colour
    Ref<GameObject> ColorSelectedText;  // its Text is the colour's name

    void ColorButtonClicked();
};
