#include "menus/VibrationBursts.h"

#include "platform/device/Vibration.h"

Coroutine VibrationBursts() {
    constexpr float kInterval = 0.03f;
    for (int burst = 0; burst < 2; ++burst) {
        if (burst > 0) co_await WaitForSeconds(0.4f);
        // A float counter stepped by the gap: 34 pulses before it reaches 1.
        for (float t = 0; t < 1.f; t += kInterval) {
            Vibration::Vibrate();
            co_await WaitForSeconds(kInterval);
        }
    }
}
