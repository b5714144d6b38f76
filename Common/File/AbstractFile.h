// Binary byte stream: the one way every stored format is read and written.
// Fields are little-endian with fixed widths; strings are a signed 16-bit
// length followed by the bytes.
#pragma once

#include <cstdint>
#include <string>

namespace file {

// Open mode of a volume file.
enum Access {
    aRead = 0,       // existing file, read only
    aWrite = 1,      // append, create when missing
    aReadWrite = 2,  // existing file, read and write at any position
    aWriteNew = 3    // create or empty
};

class AbstractFile {
public:
    // A size or position that 32 bits cannot hold (a volume file of 4 GiB or
    // more) reads as this: it is no place to seek to or to write at.
    static constexpr uint32_t c_uiSaturated = 0xFFFFFFFFu;

    AbstractFile() = default;
    virtual ~AbstractFile() = default;

    virtual bool Close() = 0;
    virtual bool Sync() = 0;
    // Bytes read; a volume file gives -1 on failure or at the end of the file.
    virtual int32_t Read(void* pData, uint32_t uiBytes) = 0;
    // Bytes written; a volume file gives -1 when fewer were written.
    virtual int32_t Write(const void* pData, uint32_t uiBytes) = 0;
    virtual bool Seek(uint32_t uiPos) = 0;
    virtual uint32_t GetPos() = 0;
    // One text line without CR and LF; the buffer, or null at the end of the data.
    virtual char* ReadLine(char* pLineBuf, int iBufSize);
    // Reads until uiBytes are read or the data ends; the count read.
    uint32_t ReadUpTo(void* pData, uint32_t uiBytes);

    AbstractFile& operator<<(uint8_t v);
    AbstractFile& operator<<(int8_t v);
    AbstractFile& operator<<(uint16_t v);
    AbstractFile& operator<<(int16_t v);
    AbstractFile& operator<<(uint32_t v);
    AbstractFile& operator<<(int32_t v);
    AbstractFile& operator<<(float v);
    AbstractFile& operator<<(bool v);
    AbstractFile& operator<<(const std::string& s);
    // A text literal would silently become a bool.
    AbstractFile& operator<<(const char*) = delete;

    AbstractFile& operator>>(uint8_t& v);
    AbstractFile& operator>>(int8_t& v);
    AbstractFile& operator>>(uint16_t& v);
    AbstractFile& operator>>(int16_t& v);
    AbstractFile& operator>>(uint32_t& v);
    AbstractFile& operator>>(int32_t& v);
    AbstractFile& operator>>(float& v);
    AbstractFile& operator>>(bool& v);
    AbstractFile& operator>>(std::string& s);

    // Reads a record version; returns it when it lies in 1..uiVerMax, else 0.
    uint16_t CheckVersion(const char* pClass, uint16_t uiVerMax);
    // Reads uiMagicSize (at most 32) bytes and compares them with pcMagic.
    bool CheckMagic(const char* pcMagic, uint32_t uiMagicSize);

protected:
    AbstractFile(const AbstractFile&) = default;
    AbstractFile& operator=(const AbstractFile&) = default;

private:
    // Back over the byte just read; false where the position cannot be told.
    bool StepBack();
    void WriteLE(uint32_t uiValue, int iBytes);
    void ReadLE(uint32_t& uiValue, int iBytes);
};

}  // namespace file
