// webdata ASSETS WORK SITE FIRST_LIST [--jpeg-quality N] [--ogg-quality Q] [--jobs N]
//
// Turns the built assets into the page's data packages: opaque pictures become JPEG, sounds Ogg
// Vorbis (each converted copy is kept in WORK and redone only when its source is newer), identical
// files are stored once, and the files FIRST_LIST names (one "Folder/Name" a line, '#' comments)
// go into the package the page downloads before the game starts.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Encoders.h"
#include "Packages.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path assets, work, site, firstList;
    int jpegQuality = 85;
    float oggQuality = 0.2f;
    unsigned jobs = 4;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--jpeg-quality" && hasValue)
            o.jpegQuality = std::stoi(argv[++i]);
        else if (a == "--ogg-quality" && hasValue)
            o.oggQuality = std::stof(argv[++i]);
        else if (a == "--jobs" && hasValue)
            o.jobs = std::max(1, std::stoi(argv[++i]));
        else
            plain.push_back(a);
    }
    if (plain.size() != 4) return false;
    o.assets = plain[0], o.work = plain[1], o.site = plain[2], o.firstList = plain[3];
    return true;
}

std::set<std::string> ReadFirstList(const fs::path& file) {
    std::set<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        line.erase(std::find(line.begin(), line.end(), '#'), line.end());
        line.erase(std::remove_if(line.begin(), line.end(), ::isspace), line.end());
        if (!line.empty()) names.insert(line);
    }
    return names;
}

// One built asset and what its browser form is.
struct Job {
    fs::path source, target;
    enum class Kind { Copy, Jpeg, Png, Ogg } kind = Kind::Copy;
    std::string name, servedPath;
};

bool Fresh(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    return fs::exists(target, ec) && fs::last_write_time(target, ec) >= fs::last_write_time(source, ec);
}

// Pictures without transparency become JPEG; the opacity check is redone only with the conversion.
Job Plan(const Options& o, const fs::path& source) {
    fs::path rel = fs::relative(source, o.assets);
    Job job;
    job.source = job.target = source;
    std::string ext = rel.extension().string();
    fs::path stem = rel.parent_path() / rel.stem();
    job.name = stem.generic_string();
    if (ext == ".wav") {
        job.kind = Job::Kind::Ogg;
        job.target = o.work / (stem.string() + ".ogg");
    } else if (ext == ".png") {
        fs::path jpeg = o.work / (stem.string() + ".jpg");
        bool opaque = Fresh(source, jpeg) || (!Fresh(source, o.work / rel) && Encoders::IsOpaquePng(source));
        job.kind = opaque ? Job::Kind::Jpeg : Job::Kind::Png;
        job.target = opaque ? jpeg : o.work / rel;
    }
    std::string served = job.kind == Job::Kind::Copy ? rel.generic_string()
                                                     : fs::relative(job.target, o.work).generic_string();
    job.servedPath = "/assets/" + served;
    return job;
}

bool Convert(const Options& o, const Job& job) {
    if (job.kind == Job::Kind::Copy || Fresh(job.source, job.target)) return true;
    fs::create_directories(job.target.parent_path());
    bool ok = job.kind == Job::Kind::Jpeg  ? Encoders::PngToJpeg(job.source, job.target, o.jpegQuality)
              : job.kind == Job::Kind::Png ? Encoders::RecompressPng(job.source, job.target)
                                           : Encoders::WavToOgg(job.source, job.target, o.oggQuality);
    if (!ok) std::cerr << "webdata: cannot convert " << job.source << "\n";
    return ok;
}

std::vector<fs::path> BuiltAssets(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Plans and converts every asset on `jobs` threads; false when any conversion failed.
bool PlanAndConvert(const Options& o, std::vector<Job>& jobs) {
    std::vector<fs::path> sources = BuiltAssets(o.assets);
    jobs.resize(sources.size());
    std::atomic<size_t> next = 0;
    std::atomic<bool> ok = true;
    auto work = [&] {
        for (size_t i; (i = next++) < sources.size();) {
            jobs[i] = Plan(o, sources[i]);
            if (!Convert(o, jobs[i])) ok = false;
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < o.jobs; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr
            << "usage: webdata ASSETS WORK SITE FIRST_LIST [--jpeg-quality N] [--ogg-quality Q] [--jobs N]\n";
        return 2;
    }
    std::vector<Job> jobs;
    if (!PlanAndConvert(o, jobs)) return 1;
    std::vector<WebFile> files;
    for (const auto& j : jobs) files.push_back({j.name, j.target, j.servedPath});
    fs::create_directories(o.site);
    Packages packages(std::move(files), ReadFirstList(o.firstList));
    if (!packages.Write(o.site)) return 1;
    for (const auto& s : packages.Summary())
        std::cout << "webdata: " << s.file << ": " << s.bytes / 1024 << " KB, " << s.files << " files, "
                  << s.links << " links\n";
    return 0;
}
