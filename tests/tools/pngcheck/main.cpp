// Checks that a screenshot shows something: enough distinct colours, ink of
// a given colour inside given boxes (where a text is drawn), and whether two
// boxes show the same picture (one thing shown in two places, at about the
// same size) by their colour histograms; and that something is not shown: no
// ink of a colour in a box, or a box of one flat colour (where nothing may be
// drawn).
//
//   qv_pngcheck FILE [--colours N] [--ink X Y W H RRGGBB]...
//               [--no-ink X Y W H RRGGBB]... [--blank X Y W H]...
//               [--same X Y W H X2 Y2 W2 H2]... [--differ X Y W H X2 Y2 W2 H2]...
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

struct Box {
    int x, y, w, h;
};

struct Ink {
    enum Kind { Some, None, Flat };
    Kind kind = Some;
    Box box;
    int r, g, b;
};

// Two boxes that should (same) or should not show the same picture.
struct Pair {
    Box a, b;
    bool same;
};

// Two boxes show the same picture when their colour histograms (4 bits a
// channel, each as shares of its own box, so sizes may differ) have at least
// this much in common: the sum over colours of the smaller share; 1 for the
// same colours in the same proportions, 0 for none in common.
constexpr double kSameOverlap = 0.6;

int Usage() {
    std::fprintf(stderr,
                 "usage: qv_pngcheck FILE [--colours N] [--ink X Y W H RRGGBB]...\n"
                 "         [--no-ink X Y W H RRGGBB]... [--blank X Y W H]...\n"
                 "         [--same X Y W H X2 Y2 W2 H2]... [--differ X Y W H X2 Y2 W2 H2]...\n");
    return 2;
}

Box BoxAt(char** argv, int i) {
    return {std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
            std::atoi(argv[i + 3])};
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
    std::vector<Pair> pairs;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--colours" && i + 1 < argc) {
            minColours = std::atoi(argv[++i]);
        } else if ((a == "--same" || a == "--differ") && i + 8 < argc) {
            pairs.push_back({BoxAt(argv, i + 1), BoxAt(argv, i + 5), a == "--same"});
            i += 8;
        } else if ((a == "--ink" || a == "--no-ink") && i + 5 < argc) {
            Ink k{};
            k.kind = a == "--ink" ? Ink::Some : Ink::None;
            k.box = BoxAt(argv, i + 1);
            unsigned long rgb = std::strtoul(argv[i + 5], nullptr, 16);
            k.r = static_cast<int>((rgb >> 16) & 0xff);
            k.g = static_cast<int>((rgb >> 8) & 0xff);
            k.b = static_cast<int>(rgb & 0xff);
            inks.push_back(k);
            i += 5;
        } else if (a == "--blank" && i + 4 < argc) {
            Ink k{};
            k.kind = Ink::Flat;
            k.box = BoxAt(argv, i + 1);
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
    auto bucket = [](const std::array<int, 3>& c) {
        return static_cast<size_t>(((c[0] >> 4) << 8) | ((c[1] >> 4) << 4) | (c[2] >> 4));
    };
    // Each pixel of the box that lies in the image, clipped to it.
    auto each = [&](const Box& b, auto&& fn) {
        for (int y = std::max(0, b.y); y < std::min(s->h, b.y + b.h); ++y)
            for (int x = std::max(0, b.x); x < std::min(s->w, b.x + b.w); ++x) fn(at(x, y));
    };
    auto histogram = [&](const Box& b) {
        std::vector<double> h(4096, 0.0);
        double n = 0;
        each(b, [&](const std::array<int, 3>& c) {
            h[bucket(c)] += 1;
            n += 1;
        });
        if (n > 0)
            for (double& v : h) v /= n;
        return h;
    };
    // Colours that cover at least a few pixels, 4 bits a channel, so the
    // edges of shapes do not count as colours of their own.
    std::vector<int> counts(4096, 0);
    each({0, 0, s->w, s->h}, [&](const std::array<int, 3>& c) { ++counts[bucket(c)]; });
    int colours = 0;
    for (int n : counts)
        if (n >= 50) ++colours;
    std::printf("%s: %dx%d, %d colours\n", file.c_str(), s->w, s->h, colours);
    if (colours < minColours) {
        std::printf("  fewer colours than %d\n", minColours);
        ++failures;
    }
    for (Ink k : inks) {
        const Box& b = k.box;
        const int x0 = std::max(0, b.x), x1 = std::min(s->w, b.x + b.w);
        const int y0 = std::max(0, b.y), y1 = std::min(s->h, b.y + b.h);
        if (x0 >= x1 || y0 >= y1) {
            std::printf("  the box %d,%d %dx%d is outside the image\n", b.x, b.y, b.w, b.h);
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
        each(b, [&](const std::array<int, 3>& c) {
            const bool near = Near(c, k.r, k.g, k.b);
            found += (k.kind == Ink::Flat) ? !near : near;
        });
        if (k.kind == Ink::Flat) {
            std::printf("  blank (%02x%02x%02x) %d,%d %dx%d: %d other pixels\n", k.r, k.g, k.b, b.x,
                        b.y, b.w, b.h, found);
        } else {
            std::printf("  %sink %02x%02x%02x in %d,%d %dx%d: %d pixels\n",
                        k.kind == Ink::None ? "no " : "", k.r, k.g, k.b, b.x, b.y, b.w, b.h, found);
        }
        if (k.kind == Ink::Some && found < 30) {
            std::printf("  too little ink there\n");
            ++failures;
        } else if (k.kind != Ink::Some && found > 0) {
            std::printf("  something is drawn there\n");
            ++failures;
        }
    }
    for (const Pair& p : pairs) {
        std::vector<double> ha = histogram(p.a), hb = histogram(p.b);
        double overlap = 0;
        for (size_t i = 0; i < ha.size(); ++i) overlap += std::min(ha[i], hb[i]);
        std::printf("  %d,%d %dx%d and %d,%d %dx%d: colours %.2f in common\n", p.a.x, p.a.y, p.a.w,
                    p.a.h, p.b.x, p.b.y, p.b.w, p.b.h, overlap);
        if (p.same && overlap < kSameOverlap) {
            std::printf("  not the same picture (under %.2f)\n", kSameOverlap);
            ++failures;
        } else if (!p.same && overlap >= kSameOverlap) {
            std::printf("  the same picture (%.2f or more)\n", kSameOverlap);
            ++failures;
        }
    }
    SDL_FreeSurface(s);
    return failures ? 1 : 0;
}
