// `content check` run on a pack in the test's own process, with what it wrote to standard
// error: the fixture every proof of the content pack's checks starts from.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ContentCommand.h"

namespace pn::testing {

struct ContentCheckRun {
    int code = 0;
    std::string err;
};

inline ContentCheckRun CheckContentPack(const std::filesystem::path& pack) {
    ::testing::internal::CaptureStderr();
    const int code = RunContentCommand({"check", pack.string()});
    return {code, ::testing::internal::GetCapturedStderr()};
}

}  // namespace pn::testing
