// Fuzzes the stage-file reader: any bytes as a stage folder's stage.json either load a stage
// whose values are inside the canvas or give one error line naming the file; never a crash
// or an escaping exception. The pictures the seeds name sit beside the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/content/ContentPack.h"

namespace {

std::filesystem::path StageFolder() {
    static const std::filesystem::path folder = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("pn-stage-fuzz-" + std::to_string(getpid())) / "stages" / "001";
        std::filesystem::create_directories(dir);
        for (const char* name : {"before.svg", "after.svg", "before_1.svg", "after_1.svg"})
            std::ofstream(dir / name)
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1920\"/>";
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = StageFolder() / pn::STAGE_FILE_NAME;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const pn::StageLoad load = pn::LoadStageFile(file);
    if (load.model) {
        if (!load.error.empty() || load.model->Id < 1) __builtin_trap();
        for (const auto& point : load.model->AnswerLine)
            if (!(point.x >= 0 && point.x <= 1080 && point.y >= 0 && point.y <= 1920)) __builtin_trap();
    } else if (load.error.rfind(file.string() + ": ", 0) != 0 || load.error.find('\n') != std::string::npos) {
        __builtin_trap();
    }
    return 0;
}
