/*
 * The root setup menu. Every row between the title and exit opens one of ten sub-menus, and the
 * constructor gives each of them this menu as parent. GetItem maps a row to an enabled id, and ids
 * 2..11 go through SetItemData. SetItemData takes the text and icon from c_aRows and the sub-menu
 * from a parallel array, both ordered as the ids. The vario sub-menu reports its chosen range
 * through m_callbackScale, which redraws the vario dial of the current screen.
 */
#include "gui/src/dialog/DialogSetup.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>

#include "gui/src/page/MiniPageView.h"
#include "gui/src/widget/WidgetVario.h"

namespace dialog {

namespace {

// The label text and icon bitmap id of one row.
struct Row {
    touchgfx::TypedTextId uiText;
    int16_t iIcon;
};

// Ids 2..11.
const Row c_aRows[] = {
    {T_D_SETUP_PILOT, BITMAP_D_ICON_PILOT_32_ID},       {T_D_SETUP_GLIDER, BITMAP_D_ICON_POLAR_32_ID},
    {T_D_SETUP_VARIO_SC, BITMAP_D_ICON_VARIOSC_32_ID},  {T_D_SETUP_VOICE, BITMAP_D_ICON_VOICE_32_ID},
    {T_D_SETUP_PAGES, BITMAP_D_ICON_PAGES_32_ID},       {T_D_SETUP_USER_PORT, BITMAP_D_ICON_NMEA_32_ID},
    {T_D_SETUP_UNITS, BITMAP_D_ICON_UNITS_32_ID},       {T_D_SETUP_LOCALISATION, BITMAP_D_ICON_LOC_32_ID},
    {T_D_SETUP_INFO, BITMAP_D_ICON_INFO_32_ID},         {T_D_SETUP_PASSWORD, BITMAP_D_ICON_SECURITY_32_ID},
};

}  // namespace

DialogSetup::DialogSetup()
    : m_itemText(),
      m_dialogPilot(),
      m_dialogVarioSC(),
      m_dialogGlider(),
      m_dialogPages(),
      m_dialogUnits(),
      m_dialogInfo(),
      m_dialogVoice(),
      m_dialogLocalisation(),
      m_dialogDataPort(),
      m_dialogPassword(),
      m_callbackScale(this, &DialogSetup::ShowVarioScale) {
    m_itemTitle.Set(T_D_SETUP_TITLE, BITMAP_D_ICON_SETUP_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_dialogPilot.SetParent(this);
    m_dialogVarioSC.SetParent(this);
    m_dialogUnits.SetParent(this);
    m_dialogVoice.SetParent(this);
    m_dialogGlider.SetParent(this);
    m_dialogPages.SetParent(this);
    m_dialogPassword.SetParent(this);
    m_dialogInfo.SetParent(this);
    m_dialogLocalisation.SetParent(this);
    m_dialogDataPort.SetParent(this);

    // The callback object lives as long as this menu, so the vario menu can hold its address.
    m_dialogVarioSC.SetScaleCallback(&m_callbackScale);

    EnableAllItems(true);
    Reset();
}

DialogSetup::~DialogSetup() = default;

int16_t DialogSetup::GetCount() const {
    return CountEnabledItems(itLast);
}

menu::AbstractItem* DialogSetup::GetItem(int16_t iIndex) {
    const int iId = EnabledItemId(iIndex, itLast);
    switch (iId) {
        // No enabled id exists for this row index.
        case -1:
            return nullptr;
        case itTitle:
            return &m_itemTitle;
        case itExit:
            return &m_itemExit;
        case itEmpty2:
        case itEmpty3:
        case itEmpty4:
            return &m_itemEmpty;
        default:
            SetItemData(static_cast<int16_t>(iId));
            return &m_itemText;
    }
}

void DialogSetup::SetItemData(int16_t iId) {
    // Ids outside itPilot..itPassword leave the shared item as it was, which keeps the array
    // indices below in range.
    if (iId < itPilot || iId > itPassword) {
        return;
    }
    // The index is the id minus 2. For example, itUnits (8) reads entry 6, the units text and
    // icon, and below gets m_dialogUnits.
    const Row& r = c_aRows[iId - itPilot];
    m_itemText.Set(r.uiText, r.iIcon);
    // The menus must be listed in the same order as c_aRows and the enum; otherwise a row's label
    // would open a different sub-menu.
    menu::AbstractMenu* const apMenu[] = {&m_dialogPilot,  &m_dialogGlider, &m_dialogVarioSC,      &m_dialogVoice,
                                          &m_dialogPages,  &m_dialogDataPort, &m_dialogUnits,      &m_dialogLocalisation,
                                          &m_dialogInfo,   &m_dialogPassword};
    m_itemText.SetMenu(apMenu[iId - itPilot]);
}

void DialogSetup::ShowVarioScale(float fRange) {
    touchgfx::Application* pApp = touchgfx::Application::getInstance();
    // Null when the current screen is not a MiniPageView, in which case the range is not drawn.
    MiniPageView* pView = pApp != nullptr ? dynamic_cast<MiniPageView*>(pApp->getCurrentScreen()) : nullptr;
    if (pView != nullptr) {
        pView->GetVario().SetScaleImage(fRange);
        pView->GetVario().invalidate();
    }
}

}  // namespace dialog
