// The constant table of built-in glider types, in display order.
#pragma once

#include "Common/Application/GliderSimpleData.h"

namespace glider {

class GliderSimpleDataCon {
public:
    int GetCount() const;
    // Row i, or null when i is out of range.
    const GliderSimpleData* GetData(int i) const;

private:
    static const GliderSimpleData s_aData[];
};

}  // namespace glider
