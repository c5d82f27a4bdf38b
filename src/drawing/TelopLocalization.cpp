// Caption language choice.
#include "drawing/TelopLocalization.h"

#include "foundation/GlobalConfig.h"

namespace pn {

void TelopLocalization::Start() {
    if (!GlobalConfig::IsLocaleJP()) return;
    if (Text* telop = _telop.Get()) telop->SetText(_jpText);
}

}  // namespace pn
