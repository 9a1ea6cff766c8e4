#pragma once
// The ambient sound screen: rain, forest, waves and fire, each a seamless loop played on the
// screen's own source (one at a time); the game's music rests while one plays. Close stops it.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AudioClip;
class AudioSource;
class SlimeController;

class UISound : public Component {
  public:
    Ref<SlimeController> m_SlimeController;
    std::shared_ptr<AudioClip> m_audioRain, m_audioForest, m_audioWave, m_audioFire;
    Ref<AudioSource> m_audioSource;
    std::vector<Ref<GameObject>> m_playing;  // the glow of each button, in the order above

    void onPlayRain() { Play(m_audioRain, 0); }
    void onPlayForest() { Play(m_audioForest, 1); }
    void onPlayWave() { Play(m_audioWave, 2); }
    void onPlayFire() { Play(m_audioFire, 3); }
    void onClickClose();
    void OnDisable() override;

  private:
    void Play(const std::shared_ptr<AudioClip>& clip, int glow);
    void Glow(int which);
    void RestMusic(bool rest);
    bool m_bMusicRested = false;
};
