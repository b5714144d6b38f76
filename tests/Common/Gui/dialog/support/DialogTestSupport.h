// Support for the dialog and editor tests: a model hub with settings and no files, the one
// dialog frame, both installed in the application objects; the generated resources; and a
// headless front end that holds the frame and the character wheel on one screen and routes
// key bytes the way the screen host does (knob and OK to the wheel while it is open).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include <touchgfx/Callback.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "gui/src/dialog/Dialog.h"
#include "support/DialogHost.h"
#include "support/Keys.h"
#include "support/MemorySettings.h"
#include "support/Pixels.h"
#include "support/TestHub.h"
#include "support/TestObjects.h"

namespace dialogtest {

using TestSettings = testsupport::MemorySettings;

using testsupport::TestHub;

// The settings, hub and dialog frame of the test program, installed in the application
// objects on first use.
using Objects = testsupport::TestObjects<TestSettings, TestHub, dialog::Dialog>;
inline TestSettings& Settings() { return Objects::Settings(); }
inline TestHub& Hub() { return Objects::Hub(); }
inline dialog::Dialog& Frame() { return Objects::Frame(); }
// Metric units again.
void ResetUnits();

inline void RegisterResources() { testsupport::RegisterKitResources(); }
using testsupport::Rgb;
using testsupport::KEY_CANCEL;
using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_KNOB2_CW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;

// Counts the stop-edit callbacks of an editor.
class StopCounter {
public:
    StopCounter() : m_callback(this, &StopCounter::OnStop) {}
    touchgfx::GenericCallback<void, void>* Callback() { return &m_callback; }
    int m_iStops = 0;

private:
    void OnStop() { ++m_iStops; }
    touchgfx::Callback<StopCounter, void, void> m_callback;
};

// What the hooks of a test menu saw.
struct HookCounts {
    int iEdited = 0;
    int iSelected = 0;
    int iExit = 0;
    int iExitFromChild = 0;
    int iEnter = 0;
};

// A choice list shown as a select box: rows 2 .. n + 1 are the entries (at most 8).
class ChoiceBox : public menu::AbstractSelectBox {
public:
    static const int c_iMaxEntries = 8;

    ChoiceBox(std::initializer_list<const char*> entries);

    int16_t GetCount() const override { return static_cast<int16_t>(m_iEntries + 5); }
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    const char* GetItemText(int16_t iIndex) override;
    void UpdateOnEdited() override { ++m_hooks.iEdited; }
    void UpdateOnExit() override { ++m_hooks.iExit; }

    HookCounts m_hooks;

private:
    int m_iEntries;
    const char* m_apchEntries[c_iMaxEntries];
    menu::UserTextItem m_aItems[c_iMaxEntries];
};

// A menu of n plain text items (at most 10), optionally without a title row; every item
// may be made unselectable, and NeedsExit answers what it is told.
class ListMenu : public menu::AbstractMenu {
public:
    static const int c_iMaxItems = 10;

    explicit ListMenu(int iItems);

    int16_t GetCount() const override { return static_cast<int16_t>(m_iItems + 5); }
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    bool IsItemSelectable(int16_t iIndex) override;
    bool NeedsExit() const override { return m_bNeedsExit; }
    void UpdateOnEdited() override { ++m_hooks.iEdited; }
    void UpdateOnSelected() override { ++m_hooks.iSelected; }
    void UpdateOnExit() override { ++m_hooks.iExit; }
    void UpdateOnExitFromChild() override { ++m_hooks.iExitFromChild; }
    void HandleEnter() override { ++m_hooks.iEnter; }

    menu::TextItem& Item(int i) { return m_aItems[i]; }
    void SetSelectable(int16_t iIndex, bool bSelectable);

    HookCounts m_hooks;
    bool m_bNeedsExit = false;

private:
    int m_iItems;
    menu::TextItem m_aItems[c_iMaxItems];
    uint32_t m_uiUnselectable = 0;
};

// A menu that hands out no rows at all.
class NullMenu : public menu::AbstractMenu {
public:
    int16_t GetCount() const override { return 0; }
    menu::AbstractItem* GetItem(int16_t) override { return nullptr; }
};

// A sub-menu with a long text (21 characters at most) and a plain item.
class SubMenu : public menu::AbstractMenu {
public:
    enum Row : int16_t { rType = 2, rPlain = 3, rExit = 4 };

    SubMenu();

    int16_t GetCount() const override { return 7; }
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnEdited() override { ++m_hooks.iEdited; }
    void UpdateOnExit() override { ++m_hooks.iExit; }
    void HandleEnter() override { ++m_hooks.iEnter; }

    menu::EditTextItem m_itemType;
    menu::TextItem m_itemPlain;
    HookCounts m_hooks;
};

// The menu of the key-driven tests, one item of every kind the dialog edits. The altitude
// is kept in SI (metres) and shown in the user's unit; every edit stores it back.
class TestMenu : public menu::AbstractMenu {
public:
    enum Row : int16_t { rNumber = 2, rText, rSelect, rCheck, rSub, rAltitude, rMc, rExit };

    TestMenu();

    int16_t GetCount() const override { return 12; }
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void Init() override;
    void UpdateOnEdited() override;
    void UpdateOnSelected() override { ++m_hooks.iSelected; }
    void UpdateOnExit() override { ++m_hooks.iExit; }
    void UpdateOnExitFromChild() override { ++m_hooks.iExitFromChild; }

    menu::EditIntItem m_itemNumber;      // 0..500 in steps of 10, stepped with the knob
    menu::EditTextItem m_itemText;       // typed, at most 10 characters
    menu::SelectBoxItem m_itemSelect;    // a choice of three
    menu::CheckBoxItem m_itemCheck;
    menu::TextItem m_itemSub;            // opens the sub-menu
    menu::EditIntItem m_itemAltitude;    // typed, five digits, altitude unit
    menu::EditFloatItem m_itemMc;        // 0.0..5.0, two digit groups, vario unit
    ChoiceBox m_choice;
    SubMenu m_sub;
    HookCounts m_hooks;
    float m_fAltitudeSi = 1000.0f;
};

// The front end of the tests (the shared dialog host), in metric units.
class Harness : public testsupport::DialogHost {
public:
    Harness() : testsupport::DialogHost(dialogtest::Frame()) { ResetUnits(); }
};

}  // namespace dialogtest
