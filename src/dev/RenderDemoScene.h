#pragma once
// The "Demo" scene: a wobbling textured mesh, a sprite, a filling bar and text, to see the drawing
// layer work end to end (and to screenshot it headless).

void BuildRenderDemoScene();
