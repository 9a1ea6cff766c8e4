#pragma once
// The run's ad services behind the break and the banner: the facade and the clients of the two
// networks, each a persistent object (a later copy removes itself). Ids are scene data.

#include "platform/core/GameObject.h"

void AdServicesPrefab(Transform* parent = nullptr);
