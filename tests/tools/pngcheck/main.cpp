// Checks that a screenshot shows something: enough distinct colours, and ink
// of a given colour inside given boxes (where a text is drawn); and that
// something is not shown: no ink of a colour in a box, or a box of one flat
// colour (where nothing may be drawn).
//
//   qv_pngcheck FILE [--colours N] [--ink X Y W H RRGGBB]...
//               [--no-ink X Y W H RRGGBB]... [--blank X Y W H]...
//
// Boxes are in image pixels from the top-left. Exit status 0 when every
// check holds; each failed check is printed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

struct Ink {
    enum Kind { Some, None, Flat };
    Kind kind = Some;
    int x, y, w, h;
    int r, g, b;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: qv_pngcheck FILE [--colours N] [--ink X Y W H RRGGBB]... "
                 "[--no-ink X Y W H RRGGBB]... [--blank X Y W H]...\n");
    return 2;
}

bool Near(const std::array<int, 3>& c, int r, int g, int b) {
    return std::abs(c[0] - r) <= 40 && std::abs(c[1] - g) <= 40 && std::abs(c[2] - b) <= 40;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string file = argv[1];
    int minColours = 0;
    std::vector<Ink> inks;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--colours" && i + 1 < argc) {
            minColours = std::atoi(argv[++i]);
        } else if ((a == "--ink" || a == "--no-ink") && i + 5 < argc) {
            Ink k{};
            k.kind = a == "--ink" ? Ink::Some : Ink::None;
            k.x = std::atoi(argv[i + 1]);
            k.y = std::atoi(argv[i + 2]);
            k.w = std::atoi(argv[i + 3]);
            k.h = std::atoi(argv[i + 4]);
            unsigned long rgb = std::strtoul(argv[i + 5], nullptr, 16);
            k.r = static_cast<int>((rgb >> 16) & 0xff);
            k.g = static_cast<int>((rgb >> 8) & 0xff);
            k.b = static_cast<int>(rgb & 0xff);
            inks.push_back(k);
            i += 5;
        } else if (a == "--blank" && i + 4 < argc) {
            Ink k{};
            k.kind = Ink::Flat;
            k.x = std::atoi(argv[i + 1]);
            k.y = std::atoi(argv[i + 2]);
            k.w = std::atoi(argv[i + 3]);
            k.h = std::atoi(argv[i + 4]);
            inks.push_back(k);
            i += 4;
        } else {
            return Usage();
        }
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot be read: %s\n", file.c_str(), IMG_GetError());
        return 1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return 1;
    auto at = [&](int x, int y) {
        uint32_t p = static_cast<const uint32_t*>(
            s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + static_cast<size_t>(x)];
        return std::array<int, 3>{static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
                                  static_cast<int>((p >> 16) & 0xff)};
    };
    int failures = 0;
    // Colours that cover at least a few pixels, 4 bits a channel, so the
    // edges of shapes do not count as colours of their own.
    std::vector<int> counts(4096, 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto c = at(x, y);
            ++counts[static_cast<size_t>(((c[0] >> 4) << 8) | ((c[1] >> 4) << 4) | (c[2] >> 4))];
        }
    int colours = 0;
    for (int n : counts)
        if (n >= 50) ++colours;
    std::printf("%s: %dx%d, %d colours\n", file.c_str(), s->w, s->h, colours);
    if (colours < minColours) {
        std::printf("  fewer colours than %d\n", minColours);
        ++failures;
    }
    for (Ink k : inks) {
        const int x0 = std::max(0, k.x), x1 = std::min(s->w, k.x + k.w);
        const int y0 = std::max(0, k.y), y1 = std::min(s->h, k.y + k.h);
        if (x0 >= x1 || y0 >= y1) {
            std::printf("  the box %d,%d %dx%d is outside the image\n", k.x, k.y, k.w, k.h);
            ++failures;
            continue;
        }
        if (k.kind == Ink::Flat) {
            // Anything unlike the box's own colour (its top-left pixel) is ink.
            auto c = at(x0, y0);
            k.r = c[0];
            k.g = c[1];
            k.b = c[2];
        }
        int found = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const bool near = Near(at(x, y), k.r, k.g, k.b);
                found += (k.kind == Ink::Flat) ? !near : near;
            }
        if (k.kind == Ink::Flat) {
            std::printf("  blank (%02x%02x%02x) %d,%d %dx%d: %d other pixels\n", k.r, k.g, k.b, k.x,
                        k.y, k.w, k.h, found);
        } else {
            std::printf("  %sink %02x%02x%02x in %d,%d %dx%d: %d pixels\n",
                        k.kind == Ink::None ? "no " : "", k.r, k.g, k.b, k.x, k.y, k.w, k.h, found);
        }
        if (k.kind == Ink::Some && found < 30) {
            std::printf("  too little ink there\n");
            ++failures;
        } else if (k.kind != Ink::Some && found > 0) {
            std::printf("  something is drawn there\n");
            ++failures;
        }
    }
    SDL_FreeSurface(s);
    return failures ? 1 : 0;
}
