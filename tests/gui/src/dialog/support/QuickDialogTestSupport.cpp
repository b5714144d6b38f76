/*
 * Provides the in-memory settings of the quick dialog tests and the reset run between tests. The
 * settings object starts as if its files were already read. A system write only counts whether it
 * was forced, and a user load records which profile was asked for and gives it a chosen vario
 * range. Reset() returns the shared settings, hub, recorder, voice play list and text language to
 * one fixed starting state, so no test depends on what an earlier one changed.
 */
#include "gui/src/dialog/support/QuickDialogTestSupport.h"

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Application/VoiceAnnouncement.h"

namespace quicktest {

TestSettings::TestSettings() {
    // As if the files had been read: saving writes them.
    m_records.NoteSystemRead();
    m_records.NoteUserRead(0, true);
}

// Every call fills and returns the same name object: an index in the list copies that entry, and
// an index past the end blanks both fields. A caller that keeps the pointer therefore sees it
// overwritten by the next call.
set::MorlaUserName* TestSettings::GetMorlaUser(uint8_t uiUser) {
    if (uiUser < m_users.size()) {
        m_morlaUser.SetName(m_users[uiUser].first.c_str());
        m_morlaUser.SetSurname(m_users[uiUser].second.c_str());
    } else {
        m_morlaUser.SetName("");
        m_morlaUser.SetSurname("");
    }
    return &m_morlaUser;
}

bool TestSettings::WriteSystem(bool bForce, bool) {
    // The force flag picks the counter: a save with bForce true raises only m_iForcedSaves, and
    // any other save raises m_iSaves. The write always reports success.
    ++(bForce ? m_iForcedSaves : m_iSaves);
    return true;
}

bool TestSettings::ReadUser(uint8_t byUser, bool, const char*, bool) {
    m_iLastReadUser = byUser;
    // Stands in for reading a profile file. The vario range becomes m_fLoadedRange, so a test can
    // set that value before switching users and then see that the load took effect.
    m_user.GetVarioSc().SetRange(m_fLoadedRange);
    m_records.NoteUserRead(byUser, true);
    return true;
}

TestLogger& Logger() {
    // A function-local static is built on first use and shared by every test in the program, which
    // is why Reset() switches its running state off.
    static TestLogger s_logger;
    return s_logger;
}

void Reset() {
    TestSettings& s = Settings();
    s.GetSystem().GetUnits() = settings::Units();
    s.GetSystem().GetLocale().SetLanguage(settings::Locale::English);
    s.GetSystem().SetActiveUserIndex(0);
    s.GetSystem().SetQnh(1013.25f);
    s.GetSystem().SetMc(0.0f);
    s.GetSystem().SetBugs(0.0f);
    s.GetSystem().SetElevationOffset(0.0f);
    s.GetGlider().SetPolarIndex(0);
    s.GetUser().SetReserve(300.0f);
    s.GetUser().GetVarioSc().SetRange(5.0f);
    s.SetVarioVolume(50);
    s.SetScVolume(50);
    s.SetBallast(0.0f);
    s.GetSystem().SetBrightness(50);
    s.m_users = {{"Anna", "Berger"}, {"Carl", "Dorn"}, {"Eva", "Fink"}};
    s.m_iSaves = 0;
    s.m_iForcedSaves = 0;
    // -1 means no profile has been loaded yet, because a load records an index of 0 or more.
    s.m_iLastReadUser = -1;
    s.m_fLoadedRange = 5.0f;

    TestHub& h = Hub();
    // Detaches any recorder from the hub. A test that needs a recorder attaches Logger() again
    // with SetLogger.
    h.SetLogger(nullptr);
    Logger().SetRunning(false);
    h.m_bSecondary = false;
    h.m_iSyncs = 0;
    h.m_iUserDbLoads = 0;
    h.SetSCMode(false);
    h.SetFlying(false);
    h.SetAltitude(244.0f);
    h.SetElevation(0.0f);
    h.SetMenuMode(false);
    h.SetInitialSetupFinished(false);
    h.SetIntroFinished(false);
    h.SetVarioScale(5.0f);
    // The hub may have no voice, so the play list is cleared only when one exists.
    if (h.GetVoice() != nullptr) {
        h.GetVoice()->ClearPlayList();
    }
    // Switches the texts back to English so that a test which changed the language does not alter
    // the strings the next test expects.
    touchgfx::Texts::setLanguage(ENG);
}

}  // namespace quicktest
