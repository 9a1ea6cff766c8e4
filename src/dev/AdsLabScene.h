#pragma once
// "AdsLab": the developers' panel for ads. A rewarded video worth "x2" and the reward it granted
// ("cash x2"), an ad break on demand, and the cross-promotion tiles as they fill.

void BuildAdsLabScene();
