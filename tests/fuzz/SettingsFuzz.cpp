// Settings and profile images: the first byte picks the file the rest becomes
// (system, glider or navigation record, the backup of the system record, a
// profile slot, an imported profile, the user list or the glider list); the
// second byte, when odd, fits the rest to the record's size with an empty
// trailer, so that the decoding is reached. The store then reads the file as
// at start-up and writes what it read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Application/Settings.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

uint32_t FixedRandom() { return 4711u; }

struct Target {
    const char* pcHostPath;
    size_t uiRecordSize;
};

const Target c_aTargets[] = {
    {"internal/SYSTEM/system.set", set::System::c_uiSize},
    {"internal/SYSTEM/glider.set", settings::Glider::c_uiSize},
    {"internal/SYSTEM/nav.set", set::Navigation::c_uiSize},
    {"internal/SYSTEM/system.setb", set::System::c_uiSize},
    {"internal/USERS/0.user", set::User::c_uiSize},
    {"external/fuzz.morla", set::User::c_uiSize},
    {"internal/USERS/users.list", 0},
    {"internal/GLIDERS/glider.lis", 0},
};
const size_t c_uiTargets = sizeof c_aTargets / sizeof c_aTargets[0];

void ReadBack(set::Settings& settings, size_t uiTarget) {
    switch (uiTarget) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (settings.ReadSystem(false)) {
                settings.WriteSystem(false, false);
            }
            break;
        case 4:
        case 5:
            if (settings.ReadUser(0, uiTarget == 5, "fuzz", true)) {
                settings.WriteUser(0, false, false);
            }
            break;
        case 6: {
            const uint8_t byCount = settings.GetUsersCount();
            for (uint8_t by = 0; by < byCount && by < 20; ++by) {
                settings.GetMorlaUser(by);
            }
            break;
        }
        default: {
            settings.GetSelectableGliderCount();
            for (uint8_t by = 0; by < set::Settings::c_uiMaxGliders; ++by) {
                set::GliderExtended glider;
                if (settings.GetSelectableGlider(by, &glider)) {
                    settings.CopySelectedGliderData(&glider);
                }
            }
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::InputCursor cursor(pData, uiSize);
    const size_t uiTarget = cursor.Byte() % c_uiTargets;
    const bool bFit = (cursor.Byte() & 1) != 0;
    const Target& target = c_aTargets[uiTarget];
    std::vector<uint8_t> vImage(cursor.Rest(), cursor.Rest() + cursor.RestSize());
    if (bFit && target.uiRecordSize > 4) {
        vImage.resize(target.uiRecordSize, 0);
        for (size_t ui = target.uiRecordSize - 4; ui < target.uiRecordSize; ++ui) {
            vImage[ui] = 0;
        }
    }
    fuzzsupport::PutFile(target.pcHostPath, vImage.data(), vImage.size());

    set::Settings settings;
    settings.SetRandomSource(&FixedRandom);
    ReadBack(settings, uiTarget);
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
