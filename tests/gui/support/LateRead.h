// Support for the front-end tests of a late read: a record's file made unreadable (a FIFO in
// its place) and put back, the seconds clock that paces the service passes, and the keys that
// walk a menu.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Application/Settings.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/MathEx.h"
#include "gui/support/FrontEndHarness.h"
#include "support/Keys.h"

namespace frontendtest {

// The seconds of the test's clock.
inline int64_t g_iSeconds = 0;
inline int64_t TestSeconds() {
    return g_iSeconds;
}

// The test's clock while alive; the host clock and English again at its end.
struct ClockAndLanguage {
    ClockAndLanguage() { common::SetSecondsSource(&TestSeconds); }
    ~ClockAndLanguage() {
        common::SetSecondsSource(nullptr);
        touchgfx::Texts::setLanguage(ENG);
    }
};

// The file at sPath as a FIFO: there, and never readable. Gives back the bytes it held.
inline std::string MakeUnreadable(const std::string& sPath) {
    std::ifstream in(sPath, std::ios::binary);
    const std::string sBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(sPath);
    EXPECT_EQ(0, ::mkfifo(sPath.c_str(), 0666));
    return sBytes;
}

inline void PutBack(const std::string& sPath, const std::string& sBytes) {
    std::filesystem::remove(sPath);
    std::ofstream(sPath, std::ios::binary) << sBytes;
}

// Stores profile 0, active, and the system record with what pfnStore puts into what they hold.
template <typename Fn>
void StoreWith(Fn pfnStore) {
    set::Settings stored;
    ASSERT_TRUE(stored.ReadSystem(true));
    stored.ReadUser(0, false, nullptr, true);  // false while the list is built anew
    pfnStore(stored);
    stored.GetSystem().SetActiveUserIndex(0);
    ASSERT_TRUE(stored.WriteUser(0, false, false));
    ASSERT_TRUE(stored.WriteSystem(false, false));
}

// Service passes, one at each model update two seconds on, until the settings are read;
// at most three.
inline void ReadLate(FrontEndHarness& h) {
    for (int i = 0; i < 3 && !Device().GetSettings()->IsRead(); ++i) {
        g_iSeconds += 2;
        ASSERT_TRUE(h.StepUntilModelUpdate());
    }
    ASSERT_TRUE(Device().GetSettings()->IsRead());
}

// Moves the highlight of rMenu, the menu shown, to row iRow.
inline void GoTo(FrontEndHarness& h, menu::AbstractMenu& rMenu, int iRow) {
    for (int i = 0; i < 20 && rMenu.GetCurrentIndex() != iRow; ++i) {
        h.Press(rMenu.GetCurrentIndex() < iRow ? testsupport::KEY_CW : testsupport::KEY_CCW);
    }
    ASSERT_EQ(iRow, rMenu.GetCurrentIndex());
}

// Moves the shown menu's highlight to its exit row and takes it.
inline void LeaveMenu(FrontEndHarness& h) {
    for (int i = 0; i < 20; ++i) {
        menu::AbstractMenu* pMenu = SharedDialog().GetDialog();
        ASSERT_NE(nullptr, pMenu);
        if (pMenu->GetCurrentItem() != nullptr && pMenu->GetCurrentItem()->IsExit()) {
            break;
        }
        h.Press(testsupport::KEY_CW);
    }
    h.Press(testsupport::KEY_OK);
}

}  // namespace frontendtest
