// texgen: writes one named slime texture or generated sprite as a PNG.
//   texgen NAME OUT.png    make one picture
//   texgen --list          print every name it knows, one a line

#include <cstdio>
#include <string>

#include "Catalog.h"
#include "Pieces.h"

namespace {
// Turns a catalogue entry into its finished picture. Food, Blob and Thumb first paint the recipe
// on a 512 by 512 sheet, then shape or shrink it to e.size; Effect ignores the recipe and goes by
// e.index alone.
Image Make(const Entry& e) {
    switch (e.kind) {
        case Kind::Effect: {
            Image img(e.size, e.size, Rgb{}, 0.f);
            PaintEffectPiece(img, e.index);
            return img;
        }
        case Kind::Food: {
            Image tex(512, 512);
            PaintSlime(tex, e.recipe);
            Image img(e.size, e.size, Rgb{}, 0.f);
            PaintFoodThumb(img, tex, e.index);
            return img;
        }
        case Kind::Blob: {
            Image tex(512, 512);
            PaintSlime(tex, e.recipe);
            Image img(e.size, e.size, Rgb{}, 0.f);
            PaintSlimeBlob(img, tex);
            return img;
        }
        case Kind::Thumb: {
            Image tex(512, 512);
            PaintSlime(tex, e.recipe);
            return tex.Shrunk(e.size, e.size);
        }
        // Leaves the switch for the shared ending below, which paints straight at e.size with no
        // sheet in between.
        case Kind::Slime:
            break;
    }
    Image img(e.size, e.size);
    PaintSlime(img, e.recipe);
    return img;
}
}  // namespace

int main(int argc, char** argv) {
    // The list needs exactly one argument; with two, --list would be looked up as a picture name.
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const std::string& n : AllNames()) std::printf("%s\n", n.c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: texgen NAME OUT.png | texgen --list\n");
        return 2;
    }
    const auto entry = Lookup(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "texgen: no texture named '%s'\n", argv[1]);
        return 1;
    }
    const Image img = Make(*entry);
    // PaintSlime covers Slime and Thumb pictures edge to edge, and these are saved with 3; the
    // other kinds start from an Rgb{}, 0.f picture and take 4.
    if (!img.SavePng(argv[2], entry->kind == Kind::Slime || entry->kind == Kind::Thumb ? 3 : 4)) {
        std::fprintf(stderr, "texgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
