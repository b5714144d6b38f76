/*
 * Reads voice clips from an in-memory store. SetClipStore supplies the bytes, and SetDataSource
 * finds a clip's directory entry and checks it against the store. ReadFromDataSource then copies
 * the clip scaled by the volume, moving m_uiAddress forward and shrinking m_uiSourceSize.
 * OpenDataSource succeeds only while bytes of a selected clip remain.
 */
#include "Common/Application/VoiceAnnouncement.h"

#include "Common/Application/VoicePlayer.h"

namespace {

// The player is created on the first call and shared by the single instance.
VoicePlayer& ExternalPlayer()
{
    static VoicePlayer s_player;
    return s_player;
}

uint32_t Read16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

uint32_t Read32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// v / 1024 rounded toward minus infinity.
int32_t FloorDiv1024(int32_t v) { return v >= 0 ? v / 1024 : -((-v + 1023) / 1024); }

}  // namespace

VoiceAnnouncement::VoiceAnnouncement()
    : AbstractVoiceAnnouncement(),
      m_iVolume(1000),
      m_uiSourceSize(0),
      m_uiAddress(0),
      m_pbyStore(nullptr),
      m_uiStoreSize(0)
{
    SetPlayer(&ExternalPlayer());
}

VoiceAnnouncement::~VoiceAnnouncement() = default;

VoiceAnnouncement* VoiceAnnouncement::GetInstance()
{
    static VoiceAnnouncement s_instance;
    return &s_instance;
}

void VoiceAnnouncement::SetClipStore(const uint8_t* pbyStore, uint32_t uiSize)
{
    m_pbyStore = pbyStore;
    // Resetting size and address drops any clip selected from an earlier store.
    m_uiStoreSize = pbyStore != nullptr ? uiSize : 0;
    m_uiSourceSize = 0;
    m_uiAddress = 0;
}

bool VoiceAnnouncement::OpenDataSource() { return m_pbyStore != nullptr && m_uiSourceSize > 0; }

uint32_t VoiceAnnouncement::GetDataSourceSize() { return m_uiSourceSize; }

void VoiceAnnouncement::SetDataSource(uint8_t uiLanguage, uint16_t voiceId)
{
    m_uiSourceSize = 0;
    if (m_pbyStore == nullptr) {
        return;
    }
    // The 64-bit sums cannot wrap. Clip numbers 0 to 852 fit the directory; clip 5 of language 1
    // lies at 10240 + 60 = 10300.
    const uint64_t ulEntryInDir = static_cast<uint64_t>(voiceId) * c_uiEntrySize;
    if (ulEntryInDir + c_uiEntrySize > c_uiDirectorySize) {
        return;
    }
    const uint64_t ulEntry = static_cast<uint64_t>(uiLanguage) * c_uiDirectorySize + ulEntryInDir;
    if (ulEntry + c_uiEntrySize > m_uiStoreSize) {
        return;
    }
    const uint8_t* p = m_pbyStore + ulEntry;
    // An entry holding another clip number selects nothing.
    if (Read16(p) != voiceId) {
        return;
    }
    const uint64_t ulStart = static_cast<uint64_t>(c_uiDataOffset) + Read32(p + 2);
    const uint32_t uiSize = Read32(p + 6);
    if (ulStart + uiSize > m_uiStoreSize) {
        return;
    }
    m_uiAddress = static_cast<uint32_t>(ulStart);
    m_uiSourceSize = uiSize;
}

uint32_t VoiceAnnouncement::ReadFromDataSource(void* pReadBuffer, uint32_t uiBytesToRead)
{
    if (pReadBuffer == nullptr || m_pbyStore == nullptr) {
        return 0;
    }
    const uint32_t n = uiBytesToRead < m_uiSourceSize ? uiBytesToRead : m_uiSourceSize;
    uint8_t* pOut = static_cast<uint8_t*>(pReadBuffer);
    const uint8_t* pIn = m_pbyStore + m_uiAddress;
    for (uint32_t i = 0; i < n; ++i) {
        // Samples are unsigned and centred on 128. At volume 1000, a sample of 228 gives 100000 /
        // 1024, floored to 97, so the output is 225; a sample of 28 gives -97.66, floored to -98,
        // so the output is 30.
        const int32_t iSample = static_cast<int32_t>(pIn[i]) - 128;
        pOut[i] = static_cast<uint8_t>(FloorDiv1024(m_iVolume * iSample) + 128);
    }
    m_uiAddress += n;
    m_uiSourceSize -= n;
    return n;
}
