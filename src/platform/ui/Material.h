// Named float parameters of a drawn widget, read by the software effects that stand in
// for shaders (an image's "_Flip" page wipe). A parameter never set reads 0.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pn {

class Material {
public:
    float GetFloat(std::string_view name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

private:
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace pn
