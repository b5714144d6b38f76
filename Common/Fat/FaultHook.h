// Test hook of the volume layer: counts the operations that change stored
// data or force it to the device, and can fail the k-th of them, as a full or
// failing card would.
#pragma once

#include <dirent.h>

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
// Stops failing, the opens, reads, deletes, looks and listings below too; the
// counts go on.
void Disarm();
// Operations counted since the last Arm.
uint32_t GetCount();
// Counts one operation; true when it is to fail.
bool Hit(Operation eOperation);
// The host error of the operation failed by Hit.
int GetError();
// pfnObserver (null: none) sees the operations from now on.
void Observe(Observer pfnObserver);

// Opens of volume files, counted apart from the operations above: uiFailAt > 0
// fails that open (1 = the next), as a card that stops answering would.
void ArmOpen(uint32_t uiFailAt);
// Opens counted since the last ArmOpen.
uint32_t GetOpenCount();
// Counts one open; true when it is to fail.
bool HitOpen();

// Reads from volume files (a block or a line), counted apart as opens are:
// uiFailAt > 0 fails that read (1 = the next), as a card with a bad sector would.
void ArmRead(uint32_t uiFailAt);
// Reads counted since the last ArmRead.
uint32_t GetReadCount();
// Counts one read; true when it is to fail.
bool HitRead();

// Deletes of volume files, counted apart as opens are: uiFailAt > 0 fails
// that delete (1 = the next), which then removes nothing.
void ArmDelete(uint32_t uiFailAt);
// Deletes counted since the last ArmDelete.
uint32_t GetDeleteCount();
// Counts one delete; true when it is to fail.
bool HitDelete();

// Called with the host path of a name a file stamp found nothing at, just
// before it looks at the folders on its way: a test can put something there
// in between (null: none).
typedef void (*StampSeam)(const char* pcHostPath);
void SetStampSeam(StampSeam pfnSeam);
// Runs the seam, where there is one.
void AtStampFolder(const char* pcHostPath);

// Looks at stored names (the status of a name, the opening of a folder
// listing and each entry read from it), counted apart as opens are: uiFailAt
// > 0 fails that look (1 = the next) with the host error iError, as a card
// that cannot be searched would.
void ArmLook(uint32_t uiFailAt, int iError = EIO);
// Looks counted since the last ArmLook.
uint32_t GetLookCount();
// Counts one look; the host error it is to fail with, or 0.
int HitLook();

// Looks of the name mapping (host::Map) at the names on a path's way,
// counted apart from the looks above: uiFailAt > 0 fails that look (1 = the
// next), and uiAgainAt > 0 that one too, with the host error iError, as a card
// that answers a look at a name now and then with an error would.
void ArmMapLook(uint32_t uiFailAt, uint32_t uiAgainAt = 0, int iError = EIO);
// Looks of the mapping counted since the last ArmMapLook.
uint32_t GetMapLookCount();
// Counts one look of the mapping; the host error it is to fail with, or 0.
int HitMapLook();

// Steps of the host's folder listings (a folder opened for listing, an entry
// read from it), counted apart from the looks above, which stop before the
// host is asked: uiFailAt > 0 makes that step itself fail (1 = the next) with
// the host error iError, as a card whose folder breaks mid-list would.
void ArmListing(uint32_t uiFailAt, int iError = EIO);
// Listing steps counted since the last ArmListing.
uint32_t GetListingCount();
// The host's opendir, counted; null with errno set where it is to fail.
DIR* OpenListing(const char* pcHostPath);
// The host's readdir, counted; null with errno set where it is to fail.
struct dirent* ReadListing(DIR* pDir);

// Called with the host path of every open of a volume file, just before the
// host opens it: a test can put another object at the name (null: none).
typedef void (*OpenSeam)(const char* pcHostPath);
void SetOpenSeam(OpenSeam pfnSeam);
// Runs the seam, where there is one.
void AtOpen(const char* pcHostPath);

}  // namespace fault
}  // namespace fat
