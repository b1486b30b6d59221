// What the X screen shows equals what the headless backend draws: the
// program's screenshot run goes through its states on a virtual X server,
// once with the openbox window manager and once without one, and at each
// state the root window's pixels (xwd -root, as a user's screenshot takes
// them) at every visible window's client area must equal the headless
// pictures of the same state, with the windows above it laid over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/Pictures.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using pictures::Picture;

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
    // What a window manager draws around the client area.
    int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;

    bool InFrame(int sx, int sy) const {
        const bool inOuter = sx >= x - frameLeft && sx < x + width + frameRight && sy >= y - frameTop &&
                             sy < y + height + frameBottom;
        const bool inClient = sx >= x && sx < x + width && sy >= y && sy < y + height;
        return inOuter && !inClient;
    }
};

std::vector<Place> ParsePlaces(std::istream& in, const std::string& until = {}) {
    std::vector<Place> places;
    std::string line;
    while (std::getline(in, line) && line != until) {
        std::istringstream fields(line);
        int k;
        Place p;
        if (fields >> k >> p.x >> p.y >> p.width >> p.height) places.push_back(p);
    }
    return places;
}

// The headless picture of window k with the windows above it laid over it
// where the screen has them.
Picture Expected(const std::string& stem, const std::vector<Place>& onScreen, size_t k, std::string* error) {
    Picture canvas;
    if (!pictures::ReadPpm(stem + "-" + std::to_string(k) + ".ppm", &canvas)) *error = "no headless picture";
    for (size_t j = k; j-- > 0;) {
        Picture above;
        if (!pictures::ReadPpm(stem + "-" + std::to_string(j) + ".ppm", &above)) continue;
        const int dx = onScreen[j].x - onScreen[k].x, dy = onScreen[j].y - onScreen[k].y;
        for (int y = 0; y < above.height; ++y) {
            for (int x = 0; x < above.width; ++x) {
                const int cx = x + dx, cy = y + dy;
                if (cx >= 0 && cy >= 0 && cx < canvas.width && cy < canvas.height) canvas.Set(cx, cy, above.At(x, y));
            }
        }
    }
    return canvas;
}

class ScreenMatchesHeadless : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available() || !xvfb::OnPath("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd not installed";
        if (GetParam() && !xvfb::OnPath("openbox")) GTEST_SKIP() << "openbox not installed";
        char pattern[] = "/tmp/quilmo-screen-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const testsupport::RunResult headless =
            testsupport::Run({QUILMO_EXECUTABLE, "--screenshots", m_folder + "/headless", "--windows"}, {TempDir()});
        ASSERT_EQ(headless.code, 0) << headless.err;
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        if (GetParam()) {
            ASSERT_TRUE(m_x.StartOpenbox(m_wm)) << "openbox did not start";
        }
    }

    void TearDown() override {
        m_program.Stop();
        m_wm.Stop();
        m_x.Stop();
        if (!m_folder.empty() && !HasFailure()) fs::remove_all(m_folder);
    }

    // The window manager's frame extents of the program's windows, matched
    // to the places by position and size.
    void AddFrames(std::vector<Place>& places) {
        std::istringstream ids(m_x.Run("xdotool search --class quilmo"));
        std::string id;
        while (std::getline(ids, id)) {
            std::istringstream geometry(m_x.Run("xwininfo -id " + id));
            std::string line;
            int x = 0, y = 0, width = 0, height = 0;
            while (std::getline(geometry, line)) {
                std::sscanf(line.c_str(), " Absolute upper-left X: %d", &x);
                std::sscanf(line.c_str(), " Absolute upper-left Y: %d", &y);
                std::sscanf(line.c_str(), " Width: %d", &width);
                std::sscanf(line.c_str(), " Height: %d", &height);
            }
            const std::string extents = m_x.Run("xprop -id " + id + " _NET_FRAME_EXTENTS");
            int left = 0, right = 0, top = 0, bottom = 0;
            if (std::sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &left, &right, &top,
                            &bottom) != 4) {
                continue;
            }
            for (Place& p : places) {
                if (p.x == x && p.y == y && p.width == width && p.height == height) {
                    p.frameLeft = left, p.frameRight = right, p.frameTop = top, p.frameBottom = bottom;
                }
            }
        }
    }

    // Compares every window of one state; returns a line per differing
    // window. Where a window manager's frame of a window above lies, the
    // screen shows the frame: those pixels are not compared.
    std::string CompareShot(const std::string& name, std::vector<Place> onScreen) {
        AddFrames(onScreen);
        const std::string dump = m_folder + "/" + name + ".xwd";
        m_x.Run("xwd -root -silent -out " + dump);
        Picture screen;
        if (!pictures::ReadXwd(dump, &screen)) return name + ": the screen could not be read\n";
        std::ifstream list(m_folder + "/headless/" + name + ".windows");
        const std::vector<Place> headless = ParsePlaces(list);
        if (headless.size() != onScreen.size()) {
            return name + ": " + std::to_string(onScreen.size()) + " windows on the screen, " +
                   std::to_string(headless.size()) + " headless\n";
        }
        std::string report;
        for (size_t k = 0; k < onScreen.size(); ++k) {
            std::string error;
            Picture expected = Expected(m_folder + "/headless/" + name, onScreen, k, &error);
            if (!error.empty()) return name + ": " + error + "\n";
            const Place& at = onScreen[k];
            Picture seen{expected.width, expected.height, expected.pixels};
            int differing = 0;
            for (int y = 0; y < expected.height; ++y) {
                for (int x = 0; x < expected.width; ++x) {
                    const int sx = at.x + x, sy = at.y + y;
                    if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
                    bool framed = false;
                    for (size_t j = 0; j < k; ++j) framed = framed || onScreen[j].InFrame(sx, sy);
                    if (framed) continue;
                    seen.Set(x, y, screen.At(sx, sy));
                    if (seen.At(x, y) != expected.At(x, y)) ++differing;
                }
            }
            if (differing > 0) {
                const std::string stem = m_folder + "/" + name + "-" + std::to_string(k);
                pictures::WritePpm(seen, stem + "-screen.ppm");
                pictures::WritePpm(expected, stem + "-headless.ppm");
                report += name + " window " + std::to_string(k) + ": " + std::to_string(differing) +
                          " pixels differ (" + stem + "-screen.ppm)\n";
            }
        }
        return report;
    }

    std::string m_folder;
    xvfb::Session m_x;
    // Both runs keep their sample files at the same place, so that the file
    // dialogs show the same folder.
    std::string TempDir() const { return "TMPDIR=" + m_folder; }

    testsupport::ChildProcess m_wm;
    testsupport::ChildProcess m_program;
};

TEST_P(ScreenMatchesHeadless, EveryStateOfTheScreenshotRun) {
    testsupport::ChildOptions options = m_x.On();
    options.env.push_back(TempDir());
    options.in = options.out = testsupport::Stream::Pipe;
    ASSERT_TRUE(m_program.Start({QUILMO_EXECUTABLE, "--screenshots", m_folder + "/screen", "--on-screen"}, options));
    std::string report;
    int shots = 0;
    std::string line;
    while (m_program.ReadLine(&line)) {
        if (line.rfind("shot ", 0) != 0) continue;
        const std::string name = line.substr(5);
        std::string places;
        while (m_program.ReadLine(&line) && line != "end") places += line + "\n";
        std::istringstream placeStream(places);
        report += CompareShot(name, ParsePlaces(placeStream));
        ++shots;
        ASSERT_TRUE(m_program.Write("\n"));
    }
    m_program.CloseInput();
    EXPECT_EQ(m_program.Wait(), 0) << "the screenshot run on the screen failed";
    int headlessShots = 0;
    for (const auto& entry : fs::directory_iterator(m_folder + "/headless")) {
        if (entry.path().extension() == ".windows") ++headlessShots;
    }
    EXPECT_EQ(shots, headlessShots);
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, ScreenMatchesHeadless, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

}  // namespace
