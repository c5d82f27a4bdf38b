// All stages of the game in list order, with a lookup by id. List order matters: a level
// whose listed stage id has no stage plays the stage at the same place in this list.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "drawing/ImageSetModel.h"

namespace pn {

class StageCatalog {
public:
    StageCatalog() = default;
    // Ids must be unique (the content loader guarantees it); a repeated id keeps its first model.
    explicit StageCatalog(std::vector<ImageSetModel> models);

    const std::vector<ImageSetModel>& Models() const { return _models; }
    size_t Size() const { return _models.size(); }
    bool Empty() const { return _models.empty(); }
    bool Has(int32_t id) const { return _indexById.contains(id); }
    // Null when no stage has ID.
    const ImageSetModel* Find(int32_t id) const;

private:
    std::vector<ImageSetModel> _models;
    std::unordered_map<int32_t, size_t> _indexById;
};

}  // namespace pn
