#include "lab/UIASMR.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/OutsideImage.h"
#include "platform/device/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "slime/ResMgr.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"

void UIASMR::OnEnable() {
    if (GameObject* d = m_dlgComplete.get()) d->SetActive(false);
    onClickImage(0);
}

void UIASMR::onClickImage(int nIndex) {
    if (nIndex < 0 || nIndex >= kPictures) return;
    m_nChosen = nIndex;
    UsePicture(ResMgr::GetTexture(std::to_string(nIndex)), nIndex);
}

void UIASMR::UsePicture(std::shared_ptr<Texture> picture, int marker) {
    if (SlimeController* c = m_SlimeController.get()) {
        c->m_fReadyDelay = 10.f;
        c->m_color = m_ASMRColor;  // strokes keep the picture calm, not the last preset's paint
        if (VectorGrid* g = c->m_VectorGrid.get()) {
            g->SetEffect(-1, false);
            g->SetTexture(std::move(picture));
            g->Reset(m_ASMRColor);
        }
    }
    for (int i = 0; i < static_cast<int>(m_thumbSel.size()); ++i)
        if (GameObject* o = m_thumbSel[static_cast<std::size_t>(i)].get()) o->SetActive(i == marker);
}

void UIASMR::onClickGallery() {
    Ref<UIASMR> self = this;
    ImagePicker::PickImage("image/*", "Pick a picture for your slime",
                           [self](const std::filesystem::path& file) {
                               if (UIASMR* ui = self.get()) ui->Picked(file);
                           });
}

// A picture from outside the game goes through the safe loader; a refused one changes nothing.
void UIASMR::Picked(const std::filesystem::path& file) {
    if (file.empty()) return;
    std::shared_ptr<Texture> picture = OutsideImage::Load(file, kGalleryMaxSide);
    if (!picture) return;
    m_nChosen = -1;
    UsePicture(std::move(picture), -1);
}

void UIASMR::onClickSave() {
    StartCoroutine(Capture());
}

// The coroutine keeps no shared pointers of its own across its waits: the save lives in m_save and
// the work around the waits is done by plain functions.
Coroutine UIASMR::Capture() {
    if (GameObject* root = m_objRoot.get()) root->SetActive(false);
    co_await WaitForEndOfFrame();
    StartSave();
    co_await WaitUntil([this] { return !m_save || m_save->Finished(); });
    ShowSaved();
}

void UIASMR::StartSave() {
    std::shared_ptr<Texture> shot = ScreenCapture::Capture();
    if (GameObject* root = m_objRoot.get()) root->SetActive(true);
    m_save = shot ? DeviceGallery::SaveImageToGallery(*shot, kAlbum, "test") : nullptr;
}

// The dialog tells what happened: a save that failed is never shown as saved.
void UIASMR::ShowSaved() {
    if (Text* t = m_txtSaved.get())
        t->text = !m_save               ? "The picture could not be taken"
                  : m_save->Succeeded() ? "Saved to your album!"
                                        : m_save->Error();
    if (GameObject* d = m_dlgComplete.get()) d->SetActive(true);
}

void UIASMR::onClickComplete() {
    if (GameObject* d = m_dlgComplete.get()) d->SetActive(false);
}

void UIASMR::onClickClose() {
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::MAIN);
}
