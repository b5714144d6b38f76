// The process-wide voice announcer. It hands the play list to the external
// voice player and reads clips from a clip store: per language a directory
// of 10240 bytes with one 12-byte entry per clip (u16 clip number, u32
// offset, u32 size, little-endian); clip data start at 0x3C + offset.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractVoiceAnnouncement.h"

class VoiceAnnouncement : public AbstractVoiceAnnouncement {
public:
    static constexpr uint32_t c_uiDirectorySize = 10240;
    static constexpr uint32_t c_uiEntrySize = 12;
    static constexpr uint32_t c_uiDataOffset = 0x3C;

    // Plays through the external player program.
    VoiceAnnouncement();
    ~VoiceAnnouncement() override;

    // The single instance, created on first use.
    static VoiceAnnouncement* GetInstance();

    // The clip store (not owned); without one no clip can be opened.
    void SetClipStore(const uint8_t* pbyStore, uint32_t uiSize);

    bool OpenDataSource() override;
    uint32_t GetDataSourceSize() override;
    // Selects a clip; its size is 0 when the directory entry does not name
    // it or the entry or the clip lies outside the store.
    void SetDataSource(uint8_t uiLanguage, uint16_t voiceId) override;
    // Copies at most the bytes left in the clip, scaled by the volume; returns
    // the number of bytes copied.
    uint32_t ReadFromDataSource(void* pReadBuffer, uint32_t uiBytesToRead) override;

protected:
    int32_t m_iVolume;        // 1/1024 steps
    uint32_t m_uiSourceSize;  // bytes left in the current clip
    uint32_t m_uiAddress;     // read position in the store

private:
    const uint8_t* m_pbyStore;
    uint32_t m_uiStoreSize;
};
