// Connects the attribution service with the build's API key once the ad-mediation SDK is
// up. Survives scene loads.
#pragma once

#include "foundation/SingletonComponent.h"

namespace pn {

class TenjinManager final : public SingletonComponent<TenjinManager> {
public:
    void TenjinConnect();

protected:
    void Start() override;
};

}  // namespace pn
