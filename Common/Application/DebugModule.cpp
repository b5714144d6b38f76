/*
 * Gives every debug module a per-type enable mask, on by default for all types but the high-rate
 * ones, and a Printf that discards its output.
 */
#include "Common/Application/DebugModule.h"

namespace {

// Every type except the high-rate ones.
constexpr uint32_t c_uiHighRate = (1u << dtHighRateInfo) | (1u << dtHighRateError) |
                                  (1u << dtHighRateMeasurement) | (1u << dtHighRateFunctionName);

}  // namespace

DebugModule::DebugModule() : m_uiEnabled(0xFFFFFFFFu ^ c_uiHighRate) {}

DebugModule::~DebugModule() = default;

const char* DebugModule::GetDebugModuleName() const {
    return "Unknown";
}

bool DebugModule::IsEnabled(DebugType eType) const {
    const unsigned uiBit = static_cast<unsigned>(eType);
    // Types at bit 32 or beyond report off, so the shift never goes out of range.
    return uiBit < 32u && (m_uiEnabled & (1u << uiBit)) != 0;
}

void DebugModule::Printf(DebugType, const char*, ...) const {
    // No debug output in this system.
}
