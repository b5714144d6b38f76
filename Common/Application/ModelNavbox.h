// Value text, unit category and title of each navbox value kind.
#pragma once

#include <cstdint>

#include "Common/Application/IndVarSCBox.h"
#include "Common/Application/UnitCategory.h"

namespace model {
class AbstractModel;
}

namespace data {

// How a navbox value is turned into text.
enum ValueType {
    vtUndefined = 0,
    vtInt,
    vtUInt,
    vtFloat,
    vtDist,
    vtFlapPosition,
    vtChar,
    vtTimeHHhh,
    vtTimeHHMM,
    vtTimeHHMMSS,
    vtTotalizer,
    vtFlightLevel,
    vtDemo1,
    vtDemo2
};

// The value text of the kind, in the user's unit, and its unit category in
// *eUC. A kind outside 1..45 gives "" and ucNoUnit. The text lives in a static
// buffer that the next call overwrites: copy it.
const char* GetNavboxValueUnit(eIndVarSCBox eType, model::AbstractModel* pM,
                               model::UnitCategory* eUC);

// Short title of the kind; "EMPTY" outside 1..45.
const char* GetNavBoxTitle(eIndVarSCBox eType);

}  // namespace data
