// Turns a navbox kind into the three wide texts of a navbox (title, value, unit),
// reading the model hub of the application objects.
#pragma once

#include <touchgfx/Unicode.hpp>

#include "Common/Application/IndVarSCBox.h"

namespace core {

class NavBoxManager {
public:
    static NavBoxManager& GetInstance();

    // Title of the kind, at most 7 characters (pTitle holds 8).
    void GetTitle(data::eIndVarSCBox eType, touchgfx::Unicode::UnicodeChar* pTitle);
    // Value (at most 7 characters, pValue holds 8) and unit (at most 4, pUnit holds 5).
    void GetData(data::eIndVarSCBox eType, touchgfx::Unicode::UnicodeChar* pValue, touchgfx::Unicode::UnicodeChar* pUnit);

    NavBoxManager(const NavBoxManager&) = delete;
    NavBoxManager& operator=(const NavBoxManager&) = delete;

private:
    NavBoxManager() = default;
};

}  // namespace core
