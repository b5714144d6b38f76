/*
 * Plants host failures for tests. Each kind of operation (general, open, read, delete, look, map
 * look, listing) has its own counter and failure position, and the file system calls the matching
 * Hit function before the real host step. Arming a kind resets its counter and sets the position:
 * the call whose count equals it fails, and position 0 never fails. The observer and the two seams
 * are callbacks that are run at their hooks until they are replaced.
 */
#include "Common/Fat/FaultHook.h"

#include <cassert>

namespace fat {
namespace fault {

namespace {

// Counts every Hit; GetCount reads it, and Disarm leaves it running.
uint32_t s_uiCount = 0;
uint32_t s_uiFailAt = 0;
int s_iError = EIO;
Observer s_pfnObserver = nullptr;
uint32_t s_uiOpenCount = 0;
uint32_t s_uiOpenFailAt = 0;
uint32_t s_uiReadCount = 0;
uint32_t s_uiReadFailAt = 0;
uint32_t s_uiDeleteCount = 0;
uint32_t s_uiDeleteFailAt = 0;
StampSeam s_pfnStampSeam = nullptr;
uint32_t s_uiLookCount = 0;
uint32_t s_uiLookFailAt = 0;
int s_iLookError = EIO;
uint32_t s_uiMapLookCount = 0;
uint32_t s_uiMapLookFailAt = 0;
uint32_t s_uiMapLookAgainAt = 0;
int s_iMapLookError = EIO;
uint32_t s_uiListingCount = 0;
uint32_t s_uiListingFailAt = 0;
int s_iListingError = EIO;
OpenSeam s_pfnOpenSeam = nullptr;

}  // namespace

void Arm(uint32_t uiFailAt, int iError) {
    assert(iError != 0);
    s_uiCount = 0;
    s_uiFailAt = uiFailAt;
    s_iError = iError;
}

// Clears every failure position, so no later hit fails. Counts, error codes, the observer and both
// seams stay as they are.
void Disarm() {
    s_uiDeleteFailAt = 0;
    s_uiFailAt = 0;
    s_uiOpenFailAt = 0;
    s_uiReadFailAt = 0;
    s_uiLookFailAt = 0;
    s_uiMapLookFailAt = 0;
    s_uiMapLookAgainAt = 0;
    s_uiListingFailAt = 0;
}

uint32_t GetCount() { return s_uiCount; }

// The observer sees every operation counted, whether or not it fails. After Arm(3, EIO), the third
// Hit returns true and the fourth returns false, since the count has passed the position.
bool Hit(Operation eOperation) {
    ++s_uiCount;
    if (s_pfnObserver != nullptr) {
        s_pfnObserver(eOperation);
    }
    return s_uiFailAt != 0 && s_uiCount == s_uiFailAt;
}

int GetError() { return s_iError; }

void Observe(Observer pfnObserver) { s_pfnObserver = pfnObserver; }

void ArmOpen(uint32_t uiFailAt) {
    s_uiOpenCount = 0;
    s_uiOpenFailAt = uiFailAt;
}

uint32_t GetOpenCount() { return s_uiOpenCount; }

bool HitOpen() {
    ++s_uiOpenCount;
    return s_uiOpenFailAt != 0 && s_uiOpenCount == s_uiOpenFailAt;
}

void ArmRead(uint32_t uiFailAt) {
    s_uiReadCount = 0;
    s_uiReadFailAt = uiFailAt;
}

uint32_t GetReadCount() { return s_uiReadCount; }

bool HitRead() {
    ++s_uiReadCount;
    return s_uiReadFailAt != 0 && s_uiReadCount == s_uiReadFailAt;
}

void ArmDelete(uint32_t uiFailAt) {
    s_uiDeleteCount = 0;
    s_uiDeleteFailAt = uiFailAt;
}

uint32_t GetDeleteCount() { return s_uiDeleteCount; }

bool HitDelete() {
    ++s_uiDeleteCount;
    return s_uiDeleteFailAt != 0 && s_uiDeleteCount == s_uiDeleteFailAt;
}

void SetStampSeam(StampSeam pfnSeam) { s_pfnStampSeam = pfnSeam; }

void AtStampFolder(const char* pcHostPath) {
    if (s_pfnStampSeam != nullptr) {
        s_pfnStampSeam(pcHostPath);
    }
}

void ArmLook(uint32_t uiFailAt, int iError) {
    assert(iError != 0);
    s_uiLookCount = 0;
    s_uiLookFailAt = uiFailAt;
    s_iLookError = iError;
}

uint32_t GetLookCount() { return s_uiLookCount; }

int HitLook() {
    ++s_uiLookCount;
    // Returns the armed error code instead of a flag, so the caller can report it as the host
    // error.
    return s_uiLookFailAt != 0 && s_uiLookCount == s_uiLookFailAt ? s_iLookError : 0;
}

void ArmMapLook(uint32_t uiFailAt, uint32_t uiAgainAt, int iError) {
    assert(iError != 0);
    s_uiMapLookCount = 0;
    s_uiMapLookFailAt = uiFailAt;
    s_uiMapLookAgainAt = uiAgainAt;
    s_iMapLookError = iError;
}

uint32_t GetMapLookCount() { return s_uiMapLookCount; }

int HitMapLook() {
    ++s_uiMapLookCount;
    // Either position fails the call, so ArmMapLook(2, 5, EIO) fails the second and the fifth map
    // look.
    const bool bFails = (s_uiMapLookFailAt != 0 && s_uiMapLookCount == s_uiMapLookFailAt) ||
                        (s_uiMapLookAgainAt != 0 && s_uiMapLookCount == s_uiMapLookAgainAt);
    return bFails ? s_iMapLookError : 0;
}

namespace {

// Counts one listing step; the host error it is to fail with, or 0.
int HitListing() {
    // Opens and reads share this counter: after ArmListing(2, EIO), an open followed by a read
    // fails the read.
    ++s_uiListingCount;
    return s_uiListingFailAt != 0 && s_uiListingCount == s_uiListingFailAt ? s_iListingError : 0;
}

}  // namespace

void ArmListing(uint32_t uiFailAt, int iError) {
    assert(iError != 0);
    s_uiListingCount = 0;
    s_uiListingFailAt = uiFailAt;
    s_iListingError = iError;
}

uint32_t GetListingCount() { return s_uiListingCount; }

DIR* OpenListing(const char* pcHostPath) {
    const int iPlanted = HitListing();
    if (iPlanted != 0) {
        // The planted error takes the place of the host call, and errno carries it as the host
        // would set it.
        errno = iPlanted;
        return nullptr;
    }
    return ::opendir(pcHostPath);
}

struct dirent* ReadListing(DIR* pDir) {
    const int iPlanted = HitListing();
    if (iPlanted != 0) {
        errno = iPlanted;
        return nullptr;
    }
    return ::readdir(pDir);
}

void SetOpenSeam(OpenSeam pfnSeam) { s_pfnOpenSeam = pfnSeam; }

void AtOpen(const char* pcHostPath) {
    if (s_pfnOpenSeam != nullptr) {
        s_pfnOpenSeam(pcHostPath);
    }
}

}  // namespace fault
}  // namespace fat
