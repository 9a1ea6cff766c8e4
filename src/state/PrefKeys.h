#pragma once
// Every key the game keeps in the preference store, with its type and what an absent key reads as.
// Owners read and write their keys directly on PlayerPrefs; this file only makes sure everyone
// spells them the same way. Nothing is ever deleted, and no float is stored.

#include <string>

namespace PrefKeys {

// int, absent 0: 1 once the first-launch defaults have been written.
inline constexpr const char* Launched = "Launched";
// string, absent "": "MusicOn" or "MusicOff".
inline constexpr const char* Music = "Music";
// string, absent "": "VibrationOn" or "VibrationOff".
inline constexpr const char* Vibration = "Vibration";
// int, absent 0: the coin balance.
inline constexpr const char* Coins = "Coins";
// int, absent 0: the quest level to be played next, 1 to 20.
inline constexpr const char* SaveLevel = "SaveLevel";
// int, absent until the first slime is made: number of the newest created-slime record (from 0).
inline constexpr const char* MakeLevel = "MakeLevel";
// int, only its existence matters: the hub starts with an ad break.
inline constexpr const char* ModeSelectionAd = "ModeSelectionAd";
// int, only its existence matters: the main menu starts with an ad break.
inline constexpr const char* MainMenuAd = "MainMenuAd";
// string, absent "": file-name prefix of the pictures saved into the gallery.
inline constexpr const char* ImageName = "ImageName";
// string, absent "": full path of the last picture saved into the gallery.
inline constexpr const char* OldPath = "OldPath";
// int, absent 0: 1 once the privacy notice was accepted.
inline constexpr const char* PolicyAgreed = "PolicyAgreed";
// string, read with the default "{}": the simulator's slime list as JSON.
inline constexpr const char* SlimeList = "slime_list";
inline constexpr const char* SlimeListDefault = "{}";
// int, read with the default 0: how often the simulator's list was loaded.
inline constexpr const char* RateCount = "rateCount";
// int, written as 1 when the simulator's splash moves on; nothing reads it.
inline constexpr const char* Splash = "splash";

// The values of the two settings, compared as exact strings.
inline constexpr const char* MusicOn = "MusicOn";
inline constexpr const char* MusicOff = "MusicOff";
inline constexpr const char* VibrationOn = "VibrationOn";
inline constexpr const char* VibrationOff = "VibrationOff";

// The three string keys of created-slime record n: the prefix and n in plain decimal, with no
// separator and no leading zeros ("TextureID0", "TextureID12").
std::string TextureID(int n);
std::string DecorationID(int n);
std::string DecorationPrefabName(int n);

// int, absent 0: 1 once the shop item `id` was bought ("ShopOwnedHeart").
std::string ShopOwned(const std::string& id);
// int, absent 0: 1 once the slime of card `id` was first played ("CardMetClassic7").
std::string CardMet(const std::string& id);

}  // namespace PrefKeys
