#pragma once
// Reads the player's created slimes back from the store when the hub starts and hands them to the
// hub's list, newest first.
//
// Record n is the three strings "TextureID" + n, "DecorationID" + n and "DecorationPrefabName" + n;
// "MakeLevel" is the newest record's number. Identifiers are resolved by texture name in the two
// catalogues. A record is listed once per colour texture of that name (a catalogue with two such
// textures lists it twice), always with its decoration texture and template name beside it, so the
// three lists the hub gets stay in step. A record whose colour or decoration matches nothing in the
// catalogues is left out whole, with a log line.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Texture;

class myDatBase : public Component {
  public:
    // Records read at most, the newest ones, so a damaged "MakeLevel" cannot stall the hub.
    static constexpr int kMaxRecords = 2000;

    // The colour catalogue and the decoration catalogue (set in the scene).
    std::vector<std::shared_ptr<Texture>> allSlimeTextue;
    std::vector<std::shared_ptr<Texture>> allDexorationTexture;

    // The record being read.
    std::string CurrentSlime;
    std::string CurrentDecoration;
    std::string CurrentDecoration_PrefabName;
    // Built while reading, oldest first until the hand-over reverses the three the hub takes.
    std::vector<std::string> CreatedSlimeIDs;
    std::vector<std::shared_ptr<Texture>> CreatedallSlimeTextue;
    std::vector<std::string> CreatedDecorationIDs;
    std::vector<std::shared_ptr<Texture>> CreatedDecorationTextues;
    std::vector<std::string> CreatedDecoration_PrefabNameID;

    void Start() override;
    // Reads every stored record into the lists above (newest first afterwards).
    void ReadRecords();
    // Appends the lists to the hub's and asks it to build its items.
    void HandOver();

  private:
    void ReadRecord(int n);
    static std::shared_ptr<Texture> FirstNamed(const std::vector<std::shared_ptr<Texture>>& catalogue,
                                               const std::string& name);
};
