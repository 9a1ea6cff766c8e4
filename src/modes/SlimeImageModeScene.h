#pragma once

// Builds the "SlimeImageMode" scene.
void BuildSlimeImageModeScene();
