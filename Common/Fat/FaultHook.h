// Test hook of the volume layer: counts the operations that change stored
// data or force it to the device, and can fail the k-th of them, as a full or
// failing card would.
#pragma once

#include <cerrno>
#include <cstdint>

namespace fat {
namespace fault {

enum Operation {
    opWrite,
    opFlush,        // hand a file's buffered data to the system
    opRename,
    opClose,
    opForce,        // force a file's data to the device
    opForceFolder   // force a folder's entries to the device
};

// Sees every counted operation, failing or not.
typedef void (*Observer)(Operation eOperation);

// Starts counting anew; uiFailAt > 0 fails that operation (1 = the next one),
// with the host error iError (not 0) where the caller tells errors apart.
void Arm(uint32_t uiFailAt, int iError = EIO);
// Stops failing; the count goes on.
void Disarm();
// Operations counted since the last Arm.
uint32_t GetCount();
// Counts one operation; true when it is to fail.
bool Hit(Operation eOperation);
// The host error of the operation failed by Hit.
int GetError();
// pfnObserver (null: none) sees the operations from now on.
void Observe(Observer pfnObserver);

}  // namespace fault
}  // namespace fat
