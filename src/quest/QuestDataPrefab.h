#pragma once
// The quest data holder as the start-up scene places it: a root object carrying QuestChallengesData
// with the twenty catalogue records and their pictures.

#include "platform/core/GameObject.h"

GameObject* QuestChallengesDataPrefab(Transform* parent = nullptr);
