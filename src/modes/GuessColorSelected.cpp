/*
 * Copies the button's colour and name into GuessSlime::instance before calling ColorGuessed;
 * CompareColors later judges that stored colour, not the arguments passed here.
 */
#include "modes/GuessColorSelected.h"

#include "modes/GuessSlime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GuessColorSelected::ColorButtonClicked() {
    Color color = ColorSelected->GetComponentChecked<Image>().color;
    std::string name = ColorSelectedText->GetComponentChecked<Text>().text;
    GuessSlime& guess = *GuessSlime::instance;
    guess.GuessedColorSelected = color;
    guess.GuessedColorSelected_Text = name;
    guess.ColorGuessed(color, name);
}
