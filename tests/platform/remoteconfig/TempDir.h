// A fresh folder under the system temp directory, removed with everything in it.
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

namespace pn::testing {

class TempDir {
public:
    TempDir() {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() /
                ("pn-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace pn::testing
