/*
 * Acts on the number entered in the five-digit field. UpdateOnEdited compares it with the service
 * codes, runs the matching model or settings action, passes the number on to the receiver if one
 * is set, then resets the field to 0. For three of the actions a false result is turned into a
 * model notice through TellFailure.
 */
#include "Common/Gui/dialog/DialogPassword.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace dialog {

namespace {

// A service act that was not done is told with eNotice.
void TellFailure(bool bDone, model::AbstractModel::Notice eNotice) {
    // The actions report success as true; only a false result raises the notice.
    if (!bDone) {
        SetupModel().Tell(eNotice);
    }
}

}  // namespace

DialogPassword::DialogPassword() : m_itemText(), m_itemPassword(), m_pfPassword(nullptr) {
    m_itemTitle.Set(T_D_SETUP_PASSWORD, BITMAP_D_ICON_SECURITY_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    m_itemPassword.Set(T_D_SETUP_PASSWORD, -1);
    m_itemPassword.SetDigits(5);
    m_itemPassword.SetMode(true);
    Reset();
}

DialogPassword::~DialogPassword() = default;

int16_t DialogPassword::GetCount() const {
    return itLast;
}

menu::AbstractItem* DialogPassword::GetItem(int16_t iIndex) {
    switch (iIndex) {
        case itTitle:
            return &m_itemTitle;
        case itPassword:
            return &m_itemPassword;
        case itExit:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
    }
}

void DialogPassword::Init() {
    m_itemPassword.SetValue(0, false);
}

void DialogPassword::UpdateOnEdited() {
    model::AbstractModel& rModel = SetupModel();
    const int32_t iCode = m_itemPassword.GetValue();
    switch (iCode) {
        case c_iCodeDeleteAllFiles:
            rModel.DeleteAllFiles();
            // The settings are saved right after the files are deleted.
            rModel.SaveSettings(true);
            break;
        case c_iCodeDemo:
            rModel.InitDemo();
            // Each entry of this code flips both the demo Flarm warning and the demo mode, so
            // entering it twice restores both. InitDemo runs each time.
            rModel.SetDemoFlarmWarning(!rModel.GetDemoFlarmWarning());
            rModel.SetDemoMode(!rModel.GetDemoMode());
            break;
        case c_iCodeCopyCorrupted:
            TellFailure(SetupSettings().CopyCorrupted(), model::AbstractModel::nNotSaved);
            break;
        case c_iCodeEmptyLogbook:
            TellFailure(rModel.EmptyLogbook(), model::AbstractModel::nLogbookNotSaved);
            break;
        case c_iCodeDeleteAllBin:
            TellFailure(rModel.DeleteAllBin(), model::AbstractModel::nNotSaved);
            break;
        default:
            break;
    }
    // Called for every entered number, service code or not, after any service action has run.
    if (m_pfPassword != nullptr && m_pfPassword->isValid()) {
        m_pfPassword->execute(iCode);
    }
    // The field goes back to 0, so a code has to be typed again to repeat its action.
    m_itemPassword.SetValue(0, false);
}

void DialogPassword::UpdateOnExit() {
    // Detaches the text item's menu and clears the entry when the menu is left.
    m_itemText.SetMenu(nullptr);
    m_itemPassword.SetValue(0, false);
}

}  // namespace dialog
