// The stage list's thumbnails: the square middle of a cleared stage's finished ("after")
// picture. A card's thumbnail is read from the pack when the card first shows it, and only the
// few screens of cards a scroll passes are kept (least recently asked for out first), so a long
// list never holds or rasterises every stage's picture; the picture cache rasterises each one
// once, at the size its card draws it. Main thread only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/StageCatalog.h"
#include "platform/ContentFile.h"
#include "platform/render/Picture.h"

namespace pn {

class StageThumbnails {
public:
    // Thumbnails kept: a little more than the cards the list keeps alive.
    static constexpr size_t kKept = 48;

    // STAGES must outlive the thumbnails; pictures are read under RULE.
    StageThumbnails(const StageCatalog& stages, ContentFileRule rule, size_t kept = kKept);

    // The thumbnail of the stage played at LIST_INDEX (level LIST_INDEX + 1) in the current
    // stage order; null when that stage has no readable picture (an error line says why).
    PictureRef ForListIndex(int listIndex);
    // The thumbnail of the finished picture FILE.
    PictureRef ForFile(const std::filesystem::path& file);

    size_t FilesRead() const { return _filesRead; }
    size_t KeptCount() const { return _kept.size(); }

private:
    struct Kept {
        std::filesystem::path file;
        PictureRef thumbnail;
    };
    const StageCatalog& _stages;
    ContentFileRule _rule;
    size_t _capacity;
    size_t _filesRead = 0;
    std::list<Kept> _kept;  // most recently asked for first
};

// SVG_TEXT with its root element's width, height and viewBox cut to the square in the middle of
// its drawing; nullopt when the root does not state its size plainly (the whole picture is then
// used).
std::optional<std::string> SquareMiddleOfSvg(std::string_view svgText);

}  // namespace pn
