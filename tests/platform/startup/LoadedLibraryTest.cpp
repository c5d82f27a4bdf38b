// Libraries opened when first used: the loader finds a library's functions, and says which
// library or function is missing instead of failing later; and the game program maps none of
// the libraries it loads that way when it starts, nor its own layers as shared libraries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/LoadedLibrary.h"
#include "support/ProgramRun.h"

namespace pn {
namespace {

TEST(LoadedLibrary, FindsFunctionsAndNamesWhatIsMissing) {
    LoadedLibrary math("libm.so.6");
    double (*cosine)(double) = nullptr;
    math.Find("cos", cosine);
    ASSERT_TRUE(math.Ok()) << math.Error();
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    void (*missing)() = nullptr;
    math.Find("pn_no_such_function", missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(math.Ok());
    EXPECT_EQ(math.Error(), "libm.so.6 has no pn_no_such_function");

    LoadedLibrary absent("libpn-no-such-library.so.1");
    void (*none)() = nullptr;
    absent.Find("anything", none);
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(absent.Ok());
    EXPECT_EQ(absent.Error().rfind("libpn-no-such-library.so.1 cannot be loaded: ", 0), 0u) << absent.Error();
}

TEST(LoadedLibrary, TheGameStartsWithoutTheLibrariesItLoadsWhenUsed) {
    // The dynamic loader names every library it maps (glibc's LD_DEBUG=files).
    const testing::ProgramResult run = testing::RunProgram({"--version"}, {{"LD_DEBUG", "files"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("file="), std::string::npos) << "no loader report to read";
    // Not libdbus: SDL's PulseAudio output links it.
    for (const char* library : {"libcurl", "libSDL2_mixer", "libSDL2_image", "libSDL2_ttf", "libfreetype",
                                "libtiff", "libpn_platform", "libpn_game", "libpn_app"})
        EXPECT_EQ(run.err.find(std::string("file=") + library), std::string::npos)
            << library << " is mapped at start";
    EXPECT_NE(run.err.find("file=libSDL2-2.0"), std::string::npos) << "SDL, linked, is mapped";
}

}  // namespace
}  // namespace pn
