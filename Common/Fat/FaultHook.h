// Test hook of the volume layer: counts the operations that change stored
// data and can fail the k-th of them, as a full or failing card would.
#pragma once

#include <cstdint>

namespace fat {
namespace fault {

enum Operation { opWrite, opFlush, opRename, opClose };

// Starts counting anew; uiFailAt > 0 fails that operation (1 = the next one).
void Arm(uint32_t uiFailAt);
// Stops failing; the count goes on.
void Disarm();
// Operations counted since the last Arm.
uint32_t GetCount();
// Counts one operation; true when it is to fail.
bool Hit(Operation eOperation);

}  // namespace fault
}  // namespace fat
