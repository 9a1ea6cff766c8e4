/*
 * Builds preference keys by joining a prefix and a number or id; changing a prefix would leave
 * values stored under old keys unread.
 */
#include "state/PrefKeys.h"

namespace PrefKeys {

std::string TextureID(int n) {
    return "TextureID" + std::to_string(n);
}
std::string DecorationID(int n) {
    return "DecorationID" + std::to_string(n);
}
std::string DecorationPrefabName(int n) {
    return "DecorationPrefabName" + std::to_string(n);
}

std::string ShopOwned(const std::string& id) {
    return "ShopOwned" + id;
}

std::string CardMet(const std::string& id) {
    return "CardMet" + id;
}

}  // namespace PrefKeys
