// Runs a fuzz target over every file of its seed folders, as an ordinary
// test: a crash or a trap in the target fails it, and so does a folder
// without seeds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SeedsIn(const fs::path& folder) {
    std::vector<fs::path> seeds;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

bool Replay(const fs::path& seed) {
    std::ifstream in(seed, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        std::fprintf(stderr, "%s: cannot be read\n", seed.c_str());
        return false;
    }
    std::printf("%s (%zu bytes)\n", seed.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER...\n", argv[0]);
        return 2;
    }
    // The empty input first, as the fuzzer itself starts.
    static const uint8_t kNothing[1] = {0};
    LLVMFuzzerTestOneInput(kNothing, 0);
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> seeds = SeedsIn(argv[i]);
        if (seeds.empty()) {
            std::fprintf(stderr, "%s: no seeds\n", argv[i]);
            return 1;
        }
        for (const fs::path& seed : seeds) {
            if (!Replay(seed)) return 1;
        }
    }
    return 0;
}
