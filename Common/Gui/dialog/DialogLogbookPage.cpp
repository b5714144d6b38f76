/*
 * Lists the flights held in the model's simple logbook. CountFlights walks the array until it
 * reaches an entry with take-off date 0 or the 50-entry cap, and Count caches that number together
 * with the model's unreadable flag. GetItem lays the rows out as title, blank, one row per flight,
 * the unreadable note if there is one, exit, then blanks. A single FlightItem serves every flight
 * row.
 */
#include "Common/Gui/dialog/DialogLogbookPage.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/AbstractModel.h"
#include "gui/src/common/ApplicationObjects.h"
#include "simulator/SimpleLogger.h"

namespace dialog {

namespace {

// Flights up to the first entry without a take-off date.
uint16_t CountFlights(const model::AbstractModel* pModel) {
    if (pModel == nullptr || pModel->GetSimpleLogbookItem() == nullptr) {
        return 0;
    }
    const SimpleLogbookItem* pItems = pModel->GetSimpleLogbookItem();
    uint16_t n = 0;
    // The cap is tested first, so no entry past c_uiMaxFlights is ever read.
    while (n < DialogLogbookPage::c_uiMaxFlights && pItems[n].iTakeoffDate != 0) {
        ++n;
    }
    return n;
}

}  // namespace

DialogLogbookPage::DialogLogbookPage() : m_itemFlight(), m_itemUnreadable(), m_uiNrOfFlights(0), m_bUnreadable(false) {
    m_itemTitle.Set(T_P_LOGBOOK_HEADER_TITLE, BITMAP_D_ICON_LOGBOOK_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    m_itemUnreadable.Set(T_D_LIST_UNREADABLE, BITMAP_D_ICON_INFO_32_ID);
    Count();
    Reset();
}

void DialogLogbookPage::Count() {
    const model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    m_uiNrOfFlights = CountFlights(pModel);
    // Without a model the logbook counts as readable.
    m_bUnreadable = pModel != nullptr && pModel->IsLogbookUnreadable();
}

bool DialogLogbookPage::Follow() {
    const model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    // Only the unreadable flag is compared, so flights added while the flag stays the same are not
    // counted again.
    if ((pModel != nullptr && pModel->IsLogbookUnreadable()) == m_bUnreadable) {
        return false;
    }
    Count();
    return true;
}

int16_t DialogLogbookPage::UnreadableRow() const {
    // With 3 flights, rows 2 to 4 are flights and the note is row 5.
    return m_bUnreadable ? static_cast<int16_t>(2 + m_uiNrOfFlights) : -1;
}

DialogLogbookPage::~DialogLogbookPage() {
    const model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    igclogger::AbstractLogger* pLogger = pModel != nullptr ? pModel->GetLogger() : nullptr;
    if (pLogger != nullptr && !pLogger->IsRunning()) {
        // Closes the file only while no recording is running.
        pLogger->CloseInfoFile();
    }
}

int16_t DialogLogbookPage::GetCount() const {
    // With 3 flights and a readable logbook there are 8 rows: the exit is row 5 and rows 6 and 7
    // are blank. An unreadable logbook adds one row before the exit.
    return static_cast<int16_t>(m_uiNrOfFlights + (m_bUnreadable ? 6 : 5));
}

menu::AbstractItem* DialogLogbookPage::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex >= 2 && iIndex < 2 + m_uiNrOfFlights) {
        // The shared item is retargeted on each call, so a pointer returned earlier then describes
        // the latest flight asked for.
        m_itemFlight.SetFlightIndex(static_cast<int16_t>(iIndex - 2));
        return &m_itemFlight;
    }
    if (iIndex == UnreadableRow()) {
        return &m_itemUnreadable;
    }
    if (iIndex == 2 + m_uiNrOfFlights + (m_bUnreadable ? 1 : 0)) {
        return &m_itemExit;
    }
    return &m_itemEmpty;
}

void DialogLogbookPage::UpdateOnSelected() {}

bool DialogLogbookPage::IsItemSelectable(int16_t) {
    return true;
}

}  // namespace dialog
