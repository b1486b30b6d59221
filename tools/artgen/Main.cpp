// quilmo-artgen: draws the program's bitmaps.
//   quilmo-artgen --out DIR            write every bitmap as DIR/<name or id>.bmp
//   quilmo-artgen --png DIR            write what each bitmap shows as a PNG
//   quilmo-artgen --embed OUT.cpp BMP...   turn bitmap files into C++ arrays
//   quilmo-artgen --icons DIR          the application icon as DIR/<N>x<N>/apps/quilmo.png
//   quilmo-artgen --icon-array OUT.cpp the icon for the windows, as a C++ array
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Png.h"
#include "tools/artgen/AppIcon.h"
#include "tools/artgen/ArtSet.h"
#include "tools/artgen/ResourceEmbedder.h"

namespace {

// Exit code 2 marks a usage error, distinct from the 1 returned when drawing or writing fails.
int Usage() {
    std::fprintf(stderr, "usage: quilmo-artgen [--out DIR] [--png DIR]\n       quilmo-artgen --embed OUT.cpp FILE.bmp...\n"
                         "       quilmo-artgen --icons DIR | --icon-array OUT.cpp\n");
    return 2;
}

bool WriteBmp(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The bytes go to a .tmp file beside the target and are renamed over it only after they are
    // written, so a failed write leaves the target as it was.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A failed open or write leaves the stream failed, and false is returned before any
        // rename.
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

int WriteThemeIcons(const std::string& dir) {
    // Each size gets DIR/NxN/apps/quilmo.png; a size of 48 would give 48x48/apps/quilmo.png. The
    // first failing save stops the loop with exit code 1.
    for (int size : artgen::kThemeIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(dir) / name / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        if (!artgen::SaveIconPng(artgen::DrawAppIcon(size), (folder / "quilmo.png").string(), &error)) {
            std::fprintf(stderr, "quilmo-artgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int WriteIconArray(const std::string& path) {
    std::vector<artgen::IconImage> icons;
    for (int size : artgen::kWindowIconSizes) icons.push_back(artgen::DrawAppIcon(size));
    const std::string source = artgen::IconArraySource(icons);
    // WriteBmp writes any bytes, so the generated source text reuses its write-then-rename.
    if (!WriteBmp(path, std::vector<uint8_t>(source.begin(), source.end()))) {
        std::fprintf(stderr, "quilmo-artgen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

int Generate(const std::string& bmpDir, const std::string& pngDir) {
    std::string fontMessage;
    // The fonts are checked before anything is drawn or any directory is created, so a missing
    // font produces no output at all.
    if (!platform::CheckJapaneseFonts(&fontMessage)) {
        std::fprintf(stderr, "quilmo-artgen: %s\n", fontMessage.c_str());
        return 1;
    }
    std::vector<artgen::ArtResource> art = artgen::BuildArtSet();
    // An empty directory means that kind of output is not wanted, and nothing is created for it.
    for (const std::string& dir : {bmpDir, pngDir}) {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    }
    for (const artgen::ArtResource& resource : art) {
        std::string stem = resource.FileStem();
        // The first failure in either format stops the whole run with exit code 1, leaving files
        // already written in place.
        if (!bmpDir.empty() && !WriteBmp(std::filesystem::path(bmpDir) / (stem + ".bmp"), artgen::BmpFile(resource.dib))) {
            std::fprintf(stderr, "quilmo-artgen: cannot write %s.bmp in %s\n", stem.c_str(), bmpDir.c_str());
            return 1;
        }
        if (!pngDir.empty()) {
            // The PNG is made by reading the DIB back as a bitmap, so it shows what the stored
            // bitmap shows.
            platform::Bitmap shown = platform::Bitmap::FromDib(platform::PackedDib(resource.dib));
            std::string error;
            if (!platform::SavePng(shown.Pixels(), (std::filesystem::path(pngDir) / (stem + ".png")).string(), &error)) {
                std::fprintf(stderr, "quilmo-artgen: %s\n", error.c_str());
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // --embed takes the output path followed by any number of bitmap paths, possibly none, and is
    // matched before the other options.
    if (args.size() >= 2 && args[0] == "--embed") {
        std::string error;
        std::vector<std::string> files(args.begin() + 2, args.end());
        if (!artgen::EmbedBitmaps(files, args[1], &error)) {
            std::fprintf(stderr, "quilmo-artgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // --icons and --icon-array need exactly one argument. With more, the loop below meets them as
    // unknown words and prints the usage.
    if (args.size() == 2 && args[0] == "--icons") return WriteThemeIcons(args[1]);
    if (args.size() == 2 && args[0] == "--icon-array") return WriteIconArray(args[1]);
    std::string bmpDir, pngDir;
    // --out and --png may come in any order, and a repeated one keeps its last value. A flag
    // without a value, or any other word, is a usage error.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            bmpDir = args[++i];
        } else if (args[i] == "--png" && i + 1 < args.size()) {
            pngDir = args[++i];
        } else {
            return Usage();
        }
    }
    if (bmpDir.empty() && pngDir.empty()) return Usage();
    return Generate(bmpDir, pngDir);
}
