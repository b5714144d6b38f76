// Measuring helper for scripts/measure-window.sh: starts a program on the X display and
// reports, on one line,
//   mapped_ms       exec to the first top-level window shown,
//   first_frame_ms  exec to the first frame in that window: the display rectangle and the
//                   part of the window around it both hold a pixel that is not black
//                   (the server should have a black root, Xvfb -br),
//   start_cpu_ms    CPU time of the program until then (steadier than the time on a busy
//                   machine),
//   cpu_percent     CPU time of all its threads over the measuring period, in % of one core,
//   wakeups_per_s   voluntary context switches of all its threads per second over that period,
//   vm_hwm_kib      its peak resident memory (VmHWM) at the end;
// then asks it to close (SIGTERM). The window's pixels are read with XShmGetImage every
// millisecond until the first frame, and not at all afterwards.
// With --snapshot the first frame is written as a PPM picture (to compare the window's
// pixels between builds).
// With --keys the keys are pressed in the window, one after another, --keys-after seconds
// after the first frame; then the settling time and the measuring period follow. The list
// holds X key names separated by spaces, each with an optional repeat count ("Return*4 6*25").
// Usage: simulator_window_probe [--rect x,y,w,h] [--settle s] [--period s] [--timeout s]
//        [--snapshot file.ppm] [--keys list] [--keys-after s] program [arguments...]
// Exit status 0 when measured, 1 on wrong use, 2 without a display, 3 when the program ended
// or showed no frame in time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dirent.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "XKeys.h"

namespace {

struct Options {
    int aiRect[4] = {25, 24, 320, 320};
    double dSettleS = 2.0;
    double dPeriodS = 20.0;
    double dTimeoutS = 30.0;
    const char* pcSnapshot = nullptr;
    const char* pcKeys = nullptr;
    double dKeysAfterS = 0.0;
    char** ppcProgram = nullptr;
};

// Summed over the threads of a process.
struct Usage {
    uint64_t uiCpuNs = 0;
    uint64_t uiVoluntarySwitches = 0;
};

double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void SleepMs(double dMs) {
    timespec ts;
    ts.tv_sec = static_cast<time_t>(dMs / 1e3);
    ts.tv_nsec = static_cast<long>((dMs - static_cast<double>(ts.tv_sec) * 1e3) * 1e6);
    nanosleep(&ts, nullptr);
}

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (std::strcmp(argv[i], "--rect") == 0) {
            if (std::sscanf(argv[i + 1], "%d,%d,%d,%d", &o.aiRect[0], &o.aiRect[1], &o.aiRect[2], &o.aiRect[3]) != 4) {
                return false;
            }
        } else if (std::strcmp(argv[i], "--settle") == 0) {
            o.dSettleS = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--period") == 0) {
            o.dPeriodS = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--timeout") == 0) {
            o.dTimeoutS = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--snapshot") == 0) {
            o.pcSnapshot = argv[i + 1];
        } else if (std::strcmp(argv[i], "--keys") == 0) {
            o.pcKeys = argv[i + 1];
        } else if (std::strcmp(argv[i], "--keys-after") == 0) {
            o.dKeysAfterS = std::atof(argv[i + 1]);
        } else {
            return false;
        }
    }
    if (i >= argc) {
        return false;
    }
    o.ppcProgram = argv + i;
    return true;
}

std::string ReadFile(const std::string& path) {
    std::string text;
    FILE* pFile = std::fopen(path.c_str(), "r");
    if (pFile == nullptr) {
        return text;
    }
    char acBuffer[4096];
    size_t n = 0;
    while ((n = std::fread(acBuffer, 1, sizeof(acBuffer), pFile)) > 0) {
        text.append(acBuffer, n);
    }
    std::fclose(pFile);
    return text;
}

// The number after "<key>:" in a /proc status text, 0 when absent.
uint64_t StatusField(const std::string& text, const char* pcKey) {
    const std::string::size_type at = text.find(std::string(pcKey) + ":");
    return at == std::string::npos ? 0 : std::strtoull(text.c_str() + at + std::strlen(pcKey) + 1, nullptr, 10);
}

Usage ReadUsage(pid_t pid) {
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* pDir = opendir(tasks.c_str());
    if (pDir == nullptr) {
        return usage;
    }
    while (dirent* pEntry = readdir(pDir)) {
        if (pEntry->d_name[0] == '.') {
            continue;
        }
        const std::string task = tasks + "/" + pEntry->d_name;
        usage.uiCpuNs += std::strtoull(ReadFile(task + "/schedstat").c_str(), nullptr, 10);
        usage.uiVoluntarySwitches += StatusField(ReadFile(task + "/status"), "voluntary_ctxt_switches");
    }
    closedir(pDir);
    return usage;
}

bool Exited(pid_t pid) {
    int iStatus = 0;
    return waitpid(pid, &iStatus, WNOHANG) == pid;
}

pid_t Start(char** ppcProgram) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(ppcProgram[0], ppcProgram);
        std::perror(ppcProgram[0]);
        _exit(127);
    }
    return pid;
}

// The first child of the root window mapped since the probe started, 0 while none is.
Window MappedWindow(Display* pDisplay) {
    while (XPending(pDisplay) > 0) {
        XEvent event;
        XNextEvent(pDisplay, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(pDisplay)) {
            return event.xmap.window;
        }
    }
    return 0;
}

// Pixels read from a window through one shared-memory image the size of the screen.
class WindowReader {
public:
    explicit WindowReader(Display* pDisplay) : m_pDisplay(pDisplay) {
        const int iScreen = DefaultScreen(pDisplay);
        m_pImage = XShmCreateImage(pDisplay, DefaultVisual(pDisplay, iScreen), DefaultDepth(pDisplay, iScreen), ZPixmap,
                                   nullptr, &m_info, DisplayWidth(pDisplay, iScreen), DisplayHeight(pDisplay, iScreen));
        if (m_pImage == nullptr) {
            return;
        }
        m_iScreenWidth = m_pImage->width;
        m_iScreenHeight = m_pImage->height;
        m_info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(m_pImage->bytes_per_line) * m_pImage->height,
                              IPC_CREAT | 0600);
        m_info.shmaddr = m_pImage->data = static_cast<char*>(shmat(m_info.shmid, nullptr, 0));
        m_info.readOnly = False;
        m_bAttached = XShmAttach(pDisplay, &m_info) != 0;
        XSync(pDisplay, False);
        shmctl(m_info.shmid, IPC_RMID, nullptr);
    }
    ~WindowReader() {
        if (m_pImage == nullptr) {
            return;
        }
        if (m_bAttached) {
            XShmDetach(m_pDisplay, &m_info);
        }
        shmdt(m_info.shmaddr);
        m_pImage->data = nullptr;
        XDestroyImage(m_pImage);
    }
    WindowReader(const WindowReader&) = delete;
    WindowReader& operator=(const WindowReader&) = delete;

    bool IsReady() const { return m_bAttached; }

    // True when the rectangle and the window around it both hold a non-black pixel.
    bool ShowsFrame(Window w, const int* piRect) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_pDisplay, w, &attributes) == 0 || attributes.map_state != IsViewable) {
            return false;
        }
        // The image takes the window's size (its buffer has the screen's); the server writes
        // lines of that width.
        m_pImage->width = attributes.width < m_iScreenWidth ? attributes.width : m_iScreenWidth;
        m_pImage->height = attributes.height < m_iScreenHeight ? attributes.height : m_iScreenHeight;
        m_pImage->bytes_per_line =
            (m_pImage->width * m_pImage->bits_per_pixel + m_pImage->bitmap_pad - 1) / m_pImage->bitmap_pad *
            m_pImage->bitmap_pad / 8;
        m_bRead = XShmGetImage(m_pDisplay, w, m_pImage, 0, 0, AllPlanes) != 0;
        bool bInside = false;
        bool bOutside = false;
        for (int y = 0; m_bRead && y < m_pImage->height && !(bInside && bOutside); ++y) {
            for (int x = 0; x < m_pImage->width; ++x) {
                if (Pixel(x, y) == 0) {
                    continue;
                }
                const bool bIn = x >= piRect[0] && y >= piRect[1] && x < piRect[0] + piRect[2] &&
                                 y < piRect[1] + piRect[3];
                (bIn ? bInside : bOutside) = true;
            }
        }
        return bInside && bOutside;
    }

    // Writes the pixels last read as a binary PPM; false when that fails.
    bool Save(const char* pcPath) const {
        FILE* pFile = std::fopen(pcPath, "wb");
        if (pFile == nullptr) {
            return false;
        }
        const int iWidth = m_bRead ? m_pImage->width : 0;
        const int iHeight = m_bRead ? m_pImage->height : 0;
        std::fprintf(pFile, "P6\n%d %d\n255\n", iWidth, iHeight);
        for (int y = 0; y < iHeight; ++y) {
            for (int x = 0; x < iWidth; ++x) {
                const unsigned long ulPixel = Pixel(x, y);
                const unsigned char aucRgb[3] = {static_cast<unsigned char>(ulPixel >> 16),
                                                 static_cast<unsigned char>(ulPixel >> 8),
                                                 static_cast<unsigned char>(ulPixel)};
                std::fwrite(aucRgb, 1, sizeof(aucRgb), pFile);
            }
        }
        return std::fclose(pFile) == 0;
    }

private:
    // The colour bits of a pixel; 32-bit images (depth 24) are read directly.
    unsigned long Pixel(int x, int y) const {
        if (m_pImage->bits_per_pixel == 32) {
            uint32_t uiPixel = 0;
            std::memcpy(&uiPixel, m_pImage->data + y * m_pImage->bytes_per_line + x * 4, sizeof(uiPixel));
            return uiPixel & 0xFFFFFFu;
        }
        return XGetPixel(m_pImage, x, y) & 0xFFFFFFu;
    }

    Display* m_pDisplay;
    XImage* m_pImage = nullptr;
    XShmSegmentInfo m_info = {};
    bool m_bAttached = false;
    int m_iScreenWidth = 0;
    int m_iScreenHeight = 0;
    bool m_bRead = false;
};

// Times in ms from exec, negative when not reached.
struct StartTimes {
    double dMapped = -1.0;
    double dFirstFrame = -1.0;
    double dCpu = 0.0;
    Window window = 0;
};

StartTimes WaitForFirstFrame(Display* pDisplay, WindowReader& reader, pid_t pid, double dStart, const Options& o) {
    StartTimes times;
    Window w = 0;
    while (NowMs() - dStart < o.dTimeoutS * 1e3 && !Exited(pid)) {
        if (w == 0 && (w = MappedWindow(pDisplay)) != 0) {
            times.dMapped = NowMs() - dStart;
        }
        if (w != 0) {
            const double dNow = NowMs();
            if (reader.ShowsFrame(w, o.aiRect)) {
                times.dFirstFrame = dNow - dStart;
                times.dCpu = static_cast<double>(ReadUsage(pid).uiCpuNs) / 1e6;
                times.window = w;
                break;
            }
        }
        SleepMs(1.0);
    }
    return times;
}

// Presses the keys of the list ("name[*count] ..."), each held 10 ms, 40 ms apart; false on
// a malformed entry.
bool PressKeys(Display* pDisplay, Window w, const char* pcKeys) {
    std::istringstream list(pcKeys);
    std::string entry;
    while (list >> entry) {
        const std::string::size_type star = entry.find('*');
        const std::string name = entry.substr(0, star);
        const int iCount = star == std::string::npos ? 1 : std::atoi(entry.c_str() + star + 1);
        if (name.empty() || iCount < 1 || XStringToKeysym(name.c_str()) == NoSymbol) {
            std::fprintf(stderr, "no such key entry: %s\n", entry.c_str());
            return false;
        }
        for (int i = 0; i < iCount; ++i) {
            xkeys::PressKey(pDisplay, w, name.c_str(), 10000, 40000);
        }
    }
    return true;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (Exited(pid)) {
            return;
        }
        SleepMs(10.0);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Runs the program, measures it and prints the line; returns the exit status.
int Measure(Display* pDisplay, const Options& o) {
    XSelectInput(pDisplay, DefaultRootWindow(pDisplay), SubstructureNotifyMask);
    WindowReader reader(pDisplay);
    if (!reader.IsReady()) {
        std::fprintf(stderr, "the X server offers no shared-memory images\n");
        return 2;
    }
    XSync(pDisplay, False);

    const double dStart = NowMs();
    const pid_t pid = Start(o.ppcProgram);
    const StartTimes times = WaitForFirstFrame(pDisplay, reader, pid, dStart, o);
    if (times.dFirstFrame < 0.0) {
        std::fprintf(stderr, "no frame within %.0f s\n", o.dTimeoutS);
        Stop(pid);
        return 3;
    }
    if (o.pcSnapshot != nullptr && !reader.Save(o.pcSnapshot)) {
        std::fprintf(stderr, "cannot write %s\n", o.pcSnapshot);
    }
    if (o.pcKeys != nullptr) {
        SleepMs(o.dKeysAfterS * 1e3);
        if (!PressKeys(pDisplay, times.window, o.pcKeys)) {
            Stop(pid);
            return 1;
        }
    }
    SleepMs(o.dSettleS * 1e3);
    const Usage before = ReadUsage(pid);
    const double dFrom = NowMs();
    SleepMs(o.dPeriodS * 1e3);
    const Usage after = ReadUsage(pid);
    const double dSeconds = (NowMs() - dFrom) / 1e3;
    const uint64_t uiHwm = StatusField(ReadFile("/proc/" + std::to_string(pid) + "/status"), "VmHWM");
    if (Exited(pid)) {
        std::fprintf(stderr, "the program ended while measured\n");
        return 3;
    }
    Stop(pid);
    std::printf("mapped_ms=%.1f first_frame_ms=%.1f start_cpu_ms=%.1f cpu_percent=%.2f wakeups_per_s=%.0f "
                "vm_hwm_kib=%llu\n",
                times.dMapped, times.dFirstFrame, times.dCpu,
                static_cast<double>(after.uiCpuNs - before.uiCpuNs) / 1e7 / dSeconds,
                static_cast<double>(after.uiVoluntarySwitches - before.uiVoluntarySwitches) / dSeconds,
                static_cast<unsigned long long>(uiHwm));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: %s [--rect x,y,w,h] [--settle s] [--period s] [--timeout s] [--snapshot file.ppm] "
                     "[--keys list] [--keys-after s] program [args...]\n",
                     argv[0]);
        return 1;
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    const int iStatus = Measure(pDisplay, o);
    XCloseDisplay(pDisplay);
    return iStatus;
}
