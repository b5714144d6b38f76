/* Preloaded into a test program, makes the host behave like a network or FUSE
 * mount: forcing a folder fails with EINVAL, and so does every renameat2 (no
 * name swap, no refusal to replace). Everything else goes to the C library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

typedef int (*SyncFn)(int);

static int RefuseFolder(int iFd, const char* pcName) {
    struct stat st;
    if (fstat(iFd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    SyncFn pfnNext = (SyncFn)dlsym(RTLD_NEXT, pcName);
    if (pfnNext == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return pfnNext(iFd);
}

int fsync(int iFd) { return RefuseFolder(iFd, "fsync"); }

int fdatasync(int iFd) { return RefuseFolder(iFd, "fdatasync"); }

int renameat2(int iOldFolder, const char* pcOld, int iNewFolder, const char* pcNew, unsigned int uiFlags) {
    (void)iOldFolder;
    (void)pcOld;
    (void)iNewFolder;
    (void)pcNew;
    (void)uiFlags;
    errno = EINVAL;
    return -1;
}
