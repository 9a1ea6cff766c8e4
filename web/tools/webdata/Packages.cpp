/*
 * Packs the converted assets into two data files and a JSON index of where each one lies. The
 * constructor sorts the files so those of the first scene lead; Write then appends each new
 * content to its package's blob and records repeats as links. Both blobs are built in memory
 * before anything is written, and the index goes last.
 */
#include "Packages.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool ReadAll(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// One package being filled: its blob and its index entry.
struct Package {
    std::string file;
    std::string blob;
    json files = json::array();
    json links = json::array();
};

}  // namespace

Packages::Packages(std::vector<WebFile> files, std::set<std::string> first)
    : files_(std::move(files)), first_(std::move(first)) {
    // The first package's files come first, so a file with a twin in the other package is stored
    // in the first one and the twin becomes a link to it.
    std::stable_sort(files_.begin(), files_.end(), [this](const WebFile& a, const WebFile& b) {
        // count is 1 or 0, so listed names sort ahead; the stable sort keeps the given order
        // within each group.
        return first_.count(a.name) > first_.count(b.name);
    });
}

bool Packages::Write(const fs::path& site) {
    // Starts with every listed name and strikes off those that have a file; any left over stop the
    // run before output is written.
    std::set<std::string> missing = first_;
    for (const auto& f : files_) missing.erase(f.name);
    for (const auto& name : missing)
        std::cerr << "webdata: the first scene's list names '" << name << "', which no asset has\n";
    if (!missing.empty()) return false;

    Package packs[2];
    packs[0].file = "gloop-first.data";
    packs[1].file = "gloop-more.data";
    std::map<std::string, std::string> stored;  // contents -> the path they were stored under
    for (const auto& f : files_) {
        Package& p = packs[first_.count(f.name) ? 0 : 1];
        std::string bytes;
        if (!ReadAll(f.source, bytes)) {
            std::cerr << "webdata: cannot read " << f.source << "\n";
            return false;
        }
        // Whole contents serve as the key, so only byte-identical files match. Bytes move into the
        // map, hence the read from it->first below.
        auto [it, fresh] = stored.try_emplace(std::move(bytes), f.servedPath);
        if (!fresh) {
            p.links.push_back({{"path", f.servedPath}, {"target", it->second}});
            continue;
        }
        // end is exclusive: files of 100 and 50 bytes get 0 to 100 and 100 to 150.
        size_t start = p.blob.size();
        p.blob += it->first;
        p.files.push_back({{"path", f.servedPath}, {"start", start}, {"end", p.blob.size()}});
    }

    json index = {{"packages", json::array()}};
    // Lets Write be called again without doubling the summary.
    summary_.clear();
    for (auto& p : packs) {
        std::ofstream out(site / p.file, std::ios::binary);
        out.write(p.blob.data(), static_cast<std::streamsize>(p.blob.size()));
        if (!out.good()) return false;
        index["packages"].push_back(
            {{"file", p.file}, {"bytes", p.blob.size()}, {"files", p.files}, {"links", p.links}});
        summary_.push_back({p.file, p.blob.size(), p.files.size(), p.links.size()});
    }
    std::ofstream out(site / "gloop-data.json");
    out << index.dump();
    return out.good();
}
