/*
 * Builds the privacy pop-up and brings it to the front on request. The wording sits in one table,
 * and each paragraph is measured at the column's width before anything is placed. The sum of those
 * heights sizes a single tall cell in the scroll list, and the same measurements then stack the
 * headings and bodies down that cell. Build has to come before Open, which only shows an object it
 * is given.
 */
#include "menus/PrivacyPanel.h"

#include "platform/device/Browser.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace PrivacyPanel {

const Section kSections[] = {
    {"What Gloop keeps",
     "Your slimes, coins, quest levels, shop treats and settings are kept in one save file on this "
     "device. Gloop has no accounts and sends your save nowhere. Removing the game removes it."},
    {"Your pictures",
     "Pictures you save from the painter or the photo slime go into the Gloop album of your pictures "
     "folder. A photo you pick is read on this device to colour your slime and is never sent "
     "anywhere."},
    {"Ads",
     "Gloop is free because it shows ads. The ad networks that show them may use your device's "
     "advertising identifier and simple facts about the device, such as its model and language, to "
     "choose ads and count them, as their own privacy policies say. Agreeing on the welcome screen "
     "lets them do so; you can reset the advertising identifier in your device's settings."},
    {"Our other games",
     "The game may fetch a short list of our other games from the internet to show them to you. "
     "Nothing about you goes with that request."},
    {"Sound and vibration",
     "Music, sounds and vibration only play on your device. Switch them off in the settings at any "
     "time."},
    {"Children",
     "Gloop asks nobody for a name, an e-mail address or any other personal detail, and it has no chat "
     "and no way to talk to other players."},
};
const int kSectionCount = static_cast<int>(sizeof(kSections) / sizeof(kSections[0]));

namespace {

constexpr float kTextWidth = 540, kHeadingSize = 38, kBodySize = 28, kGap = 26;

// How tall a paragraph in this size wraps to inside the text column, reference pixels.
float WrappedHeight(const char* text, float size) {
    TextStyle style;
    style.size = size;
    style.wrap = true;
    // The rectangle fixes only the width; the height comes back from the wrapped layout.
    return TextRenderer::Layout(text, {0, 0, kTextWidth, 0}, style).size.y;
}

// Must add up exactly what FillText steps down by: for each section a heading of 38 x 1.4 = 53.2,
// the wrapped body and a gap of 26. A change to one needs the same change in the other, or the
// text no longer fits its cell.
float SectionsHeight() {
    float h = 0;
    for (const Section& s : kSections) h += kHeadingSize * 1.4f + WrappedHeight(s.body, kBodySize) + kGap;
    return h;
}

// Every section stacked from the top of one tall cell of the scroll list.
void FillText(Transform* content) {
    const float total = SectionsHeight();
    GameObject* column = Group(content, "PrivacyText", {}, {kTextWidth, total});
    // Positions count from the column's centre, so a column 1000 tall starts at 500 and ends at
    // -500. Each text is placed by its own centre, hence the half heights taken off below.
    float y = total * 0.5f;
    for (int i = 0; i < kSectionCount; ++i) {
        const Section& s = kSections[i];
        const float headingH = kHeadingSize * 1.4f, bodyH = WrappedHeight(s.body, kBodySize);
        Label(column->transform, "Heading" + std::to_string(i), s.heading, {0, y - headingH * 0.5f},
              {kTextWidth, headingH}, kHeadingSize);
        y -= headingH;
        Text* body = Paragraph(column->transform, "Body" + std::to_string(i), s.body, {0, y - bodyH * 0.5f},
                               {kTextWidth, bodyH + 4}, kBodySize);
        body->alignment = TextAnchor::UpperLeft;
        y -= bodyH + kGap;
    }
}

}  // namespace

GameObject* Build(SceneShell& shell, const std::string& address) {
    // The canvas itself remembers the panel, so this name must match the one given to AddPopup. On
    // a repeat call the address is ignored.
    if (Transform* built = shell.canvas()->Find("PrivacyPanel")) return built->gameObject;
    Popup popup = shell.AddPopup({.name = "PrivacyPanel", .panelSize = {680, 1080}});
    GameObject* root = popup.root;
    // Closing hides the pop-up without destroying it, so Open can show the same object again.
    auto close = [root] { root->SetActive(false); };
    Label(popup.panel, "Title", "Privacy", {0, 460}, {560, 90}, 60);
    IconButton(popup.panel, "CloseButton", "ButtonClose", {275, 480}, 100, close);
    GameObject* content = ScrollList(popup.panel, {.name = "PrivacyScroll",
                                                   .position = {0, -10},
                                                   .viewSize = {580, 780},
                                                   .cell = {kTextWidth, SectionsHeight()},
                                                   .columns = 1});
    FillText(content->transform);
    // With an address the OK button moves left to make room for the second button; alone it sits
    // in the centre.
    const bool online = !address.empty();
    LabelButton(popup.panel, "PrivacyOkButton", "OK", {online ? -140.f : 0.f, -450}, {240, 100}, "PillMint",
                close);
    // The handler keeps its own copy of the address, because it runs long after the reference
    // passed in may be gone.
    if (online)
        LabelButton(popup.panel, "OnlineButton", "Read online", {140, -450}, {280, 100}, "PillBlue",
                    [address] { Browser::OpenURL(address); });
    return root;
}

void Open(GameObject* panel) {
    if (!panel) return;
    panel->transform->SetAsLastSibling();
    panel->SetActive(true);
}

}  // namespace PrivacyPanel
