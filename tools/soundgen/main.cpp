// soundgen: synthesises one named game sound as a 16-bit mono WAV file.
//   soundgen NAME OUT.wav    make one clip
//   soundgen --list          print every name it knows, one a line

#include <cstdio>
#include <string>

#include "Clips.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const std::string& n : ClipNames()) std::printf("%s\n", n.c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen NAME OUT.wav | soundgen --list\n");
        return 2;
    }
    const auto clip = MakeClip(argv[1]);
    if (!clip) {
        std::fprintf(stderr, "soundgen: no sound named '%s'\n", argv[1]);
        return 1;
    }
    if (!WriteWav(argv[2], *clip)) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
