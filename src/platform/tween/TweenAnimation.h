#pragma once
// A scene-authored tween animation on one object: what it drives, from where to where, for how
// long, with which easing and loops. The scene builder sets the fields; the game plays, restarts or
// pauses animations by their string id through TweenAnimations (see TweenAnimations.h).
//
// The start value is `from` when `useFrom` is set, otherwise the value the object has when the
// animation first needs one (when it first starts moving, or is first restarted or rewound); it is
// kept from then on, so every restart begins at the same place. `relative` makes `to` an offset from
// the start. An animation advances on the game clock while its object is active and it is enabled,
// and simply holds while the object is inactive.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenProperty.h"
#include "platform/tween/TweenTiming.h"

enum class TweenAnimationKind {
    Move,           // world position
    LocalMove,      // position in the parent
    Scale,          // local scale
    Rotate,         // world Euler angles, degrees
    LocalRotate,    // local Euler angles, degrees
    Fade,           // an alpha through getAlpha / setAlpha (x of from / to)
    Value,          // a number handed to setValue (x of from / to)
    Custom,         // a vector through getVector / setVector (a UI anchored position...)
    PunchPosition,  // local position swings by `to` and comes back
    PunchScale,
    PunchRotation,
    ShakePosition,  // local position shakes within `to`, fading out, and comes back
    ShakeRotation,
};

class TweenAnimation : public Cloneable<TweenAnimation> {
  public:
    ~TweenAnimation() override;

    std::string id;
    TweenAnimationKind kind = TweenAnimationKind::LocalMove;
    Vector3 to;
    bool useFrom = false;
    Vector3 from;
    bool relative = false;
    float duration = 1.f;
    float delay = 0.f;
    EaseType ease = EaseType::easeOutQuad;
    int loops = 1;                       // -1: for ever
    LoopType loopType = LoopType::loop;  // between loops: start over, or pingPong back and forth
    bool autoPlay = true;
    // When set, the animation is spent once complete and ignores later plays.
    bool autoKill = false;
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;
    std::function<void(float)> setValue;
    std::function<Vector3()> getVector;
    std::function<void(Vector3)> setVector;
    // Called each time the animation reaches its end playing forwards.
    std::function<void()> onComplete;

    // Makes this a fade of anything with a public `color` (a UI image, a sprite renderer). The link
    // is a Ref, so a destroyed graphic turns the fade into a logged no-op instead of a dangling write.
    template <class G>
    void FadeColorOf(G* graphic) {
        kind = TweenAnimationKind::Fade;
        Ref<G> target(graphic);
        getAlpha = [target] { return target->color.a; };
        setAlpha = [target](float a) { target->color.a = a; };
    }

    // Plays on from where it stands; a finished animation stays finished.
    void Play();
    void Pause();
    // Back to the start (at once), then plays from the beginning, delay included.
    void Restart();
    // Back to the start and paused there.
    void Rewind();
    void PlayForward();
    // Plays back towards the start from where it stands and stops there.
    void PlayBackwards();
    // Jumps to the end (calls onComplete).
    void Complete();

    bool isPlaying() const { return state_.playing; }
    bool isComplete() const { return state_.complete; }
    bool isBackwards() const { return state_.backwards; }
    // Seconds into the animation (loops included, the delay not).
    double elapsed() const { return state_.position; }

    void Start() override;

  private:
    friend class TweenSystem;
    // Runtime state: reset in a copy, so an instantiated template starts fresh.
    struct State {
        bool registered = false;
        bool captured = false;
        bool playing = false;
        bool backwards = false;
        bool complete = false;
        bool killed = false;
        bool armed = false;  // the delay of this run has been set going
        double delayLeft = 0;
        double position = 0;
        Vector3 start, end;
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };

    void Advance(double dt);
    void Link();
    void Capture();
    double TotalDuration() const;
    float FractionAt(double position) const;
    void Apply(float t);
    Vector3 ReadCurrent();
    TweenProperty Property() const;
    TweenMotion Motion() const;
    void Finish();

    State state_;
    std::mt19937 rng_{7};
};
