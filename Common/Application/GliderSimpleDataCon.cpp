/*
 * The table of built-in glider types, filled from an included row file, with a range-checked
 * accessor.
 */
#include "Common/Application/GliderSimpleDataCon.h"

namespace glider {

namespace {
const int kCount = 179;
}  // namespace

const GliderSimpleData GliderSimpleDataCon::s_aData[] = {
#include "Common/Application/GliderSimpleDataTable.inc"
};

int GliderSimpleDataCon::GetCount() const
{
    // Ties kCount to the included rows: a row count that differs from kCount fails to compile.
    static_assert(sizeof(s_aData) / sizeof(s_aData[0]) == kCount, "one row per glider type");
    return kCount;
}

const GliderSimpleData* GliderSimpleDataCon::GetData(int i) const
{
    if (i < 0 || i >= kCount) {
        return nullptr;
    }
    return &s_aData[i];
}

}  // namespace glider
