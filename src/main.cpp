// The game program: parses the command line and hands over to the application loop.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine options = CommandLine::Parse(args);
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "gloop: %s\n%s", options.error.c_str(), CommandLine::Usage());
        return 2;
    }
    return Application::Run(options);
}
