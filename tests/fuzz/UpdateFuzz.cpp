// Update packages: the first 144 bytes are the package header, whose digest
// (and size and version fields) the harness sets so that it is accepted; the
// rest holds the contained files in plain form, which the harness scrambles
// with the header's seed as a package builder does. The internal volume holds
// a folder with a file, a link and a FIFO in it, which a package may name. The
// package is unpacked to its end; a package refused at its start leaves the
// volume as it was.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Common/Application/UpdateHelper.h"
#include "Common/Application/UpdatePackage.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

// Scrambles each contained file (its header and data) from seed position 0.
void Scramble(update::UpdateHeader& header, std::vector<uint8_t>& vBody) {
    update::UpdateHelper helper;
    helper.SetUpdateHeader(&header);
    size_t uiPos = 0;
    while (uiPos < vBody.size()) {
        uint8_t abyFile[update::FileHeader::c_uiSize] = {};
        const size_t uiHead = std::min(sizeof abyFile, vBody.size() - uiPos);
        std::memcpy(abyFile, vBody.data() + uiPos, uiHead);
        update::FileHeader file;
        file.Decode(abyFile);
        const size_t uiEntry = std::min<size_t>(uiHead + file.uiFileSize, vBody.size() - uiPos);
        helper.EncodeArray(vBody.data() + uiPos, uint32_t(uiEntry));
        uiPos += uiEntry;
    }
}

// What a package may meet on the internal volume: "0:/SYSTEM" with a file, a
// link to it and a FIFO.
void PlantVolume() {
    const char acSettings[] = "old settings";
    fuzzsupport::PutFile("internal/SYSTEM/system.set", acSettings, sizeof acSettings - 1);
    std::filesystem::create_symlink("system.set", "internal/SYSTEM/link.bin");
    if (::mkfifo("internal/SYSTEM/pipe", 0666) != 0) {
        std::perror("mkfifo");
        std::abort();
    }
}

// Every entry of the internal volume with its kind, and the content of each
// plain file (links not followed, FIFOs never opened).
std::map<std::string, std::string> ListInternal() {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("internal")) {
        const std::filesystem::file_status st = entry.symlink_status();
        std::string sWhat = std::filesystem::is_directory(st) ? "folder"
                            : std::filesystem::is_symlink(st) ? "link"
                            : std::filesystem::is_fifo(st)    ? "fifo"
                                                              : "file ";
        if (std::filesystem::is_regular_file(st)) {
            std::FILE* pFile = std::fopen(entry.path().c_str(), "rb");
            for (int iCh = pFile != nullptr ? std::fgetc(pFile) : EOF; iCh != EOF; iCh = std::fgetc(pFile)) {
                sWhat.push_back(char(iCh));
            }
            if (pFile != nullptr) {
                std::fclose(pFile);
            }
        }
        entries[entry.path().string()] = sWhat;
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    uint8_t abyHeader[update::UpdateHeader::c_uiSize] = {};
    const size_t uiHeader = std::min(sizeof abyHeader, uiSize);
    std::memcpy(abyHeader, pData, uiHeader);
    update::UpdateHeader header;
    header.Decode(abyHeader);
    header.uiHeaderSize = update::UpdateHeader::c_uiSize;
    header.uiHeaderVersion = update::UpdateHeader::c_uiHeaderVersion;
    header.ComputeHash(header.abyHash);
    header.Encode(abyHeader);

    std::vector<uint8_t> vBody(pData + uiHeader, pData + uiSize);
    Scramble(header, vBody);
    std::string sPackage(reinterpret_cast<const char*>(abyHeader), sizeof abyHeader);
    sPackage.append(vBody.begin(), vBody.end());
    fuzzsupport::PutFile("external/fuzz.upd", sPackage.data(), sPackage.size());
    PlantVolume();
    const std::map<std::string, std::string> before = ListInternal();

    update::UpdatePackage package;
    if (package.Start("1:/fuzz.upd")) {
        while (package.IsRunning()) {
            package.Step();
            package.GetProgressPercentage();
        }
    } else if (package.GetState() == update::UpdatePackage::sIdle && ListInternal() != before) {
        std::fprintf(stderr, "a refused package wrote to the volume\n");
        std::abort();  // a refused package writes nothing
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    // Packages unpack onto the internal volume only.
    for (const auto& entry : std::filesystem::directory_iterator("external")) {
        if (entry.path().filename() != "fuzz.upd") {
            std::fprintf(stderr, "unpacked onto the card: %s\n", entry.path().c_str());
            std::abort();
        }
    }
    return 0;
}
