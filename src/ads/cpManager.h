#pragma once
// Cross-promotion: the texts and images of our other links, fetched once per run off the main
// thread (https only, with timeouts and size caps) and cached in the player's data folder, so the
// tiles still show offline after one good fetch. Images are outside pictures: they go through the
// untrusted-image loader, caps before decoding. A link that fails stays hidden; its failure is
// logged once. A single persistent object; LoadCp tiles read it.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/device/HttpClient.h"

class Texture;

class cpManager : public Component {
  public:
    struct Links {
        std::string name{};
        std::string TextUrl{};
        std::string ImageUrl{};
        std::string Link{};
        std::shared_ptr<Texture> CpTexture{};
        std::string text{};   // what TextUrl gave
        bool failed = false;  // the text or the image could not be had: the tile stays hidden
    };

    // Images are shrunk to fit this square before they reach the game.
    static constexpr int kMaxImageSide = 512;

    static inline Ref<cpManager> instance;
    // `--promo URL`: the link list is fetched from this https address instead of being read from
    // the built-in file (a test server's list, or links changed without a new build).
    static inline std::string linkListUrl;
    // Where the cache lives when no cacheFolder is set (tests point it at a temporary folder).
    static inline std::filesystem::path defaultCacheFolder;

    std::vector<Links> _links;
    bool isAdBackendCall = false;
    std::string AdsStatusLink;
    std::string bannerAdLink;
    std::string getAdsStatus;
    std::string getBannerStatus;
    float AdsVersionID = 0.f;
    float versionID = 0.f;
    HttpLimits limits;
    std::filesystem::path cacheFolder;

    // The link list of the game (config/CrossPromotion.json beside the assets): [] by default.
    static std::vector<Links> ReadLinkList(const std::filesystem::path& file);
    // The same from the file's text; `source` names it in the log.
    static std::vector<Links> ParseLinkList(const std::string& text, const std::string& source);
    static std::filesystem::path LinkListFile();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Fetches every link's text and image (and the status texts) on a worker thread.
    void StartFetching();
    // The link's text and picture are both here.
    bool Ready(int id) const;
    // A link number that exists.
    bool Has(int id) const { return id >= 0 && id < static_cast<int>(_links.size()); }
    // The worker is still at work.
    bool Fetching() const { return fetching_; }

  private:
    struct Job;
    struct Request {
        std::string url;
        std::filesystem::path cache;
        int id = -1;  // the link's number; -1 for a status text
        bool image = false;
        bool adsStatus = false;
    };
    static std::vector<Request> Requests(const Job& job);
    static void Deliver(const Request& r, const std::filesystem::path& file, const std::string& error);
    static void FetchInTurn(std::shared_ptr<Job> job, std::vector<Request> list, size_t next);
    void FetchLinkList();
    void Received(int id, bool isImage, const std::filesystem::path& file, const std::string& error);
    void ReceivedStatus(bool ads, const std::string& text);
    std::filesystem::path CacheFolder() const;

    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    bool fetching_ = false;
};

// The run's cross-promotion service with the game's link list (a persistent object).
void CrossPromotionPrefab(Transform* parent = nullptr);
