// Stage list with its id index.
#include "drawing/StageCatalog.h"

namespace pn {

StageCatalog::StageCatalog(std::vector<ImageSetModel> models) : _models(std::move(models)) {
    // Positions rather than pointers go into the index, so it stays correct when the catalog is
    // copied or moved into another object.
    for (size_t i = 0; i < _models.size(); ++i) _indexById.try_emplace(_models[i].Id, i);
}

const ImageSetModel* StageCatalog::Find(int32_t id) const {
    const auto it = _indexById.find(id);
    return it == _indexById.end() ? nullptr : &_models[it->second];
}

}  // namespace pn
