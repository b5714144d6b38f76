// A user polar that flies, other than the glider record's defaults in every value, chosen.
#pragma once

#include "Common/Application/CommonSettings.h"

namespace testsupport {

inline void ChooseOtherUserPolar(settings::Glider& g) {
    g.SetPolarIndex(-1);
    g.SetUserA(1.60f);
    g.SetUserB(-1.50f);
    g.SetUserC(1.40f);
    g.SetUserEmpty(320.0f);
    g.SetUserRef(390.0f);
    g.SetUserMax(460.0f);
    g.SetUserWing(11.5f);
}

}  // namespace testsupport
