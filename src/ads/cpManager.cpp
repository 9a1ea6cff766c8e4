/*
 * Turns a link list into texts and pictures for the tiles by way of files in a cache folder. Start
 * takes the list already in `_links`, or downloads one, and StartFetching copies the addresses
 * into a Job. A worker thread, or in the browser a chain of callbacks, works through the job's
 * requests and stores each answer on disk. Deliver then hands the file's path to the instance on
 * the main thread, where it is read or decoded. The component's fields are touched on the main
 * thread alone; the cancel flag is the state both sides share.
 */
#include "ads/cpManager.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Assets.h"
#include "platform/core/FirstOneWins.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/OutsideImage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;

// What the worker needs, copied when it starts: it never reads the component.
struct cpManager::Job {
    // Kept in the order of `_links`, so a position here is also the link's number.
    struct Link {
        std::string textUrl, imageUrl;
    };
    std::vector<Link> links;
    std::string adsStatusUrl, bannerStatusUrl;
    fs::path cache;
    HttpLimits limits;
    std::shared_ptr<std::atomic<bool>> cancel;
};

namespace {

// 65,536 bytes; ReadText cuts a longer text off here without reporting an error.
constexpr std::size_t kMaxCachedTextBytes = 64u << 10;

// Hashing the address keeps its slashes and other characters out of the file name. The kind in
// front keeps a text and an image from the same address apart, while two links sharing an image
// address share one file.
fs::path CacheFile(const fs::path& folder, const char* kind, const std::string& url) {
    std::ostringstream name;
    name << kind << '-' << std::hex << std::hash<std::string>{}(url) << ".cache";
    return folder / name.str();
}

// A folder that could not be created is not tested for here: the temporary file then fails to
// open, and the write below returns false.
bool WriteWhole(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    temp += ".part";
    {
        // The inner block closes the stream, which flushes its buffer, before the rename gives the
        // file its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    fs::rename(temp, file, ec);  // a reader never sees half a file
    return !ec;
}

// The answer kept in the cache; on a failed fetch the last good copy, if any. Empty with `error`
// set when there is neither.
fs::path Keep(const HttpResponse& r, const fs::path& file, std::string& error) {
    // The write is tried only for a good response, so a failed fetch leaves the earlier copy
    // untouched.
    if (r.ok && WriteWhole(file, r.body)) return file;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;  // offline: the copy from a good fetch
    error = r.ok ? "could not be cached" : r.error;
    return {};
}

// Callers test `error`: empty means the address may be fetched.
HttpResponse Refused(const std::string& url) {
    HttpResponse r;
    if (!Browser::IsSafeUrl(url)) r.error = "not a plain https address";
    return r;
}

#ifndef __EMSCRIPTEN__
// The address fetched into the cache (see Keep). Runs on the worker.
fs::path Fetch(const std::string& url, const fs::path& file, const HttpLimits& limits, std::string& error) {
    HttpResponse refused = Refused(url);
    return Keep(refused.error.empty() ? HttpClient::Default().Get(url, limits) : refused, file, error);
}
#endif

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Sized to the cap first, then shrunk to the bytes really read; a file that cannot be opened
    // gives an empty string.
    std::string text(kMaxCachedTextBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// Reads the leading number only: "1.2.3" gives 1.2. Text without one, the empty string included,
// makes std::stof throw and gives 0.
float ParseFloat(const std::string& text) {
    try {
        return std::stof(text);
    } catch (...) {
        return 0.f;
    }
}

}  // namespace

fs::path cpManager::LinkListFile() {
    return Assets::Root() / "config" / "CrossPromotion.json";
}

// A file that cannot be opened gives an empty list without a warning; one with the wrong content
// is logged by ParseLinkList.
std::vector<cpManager::Links> cpManager::ReadLinkList(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLinkList(text.str(), file.string());
}

// A field that is missing or not a string reads as empty, so the link just stays hidden.
static std::string StringField(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<cpManager::Links> cpManager::ParseLinkList(const std::string& text, const std::string& source) {
    std::vector<Links> links;
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends in the same warning as a wrong layout.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("links") || !doc["links"].is_array()) {
        Log::Warn("cross-promotion: ", source, " has no list of links; no tiles");
        return links;
    }
    for (const auto& entry : doc["links"]) {
        // A skipped entry leaves no gap: link numbers are positions in the result, so in a list of
        // a number followed by an object, the object becomes link 0.
        if (!entry.is_object()) continue;
        Links l;
        l.name = StringField(entry, "name");
        l.TextUrl = StringField(entry, "TextUrl");
        l.ImageUrl = StringField(entry, "ImageUrl");
        l.Link = StringField(entry, "Link");
        links.push_back(std::move(l));
    }
    return links;
}

void cpManager::Awake() {
    KeepFirstInstance(instance, this);
}

void cpManager::Start() {
    // Results are delivered to `instance`, so another copy must not start a fetch of its own.
    if (instance.get() != this) return;
    if (linkListUrl.empty()) return StartFetching();
    FetchLinkList();
}

void cpManager::FetchLinkList() {
    if (!Browser::IsSafeUrl(linkListUrl)) {
        Log::Warn("cross-promotion: the link list's address is not a plain https address; no tiles");
        return;
    }
    // The answer may arrive after this component is gone, hence a Ref that is tested first.
    Ref<cpManager> self = this;
    HttpClient::Default().GetAsync(linkListUrl, limits, [self, url = linkListUrl](const HttpResponse& r) {
        if (!self) return;
        if (!r.ok) {
            Log::Warn("cross-promotion: the link list at ", url, " could not be fetched (", r.error,
                      "); no tiles");
            return;
        }
        // Replaces the whole list, and must come before StartFetching, which copies the addresses
        // and numbers from it.
        self->_links = ParseLinkList(r.body, url);
        self->StartFetching();
    });
}

// The component's own folder wins, then the shared default, then a "CrossPromotion" folder beside
// the preferences file.
fs::path cpManager::CacheFolder() const {
    if (!cacheFolder.empty()) return cacheFolder;
    if (!defaultCacheFolder.empty()) return defaultCacheFolder;
    fs::path prefs = PlayerPrefs::DefaultPath();
    return prefs.empty() ? fs::path() : prefs.parent_path() / "CrossPromotion";
}

void cpManager::StartFetching() {
    versionID = ParseFloat(DeviceInfo::Version());
    if (fetching_ || (_links.empty() && !isAdBackendCall)) return;
    auto job = std::make_shared<Job>();
    // Links with an empty address are copied too, since leaving one out would shift the numbers of
    // those after it.
    for (const auto& l : _links) job->links.push_back({l.TextUrl, l.ImageUrl});
    if (isAdBackendCall) job->adsStatusUrl = AdsStatusLink, job->bannerStatusUrl = bannerAdLink;
    job->cache = CacheFolder();
    job->limits = limits;
    job->cancel = cancel_;
    // A raw pointer to the flag that job->cancel co-owns, so it stays valid for as long as the job
    // does.
    job->limits.cancel = cancel_.get();
    fetching_ = true;
#ifdef __EMSCRIPTEN__
    FetchInTurn(job, Requests(*job), 0);  // the browser fetches without a thread
#else
    // The last fetch's worker has posted its end by now; a std::thread still joinable when it is
    // replaced would end the game.
    if (worker_.joinable()) worker_.join();
    // Captures the job and not `this`, so the worker cannot reach the component's fields.
    worker_ = std::thread([job] {
        for (const Request& r : Requests(*job)) {
            if (*job->cancel) break;
            std::string error;
            fs::path file = Fetch(r.url, r.cache, job->limits, error);
            // Captured by copy, because the loop's variables are gone by the time the main thread
            // runs this.
            MainThreadQueue::Post([r, file, error] { Deliver(r, file, error); });
        }
        MainThreadQueue::Post([] { Deliver({}, {}, {}); });
    });
#endif
}

// Every fetch of a job in order: each link's text and image, then the status texts. A request
// with no url ends the job.
std::vector<cpManager::Request> cpManager::Requests(const Job& job) {
    std::vector<Request> list;
    // Two links give text 0, image 0, text 1, image 1. Ready relies on each text coming before its
    // image.
    for (int id = 0; id < static_cast<int>(job.links.size()); ++id)
        for (bool image : {false, true}) {
            const std::string& url = image ? job.links[id].imageUrl : job.links[id].textUrl;
            list.push_back({url, CacheFile(job.cache, image ? "image" : "text", url), id, image, false});
        }
    for (bool ads : {true, false}) {
        const std::string& url = ads ? job.adsStatusUrl : job.bannerStatusUrl;
        // A status with no address is left out; the id -1 is what sends the others to
        // ReceivedStatus.
        if (!url.empty()) list.push_back({url, CacheFile(job.cache, "status", url), -1, false, ads});
    }
    return list;
}

// On the main thread: one request's outcome reaches the manager, if it is still there.
void cpManager::Deliver(const Request& r, const fs::path& file, const std::string& error) {
    if (!instance) return;
    cpManager& m = *instance;
    if (r.url.empty())
        m.fetching_ = false;
    else if (r.id >= 0)
        m.Received(r.id, r.image, file, error);
    else
        m.ReceivedStatus(r.adsStatus, file.empty() ? std::string() : ReadText(file));
}

// Handles one request and lets its answer start the next, carrying the list and position along. A
// raised cancel flag ends the chain without a final Deliver.
void cpManager::FetchInTurn(std::shared_ptr<Job> job, std::vector<Request> list, size_t next) {
    if (*job->cancel) return;
    if (next == list.size()) return Deliver({}, {}, {});
    // A copy, because the list it comes from is moved into the callback below.
    const Request r = list[next];
    auto answered = [job, list = std::move(list), next](const HttpResponse& response) mutable {
        std::string error;
        fs::path file = Keep(response, list[next].cache, error);
        // Tested again since the flag may have been raised while the request was under way; the
        // answer is still cached.
        if (!*job->cancel) Deliver(list[next], file, error);
        FetchInTurn(job, std::move(list), next + 1);
    };
    // A refusal is posted instead of answered on the spot, so a run of refused addresses does not
    // nest one call inside another.
    HttpResponse refused = Refused(r.url);
    if (!refused.error.empty())
        return MainThreadQueue::Post([answered, refused]() mutable { answered(refused); });
    HttpClient::Default().GetAsync(r.url, job->limits, std::move(answered));
}

void cpManager::Received(int id, bool isImage, const fs::path& file, const std::string& error) {
    // `_links` is public and may have changed since the job copied it.
    if (!Has(id)) return;
    Links& link = _links[id];
    const std::string& url = isImage ? link.ImageUrl : link.TextUrl;
    if (file.empty()) {
        link.failed = true;
        Log::WarnOnce("cross-promotion " + url,
                      "cross-promotion: " + url + " could not be fetched (" + error + ")");
        return;
    }
    if (!isImage) {
        link.text = ReadText(file);
        return;
    }
    link.CpTexture = OutsideImage::Load(file, kMaxImageSide);
    if (link.CpTexture) return;
    link.failed = true;  // the loader has logged why
    std::error_code ec;
    fs::remove(file, ec);  // a broken copy never stands in for a later good one
}

// A failed fetch with no cached copy arrives as empty text, which clears the status and, for the
// ads status, sets AdsVersionID to 0.
void cpManager::ReceivedStatus(bool ads, const std::string& text) {
    if (ads) {
        getAdsStatus = text;
        AdsVersionID = ParseFloat(text);
    } else {
        getBannerStatus = text;
    }
}

// The text is not tested: its outcome is delivered before the picture's, so it has been handled
// once CpTexture is set.
bool cpManager::Ready(int id) const {
    return Has(id) && !_links[id].failed && _links[id].CpTexture != nullptr;
}

void cpManager::OnDestroy() {
    *cancel_ = true;
    // The flag has to go up before the join: the worker tests it ahead of each request, and would
    // otherwise work through the rest of the list while the main thread waits.
    if (worker_.joinable()) worker_.join();
}

// The list has to be in place before Start runs, because that is where its addresses are copied
// for fetching.
void CrossPromotionPrefab(Transform* parent) {
    auto* manager = GameObject::Create("cpManager", parent)->AddComponent<cpManager>();
    manager->_links = cpManager::ReadLinkList(cpManager::LinkListFile());
}
