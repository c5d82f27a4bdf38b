// The locale test reads the device language, which honours the --lang override.
#include "foundation/GlobalConfig.h"

#include "platform/device/Device.h"

namespace pn {

bool GlobalConfig::IsLocaleJP() {
    return Device::Language() == "ja";
}

}  // namespace pn
