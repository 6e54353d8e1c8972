// assetgen --out <assets folder> --font <ttf or ttc> [--only <manifest path>]...
// Draws and synthesizes the game's pictures and sounds into the assets folder.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "assetgen/Generator.h"

// Reads options as flag and value pairs, then generates either everything or just the paths given
// with --only. A repeated --out or --font replaces the earlier value, while --only adds up.
// Returns 2 for a wrong command line, 1 when generating throws and 0 on success.
int main(int argc, char** argv) {
    std::string out;
    std::string font;
    std::vector<std::string> only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            out = argv[i + 1];
        } else if (flag == "--font") {
            font = argv[i + 1];
        } else if (flag == "--only") {
            only.emplace_back(argv[i + 1]);
        } else {
            std::fprintf(stderr, "assetgen: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // argc counts the program name, so complete pairs make it odd. An even count means a last flag
    // without its value, which the loop above does not look at.
    if (out.empty() || font.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: assetgen --out <assets folder> --font <font file> [--only <path>]...\n");
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const assetgen::AssetGenerator generator(font);
        if (only.empty()) {
            generator.generateAll(out);
        } else {
            for (const auto& path : only) generator.generate(path, out);
        }
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        // With --only this counts the paths as given, so one named twice counts twice.
        std::printf("assetgen: %zu files in %s (%lld ms)\n",
                    only.empty() ? assetgen::AssetGenerator::manifestPaths().size() : only.size(),
                    out.c_str(), static_cast<long long>(ms));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
