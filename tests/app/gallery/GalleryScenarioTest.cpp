// The real program, headless, on the gallery: a script taps and strokes, and its
// screenshot shows the stroke, the widgets and the clicked state.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

class GalleryScenarioTest : public ::testing::Test {
protected:
    testing::TempDir tempDir;
    const fs::path& temp = tempDir.Path();

    // Runs the script; returns the exit code, with standard error in ERR.
    int Run(const std::string& script, std::string& err) {
        const fs::path file = temp / "script.txt";
        std::ofstream(file) << script;
        const testing::ProgramResult run = testing::RunScript(file, temp / "data", {"--scene", "Gallery"});
        err = run.err;
        return run.exitCode;
    }
};

// The pixel of a 540 x 960 screenshot under canvas point (x, y) from the top-left.
uint32_t Probe(SDL_Surface* surface, float x, float y) {
    const int px = static_cast<int>(x / 2), py = static_cast<int>(y / 2);
    Uint8 r, g, b, a;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + px * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

bool Near(uint32_t a, uint32_t b, int tolerance = 24) {
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            tolerance)
            return false;
    return true;
}

TEST_F(GalleryScenarioTest, TapStrokeAndScreenshotShowTheGalleryAtWork) {
    const fs::path shot = temp / "gallery.png";
    std::string err;
    ASSERT_EQ(Run("frames 150\n"
                  "tap Tap me\n"
                  "stroke 620 1350 760 1400 900 1450 over 0.5\n"
                  "stroke 250 1500 250 1300 over 0.3\n"
                  "frames 30\n"
                  "screenshot " +
                      shot.string() + "\n",
                  err),
              0)
        << err;
    SDL_Surface* surface = IMG_Load(shot.string().c_str());
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->w, 540);
    EXPECT_EQ(surface->h, 960);
    const uint32_t ink = 0x3D405BFF;
    EXPECT_TRUE(Near(Probe(surface, 760, 1400), ink));  // the stroke stays on the pad
    EXPECT_TRUE(Near(Probe(surface, 830, 1425), ink));
    EXPECT_FALSE(Near(Probe(surface, 760, 1300), ink));        // the pad above it is clear
    EXPECT_TRUE(Near(Probe(surface, 100, 1025), 0xFF9F1CFF));  // the progress bar's fill
    EXPECT_TRUE(Near(Probe(surface, 220, 680), 0x3A86FFFF));   // the tap button in its own colour
    EXPECT_TRUE(Near(Probe(surface, 860, 680), 0x90BCB7FF));   // the disabled button, faded
    SDL_FreeSurface(surface);
}

TEST_F(GalleryScenarioTest, TappingAnUnknownNameStopsTheRunWithItsLine) {
    std::string err;
    EXPECT_EQ(Run("frames 2\n# a comment\ntap NoSuchButton\nframes 2\n", err), 2);
    EXPECT_NE(err.find("script:3: no active object or button named NoSuchButton"), std::string::npos) << err;
    EXPECT_EQ(Run("stroke 1 2 3\n", err), 2);
    EXPECT_NE(err.find("script:1:"), std::string::npos) << err;
}

}  // namespace
}  // namespace pn
