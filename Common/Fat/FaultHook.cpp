#include "Common/Fat/FaultHook.h"

namespace fat {
namespace fault {

namespace {

uint32_t s_uiCount = 0;
uint32_t s_uiFailAt = 0;

}  // namespace

void Arm(uint32_t uiFailAt) {
    s_uiCount = 0;
    s_uiFailAt = uiFailAt;
}

void Disarm() { s_uiFailAt = 0; }

uint32_t GetCount() { return s_uiCount; }

bool Hit(Operation /*eOperation*/) {
    ++s_uiCount;
    return s_uiFailAt != 0 && s_uiCount == s_uiFailAt;
}

}  // namespace fault
}  // namespace fat
