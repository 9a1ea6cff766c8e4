// Start-up time and peak memory of the game against a bare SDL2 program that opens the same kind of
// headless software renderer and presents one frame. Each round runs every program once, in turn
// (so a busy machine slows them alike); the medians and their ratio to the bare program are printed.
//   exec -> exit after the first frame of Splash and of ClassicMode (--headless --frames 1)
//   peak resident memory of each run, and optionally of a whole --autopilot run
// Run: build/bench/startup [rounds=9] [--autopilot] [--against OTHER_GLOOP]
// --against runs another build of the game in the same rounds (before and after a change).
// The game's runs use a save and a pictures folder of their own under /tmp.
// With --autopilot it also prints the steps of the road that held the most, from the autopilot's
// memory log (resident memory and picture pixels at each screenshot).

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

int BareProgram() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 250, 230, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_Quit();
    return 0;
}

struct Run {
    double ms;
    double peakMiB;
};

Run Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot run %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Measure {
    std::string label;
    std::vector<std::string> args;
    std::vector<double> ms, mib;
};

void SetUpPrivateFolders() {
    fs::path home = fs::temp_directory_path() / ("gloop-startup-bench-" + std::to_string(::getpid()));
    fs::create_directories(home / "Pictures");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The autopilot's memory log, its steps with the most resident first.
void PrintBiggestSteps(const fs::path& log, size_t count) {
    std::ifstream in(log);
    std::string line;
    std::vector<std::pair<double, std::string>> steps;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string shot;
        double resident = 0;
        if (std::getline(fields, shot, '\t') && fields >> resident) steps.emplace_back(resident, line);
    }
    if (steps.empty()) return;
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("\nautopilot steps holding the most (%s):\n", log.c_str());
    std::printf("shot\tresident MiB\tpeak resident MiB\tpicture pixels MiB\tpictures decoded\tpictures\n");
    for (size_t i = 0; i < std::min(count, steps.size()); ++i) std::printf("%s\n", steps[i].second.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return BareProgram();
    int rounds = 9;
    bool autopilot = false;
    std::string other;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autopilot") == 0)
            autopilot = true;
        else if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc)
            other = argv[++i];
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    SetUpPrivateFolders();
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string game = (fs::path(self).parent_path().parent_path() / "gloop").string();
    const std::string shots =
        (fs::temp_directory_path() / ("gloop-startup-shots-" + std::to_string(::getpid())));
    std::vector<Measure> measures = {{"bare SDL2 program", {self, "--bare"}, {}, {}}};
    auto add = [&](const std::string& binary, const std::string& tag) {
        measures.push_back({tag + "Splash, first frame",
                            {binary, "--headless", "--scene", "Splash", "--frames", "1"},
                            {},
                            {}});
        measures.push_back({tag + "ClassicMode, first frame",
                            {binary, "--headless", "--scene", "ClassicMode", "--frames", "1"},
                            {},
                            {}});
        if (autopilot)
            measures.push_back({tag + "--autopilot, whole run",
                                {binary, "--headless", "--autopilot", tag.empty() ? shots : shots + "-other"},
                                {},
                                {}});
    };
    add(game, "");
    if (!other.empty()) add(other, "other: ");
    for (int r = 0; r < rounds; ++r)
        for (auto& m : measures) {
            if (r > 0 && m.args.size() > 3 && m.args[2] == "--autopilot") continue;  // one run is enough
            Run run = Spawn(m.args);
            m.ms.push_back(run.ms);
            m.mib.push_back(run.peakMiB);
        }
    const double bare = Median(measures[0].ms);
    std::printf("%-36s %12s %10s %12s\n", "program", "median ms", "x bare", "peak MiB");
    for (auto& m : measures)
        std::printf("%-36s %12.1f %10.1f %12.1f\n", m.label.c_str(), Median(m.ms), Median(m.ms) / bare,
                    Median(m.mib));
    std::printf("(%d rounds, medians; exec to exit after the frame)\n", rounds);
    if (autopilot) PrintBiggestSteps(fs::path(shots) / "memory.tsv", 5);
    return 0;
}
