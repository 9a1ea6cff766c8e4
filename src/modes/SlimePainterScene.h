#pragma once
// Builds the "SlimePainter" scene.

void BuildSlimePainterScene();
