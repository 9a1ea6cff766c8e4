#pragma once
// "StateLab": a table-top scene for trying the shared services on their own. The wallet pays 100
// coins at the start and at every tap; the music and vibration pair follows the stored settings;
// an ad break comes 6 s in and after every fifth payment.

void BuildStateLabScene();
