#include "gui/support/FrontEndHarness.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <touchgfx/Application.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "gui/src/common/ApplicationObjects.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/Application/VoicePlayer.h"
#include "simulator/FrontendSetup.h"

#ifndef FS_TEST_OUTPUT_DIR
#define FS_TEST_OUTPUT_DIR "."
#endif

namespace frontendtest {

namespace {

// The working folder of one set of application objects: the device model keeps its storage
// volumes there. Made before the objects and removed after them.
class Workspace {
public:
    Workspace() : m_old(std::filesystem::current_path()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fs-frontend-XXXXXX").string();
        if (mkdtemp(tmpl.data()) != nullptr) {
            m_dir = tmpl;
            std::filesystem::current_path(m_dir);
        }
    }
    ~Workspace() {
        if (!m_dir.empty()) {
            std::error_code ec;
            std::filesystem::current_path(m_old, ec);
            std::filesystem::remove_all(m_dir, ec);
        }
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

private:
    std::filesystem::path m_old;
    std::filesystem::path m_dir;
};

class RecordingPlayer : public AbstractVoicePlayer {
public:
    void Play(const char*, const uint8_t* pbyClips, int iCount) override {
        m_lists.emplace_back(pbyClips, pbyClips + iCount);
    }
    std::vector<std::vector<uint8_t>> m_lists;
};

RecordingPlayer& Player() {
    static RecordingPlayer s_player;
    return s_player;
}

// The application objects of one run of the front end, in a working folder of their own.
struct ObjectSet {
    Workspace m_workspace;
    simulator::ApplicationObjectSet<TestDeviceModel> m_objects;
    bool m_bRun = false;  // a harness has run on them
};

std::unique_ptr<ObjectSet>& CurrentSet() {
    static std::unique_ptr<ObjectSet> s_pSet;
    return s_pSet;
}

int s_iRuns = 0;  // runs going on (they nest)
bool s_bReadSettings = true;  // the next device model reads the settings at construction

core::ApplicationObjects::Objects BuildSet() {
    std::unique_ptr<ObjectSet>& rpSet = CurrentSet();
    rpSet.reset();
    rpSet.reset(new ObjectSet());
    return core::ApplicationObjects::Objects{&rpSet->m_objects.m_model, &rpSet->m_objects.m_dialog,
                                             &rpSet->m_objects.m_flarmWarning};
}

// Objects a harness has run on stay for a look after it, until a test asks for the device
// again or starts the next harness: then a fresh set is built.
void Prepare() {
    static const bool s_bDone = [] {
        simulator::RegisterResources();
        // The process-wide announcer, which every device model uses, outlives the last set.
        VoiceAnnouncement::GetInstance();
        CurrentSet();
        core::ApplicationObjects::SetBuilder(&BuildSet);
        return true;
    }();
    (void)s_bDone;
    if (s_iRuns == 0 && CurrentSet() != nullptr && CurrentSet()->m_bRun) {
        core::ApplicationObjects::Discard();
        CurrentSet().reset();
    }
}

}  // namespace

TestDeviceModel::TestDeviceModel() : model::DeviceModel(), m_aiUpdateTimes() {
    // The store would read the files only a second or two into the run.
    if (s_bReadSettings) {
        m_settings.ReadSystem(true);
        m_settings.ReadUser(m_settings.GetSystem().GetActiveUserIndex(), false, nullptr, true);
    }
    s_bReadSettings = true;
    if (GetVoice() != nullptr) {
        GetVoice()->SetPlayer(&Player());
    }
}

void TestDeviceModel::Update() {
    const FrontendApplication* pApp = dynamic_cast<const FrontendApplication*>(touchgfx::Application::getInstance());
    m_aiUpdateTimes.push_back(pApp != nullptr ? pApp->GetTimeMS() : -1);
    if (!m_bHeld) {
        model::DeviceModel::Update();
    }
}

void TestDeviceModel::SetPages(bool bTA, bool bFlarm, bool bTP, bool bGPS) {
    settings::Pages& rPages = Pages();
    rPages.SetTA(bTA ? 1 : 0);
    rPages.SetFlarm(bFlarm ? 1 : 0);
    rPages.SetTP(bTP ? 1 : 0);
    rPages.SetGpsInfo(bGPS ? 1 : 0);
}

void TestDeviceModel::ResetFlight() {
    ResetSimulatorPosition();
    m_fSimSpeed = 0.0f;
    SetFlying(false);
    m_aPFLAU.m_iAlarmLevel = 0;
    while (TakeNotice() != nNone) {
    }
}

const std::vector<std::vector<uint8_t>>& Announcements() {
    return Player().m_lists;
}

void ClearAnnouncements() {
    Player().m_lists.clear();
}

TestDeviceModel& Device() {
    Prepare();
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    assert(dynamic_cast<TestDeviceModel*>(pModel) != nullptr);
    return *static_cast<TestDeviceModel*>(pModel);
}

void LeaveSettingsUnread() {
    assert(s_iRuns == 0);
    Prepare();
    if (CurrentSet() != nullptr) {
        core::ApplicationObjects::Discard();
        CurrentSet().reset();
    }
    s_bReadSettings = false;
}

dialog::AbstractDialog& SharedDialog() {
    Prepare();
    return *core::ApplicationObjects::GetInstance().GetDialog();
}

widget::WidgetFlarmWarning& SharedFlarmWarning() {
    Prepare();
    return *core::ApplicationObjects::GetInstance().GetFlarmWarning();
}

ObjectsRun::ObjectsRun() {
    Prepare();
    ++s_iRuns;
    core::ApplicationObjects::GetInstance();
    CurrentSet()->m_bRun = true;
}

ObjectsRun::~ObjectsRun() {
    --s_iRuns;
}

FrontEndHarness::FrontEndHarness() : m_run(), m_hal(320, 320), m_pHeap() {
    m_pHeap.reset(new FrontendHeap());
    m_hal.setListener(&m_pHeap->app);
}

FrontEndHarness::~FrontEndHarness() {
    m_pHeap.reset();
    m_hal.setListener(nullptr);
}

void FrontEndHarness::Step(uint32_t n) {
    m_hal.step(n);
}

void FrontEndHarness::Press(uint8_t uiKey) {
    m_hal.pressKey(uiKey);
    m_hal.step(2);
}

bool FrontEndHarness::StepUntilModelUpdate(uint32_t uiMaxFrames) {
    const int iBefore = Device().GetUpdateCount();
    for (uint32_t i = 0; i < uiMaxFrames; ++i) {
        m_hal.step(1);
        if (Device().GetUpdateCount() != iBefore) {
            return true;
        }
    }
    return false;
}

bool FrontEndHarness::RunUntilMain(uint32_t uiMaxFrames) {
    for (uint32_t i = 0; i < uiMaxFrames; ++i) {
        if (m_pHeap->app.GetViewIndex() == 0 && Shows<MiniPageMainView>()) {
            return true;
        }
        if (i % c_uiStartUpKeyFrames == c_uiStartUpKeyFrames - 1 && m_pHeap->app.GetViewIndex() < 0 && HasView() &&
            !m_hal.hasPendingKeys()) {
            Queue(c_uiStartUpKey);
        }
        m_hal.step(1);
    }
    return m_pHeap->app.GetViewIndex() == 0 && Shows<MiniPageMainView>();
}

}  // namespace frontendtest
