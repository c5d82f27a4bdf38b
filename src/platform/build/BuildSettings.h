// The settings of this build (store and support addresses, SDK keys, ad unit ids), read
// from build-settings.json when the build is configured. A setting may be overridden by
// the environment variable PN_ followed by its name in upper case with underscores
// (supportMail -> PN_SUPPORT_MAIL), which is how secrets stay out of the file.
#pragma once

#include <string>
#include <string_view>

namespace pn {

class BuildSettings {
public:
    // The value of KEY; empty when the build has no such setting.
    static std::string Get(std::string_view key);
    // "PN_SUPPORT_MAIL" for "supportMail".
    static std::string EnvironmentName(std::string_view key);
};

}  // namespace pn
