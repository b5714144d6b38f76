// Base of the modules that can emit debug lines. The output is switched off
// in this system: Printf writes nothing.
#pragma once

#include <cstdint>

#include "Common/Application/ListElement.h"

enum DebugType {
    dtUndefined = 0,
    dtInfo,
    dtHighRateInfo,
    dtError,
    dtHighRateError,
    dtMeasurement,
    dtHighRateMeasurement,
    dtFunctionName,
    dtHighRateFunctionName,
    dtStateMachine,
    dtOnly,
    dtLast
};

class DebugModule : public ListElement<DebugModule> {
public:
    DebugModule();
    virtual ~DebugModule();

    virtual const char* GetDebugModuleName() const;

    // True when lines of this type are switched on for the module.
    bool IsEnabled(DebugType eType) const;

protected:
    void Printf(DebugType eType, const char* pcFormat, ...) const __attribute__((format(printf, 3, 4)));

    uint32_t m_uiEnabled;  // one bit per DebugType
};
