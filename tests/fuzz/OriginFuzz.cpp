// Origin.txt of the simulator: the bytes are the file; the simulated device
// reads its start position from it and flies one second from there.
#include <cstddef>
#include <cstdint>

#include "simulator/DemoModel.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

class StartingModel : public model::DeviceModel {
public:
    using DeviceModel::ReadOrigin;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/Origin.txt", pData, uiSize);

    // One device for the whole run: building it reads the settings files.
    static StartingModel* s_pModel = new StartingModel();
    s_pModel->ReadOrigin();
    for (uint32_t ui = 0; ui < model::DeviceModel::c_uiUpdatesPerSecond; ++ui) {
        s_pModel->Update();
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
