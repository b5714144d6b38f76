/*
 * Builds the localisation menu from the system settings and writes each edit back at once. Init
 * turns the stored language into a row of the language select box and the stored offset into whole
 * hours. UpdateOnEdited stores only the row that is current when the edit ends. The language list
 * is its own select box, and only its rows 2 and 3 map to a language. The constructor enables
 * every row, and both GetItem and UpdateOnEdited translate the shown index through EnabledItemId.
 */
#include "Common/Gui/dialog/DialogLocalisation.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace dialog {

namespace {

// Indexed by entry number, so GetEntryText is only valid for i of 0 or 1, the two entries
// GetEntryCount reports.
const char* const c_apcLanguage[] = {"English", "German"};
const int16_t c_iRowEnglish = 2;
const int16_t c_iRowGerman = 3;
// The UTC offset is held in seconds, while the row shows whole hours.
const int32_t c_iHour = 3600;
// Languages of the text catalogue.
const touchgfx::LanguageId c_uiCatalogueEnglish = 0;
const touchgfx::LanguageId c_uiCatalogueGerman = 1;

}  // namespace

SelectLanguage::SelectLanguage() {
    SetTitle(T_S_LOC_LANG, BITMAP_D_ICON_LOC_21_ID);
}

int16_t SelectLanguage::GetEntryCount() const {
    return 2;
}

const char* SelectLanguage::GetEntryText(int16_t i) const {
    return c_apcLanguage[i];
}

DialogLocalisation::DialogLocalisation() : m_itemLanguage(), m_sbLanguage(), m_itemTimeZone() {
    m_itemTitle.Set(T_S_LOC_TITLE, BITMAP_D_ICON_LOC_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    m_itemLanguage.Set(T_S_LOC_LANG, -1);
    m_itemLanguage.SetMenu(&m_sbLanguage);
    m_sbLanguage.SetParent(this);
    m_itemTimeZone.Set(T_S_LOC_TIMEZONE, -1);
    // Whole hours from -11 to +11, shown with a sign even when positive.
    m_itemTimeZone.SetRange(-11, 11);
    m_itemTimeZone.SetForcedPlus(true);
    EnableAllItems(true);
    Reset();
}

DialogLocalisation::~DialogLocalisation() = default;

int16_t DialogLocalisation::GetCount() const {
    return static_cast<int16_t>(CountEnabledItems(itLast) + 2);
}

menu::AbstractItem* DialogLocalisation::GetItem(int16_t iIndex) {
    switch (EnabledItemId(iIndex, itLast)) {
        case itTitle:
            return &m_itemTitle;
        case itEmpty:
            return &m_itemEmpty;
        case itLanguage:
            return &m_itemLanguage;
        case itTimeZone:
            return &m_itemTimeZone;
        case itExit:
            return &m_itemExit;
        default:
            return nullptr;
    }
}

void DialogLocalisation::Init() {
    const set::System& rSystem = SetupSettings().GetSystem();
    switch (rSystem.GetLocale().GetLanguage()) {
        case settings::Locale::English:
            m_itemLanguage.SetSelectedIndex(c_iRowEnglish);
            break;
        case settings::Locale::German:
            m_itemLanguage.SetSelectedIndex(c_iRowGerman);
            break;
        default:
            // Shown blank; stored again only when a language is chosen.
            m_itemLanguage.SetSelectedIndex(1);
            break;
    }
    // Integer division truncates toward zero: 19800 s (5.5 h) shows as 5, and -9000 s shows as -2,
    // so an offset with minutes is rounded off here.
    m_itemTimeZone.SetValue(rSystem.GetUtcOffset() / c_iHour, false);
}

void DialogLocalisation::UpdateOnEdited() {
    // A value set whatever it is, the language shown included.
    set::AbstractSettings& rSettings = SetupSettings();
    switch (EnabledItemId(GetCurrentIndex(), itLast)) {
        case itLanguage:
            // Any other selected row writes nothing.
            if (m_itemLanguage.GetSelectedIndex() == c_iRowEnglish || m_itemLanguage.GetSelectedIndex() == c_iRowGerman) {
                const bool bEnglish = m_itemLanguage.GetSelectedIndex() == c_iRowEnglish;
                const settings::Locale::TranslationLanguage e = bEnglish ? settings::Locale::English : settings::Locale::German;
                rSettings.Set(rSettings.GetSystem(), [e](set::System& r) { r.GetLocale().SetLanguage(e); });
                // The catalogue id comes from the same flag as the stored language, so the
                // settings and the active texts always agree.
                touchgfx::Texts::setLanguage(bEnglish ? c_uiCatalogueEnglish : c_uiCatalogueGerman);
            }
            break;
        case itTimeZone: {
            // Hours back to seconds: -3 becomes -10800. The value is stored as soon as the row is
            // edited, with no check against the old value.
            const int32_t iOffset = m_itemTimeZone.GetValue() * c_iHour;
            rSettings.Set(rSettings.GetSystem(), [iOffset](set::System& r) { r.SetUtcOffset(iOffset); });
            break;
        }
        default:
            break;
    }
}

}  // namespace dialog
