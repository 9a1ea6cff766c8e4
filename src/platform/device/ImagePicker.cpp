/*
 * Runs one picture pick at a time, from the request to the answer in a later frame. PickImage
 * opens the pick and tries the sources in turn; whichever source answers ends up in Choose, which
 * merely records the path. A hook in the input phase, DeliverAnswer, then calls the caller back
 * and closes the pick. All of this shares the single PendingPick and takes no lock, so it belongs
 * on the main thread.
 */
#include "platform/device/ImagePicker.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopFileChooser.h"
#include "platform/web/WebPicker.h"

namespace fs = std::filesystem;

namespace {
// Idle has both flags false; Open sets waiting, Choose swaps it for answered, and delivery returns
// to idle. The two are not true together.
struct PendingPick {
    ImagePicker::Answer answer;
    bool waiting = false;   // the player is choosing
    bool answered = false;  // the answer is ready for the next frame
    fs::path picked;
    Engine::HookId hook = -1;
};

PendingPick& Pick() {
    static PendingPick pick;
    return pick;
}

// Runs once a frame while a pick is open: hands a ready answer over, or asks the portal for one.
void DeliverAnswer() {
    auto& p = Pick();
    if (p.waiting && DesktopFileChooser::Active()) {
        fs::path picked;
        // Choose sets answered, so a path polled here is delivered further down in the same call.
        if (DesktopFileChooser::Poll(picked)) ImagePicker::Choose(picked);
    }
    if (!p.answered) return;
    Engine::RemoveHook(p.hook);
    p.hook = -1;
    // The answer and path are moved out and the state cleared before the call, because the answer
    // may start a new pick, which clearing afterwards would wipe out.
    auto answer = std::move(p.answer);
    fs::path picked = std::move(p.picked);
    p = {};
    if (answer) answer(picked);
}

void Open(ImagePicker::Answer answer) {
    auto& p = Pick();
    if (p.waiting || p.answered) {
        auto earlier = std::move(p.answer);
        // The replaced pick is answered right here, inside the new PickImage call, and gets an
        // empty path even if a file was chosen and only its delivery was outstanding.
        if (earlier) earlier({});
    }
    Engine::RemoveHook(p.hook);
    p = {};
    p.answer = std::move(answer);
    p.waiting = true;
    p.hook = Engine::AddHook(FramePhase::Input, DeliverAnswer);
}

bool IsPicture(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}
}  // namespace

void ImagePicker::PickImage(const std::string& mimeFilter, const std::string& title, Answer answer) {
    // Must come first: Choose and Cancel do nothing unless a pick is waiting.
    Open(std::move(answer));
    if (!scriptedAnswer.empty()) {
        Choose(scriptedAnswer);
        return;
    }
    const std::string shownTitle = title.empty() ? "Choose a photo" : title;
    if (desktopChooserEnabled &&
        DesktopFileChooser::Open(shownTitle, mimeFilter.empty() ? "image/*" : mimeFilter))
        return;
    if (WebPicker::Open(mimeFilter.empty() ? "image/*" : mimeFilter)) return;  // the browser's chooser
    if (showChooser) {
        showChooser(shownTitle);
        return;
    }
    Log::Warn("no picture chooser is available; the pick is cancelled");
    Cancel();
}

bool ImagePicker::Waiting() {
    return Pick().waiting;
}

// The first answer wins, as clearing waiting makes further calls return early until the next pick.
// The desktop chooser is closed whatever the source, for example when a dropped file answered.
void ImagePicker::Choose(const fs::path& picked) {
    auto& p = Pick();
    if (!p.waiting) return;
    DesktopFileChooser::Close();
    p.waiting = false;
    p.answered = true;
    p.picked = picked;
}

void ImagePicker::FileDropped(const fs::path& file) {
    if (Waiting()) {
        Choose(file);
    } else if (onUnaskedDrop) {
        onUnaskedDrop(file);
    }
}

std::vector<fs::path> ImagePicker::PicturesIn(const std::vector<fs::path>& folders, size_t cap) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::vector<fs::path> seen;
    for (const auto& folder : folders) {
        // Skips a folder listed twice, whose pictures would otherwise show up double. Paths are
        // compared as written, so two spellings of one folder count as two.
        if (std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
        seen.push_back(folder);
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec) || !IsPicture(it->path())) continue;
            found.emplace_back(it->last_write_time(ec), it->path());
        }
    }
    // Equal times fall back to the path, which keeps the order the same from one call to the next.
    // The cap comes after sorting, so the files cut are the oldest.
    std::sort(found.begin(), found.end(),
              [](auto& a, auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    std::vector<fs::path> files;
    for (size_t i = 0; i < found.size() && i < cap; ++i) files.push_back(found[i].second);
    return files;
}

// Leaves desktopChooserEnabled as it was.
void ImagePicker::Reset() {
    auto& p = Pick();
    Engine::RemoveHook(p.hook);
    p = {};
    DesktopFileChooser::Close();
    WebPicker::Reset();
    scriptedAnswer.clear();
    showChooser = nullptr;
    onUnaskedDrop = nullptr;
}
