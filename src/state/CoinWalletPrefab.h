#pragma once
// The coin wallet as the paying scenes place it: the coin counter (the coin bar with the balance)
// in the top-right corner of a canvas, and the wallet that pays out onto it with real coin art and
// the coin sound. `parent` is a canvas or an element under one.

#include "platform/core/GameObject.h"

// One flying coin (the pool's template).
GameObject* FlyingCoinPrefab(Transform* parent);
GameObject* CoinWalletPrefab(Transform* parent);
