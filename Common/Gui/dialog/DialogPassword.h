// The service-code menu of the setup tree: one five-digit entry. A service code starts its
// maintenance action; every entered number also goes to an optional receiver, and the entry
// is cleared after each edit. It protects nothing.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>

#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace dialog {

class DialogPassword : public menu::AbstractMenu {
public:
    enum ItemType { itTitle = 0, itEmpty, itPassword, itExit, itEmpty2, itEmpty3, itLast };

    // The service codes.
    static const int32_t c_iCodeDeleteAllFiles = 38251;
    static const int32_t c_iCodeDemo = 81357;
    static const int32_t c_iCodeCopyCorrupted = 40513;
    static const int32_t c_iCodeEmptyLogbook = 62841;
    static const int32_t c_iCodeDeleteAllBin = 73152;

    DialogPassword();
    ~DialogPassword() override;

    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnEdited() override;
    void UpdateOnExit() override;

    // Receiver of every entered number; null clears it. Not owned.
    void SetCallback(touchgfx::GenericCallback<int>* pCallback) { m_pfPassword = pCallback; }

private:
    menu::TextItem m_itemText;
    menu::EditIntItem m_itemPassword;
    touchgfx::GenericCallback<int>* m_pfPassword;
};

}  // namespace dialog
