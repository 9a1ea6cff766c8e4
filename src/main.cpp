// The game program: parses the command line and hands the application the game's entry points.

#include <cstdio>
#include <string>
#include <vector>

#include "ads/AdSetup.h"
#include "ads/cpManager.h"
#include "dev/Autopilot.h"
#include "menus/GameScenes.h"
#include "menus/SaveTroubleNotice.h"
#include "modes/SlimeImageMode.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameDescriptor.h"

namespace {
// Only fills in the descriptor. The lambdas run when the application calls them, so no scene is
// registered at this point.
GameDescriptor Gloop() {
    GameDescriptor game;
    game.registerScenes = [] {
        RegisterGameScenes();
        SaveTroubleNotice::Install();
    };
    game.startAutopilot = [](const std::filesystem::path& folder) { Autopilot::Begin(folder); };
    game.autopilotExitCode = Autopilot::ExitCode;
    game.backdropSprite = "Backdrop";
    return game;
}
}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program's own name.
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine options = CommandLine::Parse(args);
    // Help is tested before errors, so it wins when both are set. It prints to stdout and exits
    // with 0, while bad options go to stderr and exit with 2.
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "gloop: %s\n%s", options.error.c_str(), CommandLine::Usage());
        return 2;
    }
    std::string adsError;
    // Ad options are checked before the application starts, so a bad one ends the program with the
    // usage text.
    if (!AdSetup::Configure(options.ads, adsError)) {
        std::fprintf(stderr, "gloop: %s\n%s", adsError.c_str(), CommandLine::Usage());
        return 2;
    }
    cpManager::linkListUrl = options.promo;
    // `--scene SlimeImageMode --photo FILE` shows that picture on the slime straight away.
    SlimeImageMode::pickOnStart = options.scene == "SlimeImageMode" && !options.photo.empty();
    // The static settings above must be in place before this call, whose result becomes the exit
    // code.
    return Application::Run(options, Gloop());
}
