// The loading bar's schedule: 1 s for the first tenth, 2/3 s up to 0.3, 1.4 s up to full.
#include "foundation/LoadSceneScript.h"

#include <algorithm>

namespace pn {

void LoadSceneScript::Update() {
    if (ProgressBar* bar = _progressBar.Get()) bar->SetFillAmount(std::min(_amount, 1.0f));
    if (_amount >= 1.0f) GetEngine().LoadScene(_firstGameSceneName);

    float speed = 0;
    if (_amount < _period1)
        speed = speed1;
    else if (_amount < _period2)
        speed = speed2;
    else if (_amount < 1.0f)
        speed = speed3;
    else
        return;
    _amount += static_cast<float>(GetEngine().Time().deltaTime) * speed;
}

}  // namespace pn
