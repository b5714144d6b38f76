/*
 * Checks the 144-byte update header and the 56-byte file header: their byte layout, a full image
 * pinned as hex, and a decode/encode round trip. It also checks that `IsValid` rejects any change
 * to the hashed bytes, a wrong version or a wrong size. `UpdateHelper` is checked only after
 * `SetUpdateHeader`: encoding adds the header's 64 seed bytes position by position, and decoding
 * tracks a position that carries across calls and wraps at 64.
 */
#include "Common/Application/UpdateHelper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/ImagePins.h"

namespace {

update::UpdateHeader MakeHeader() {
    update::UpdateHeader h;
    h.Clear();
    std::strcpy(h.achHeaderName, "PACKAGE");
    h.uiHeaderSize = 144;
    h.uiHeaderVersion = 10;
    h.uiUpdateVersion = 0x01020304;
    h.uiRandNr = 0xA1B2C3D4;
    for (int i = 0; i < 64; ++i) {
        h.abySeed[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    // The hash is computed last, after every field it covers has been set, so the header built
    // here passes `IsValid`.
    h.ComputeHash(h.abyHash);
    return h;
}

TEST(UpdateHeader, EncodesFieldsAtTheirOffsets) {
    const update::UpdateHeader h = MakeHeader();
    uint8_t aby[144];
    h.Encode(aby);
    EXPECT_EQ(std::memcmp(aby, "PACKAGE", 8), 0);
    // Integers are little-endian: size at 32, header version at 36, update version at 40–43 (low
    // byte 0x04 first), random number at 44–47, seed at 48–111 and hash at 112–143.
    EXPECT_EQ(aby[32], 144);
    EXPECT_EQ(aby[36], 10);
    EXPECT_EQ(aby[40], 0x04);
    EXPECT_EQ(aby[43], 0x01);
    EXPECT_EQ(aby[44], 0xD4);
    EXPECT_EQ(aby[47], 0xA1);
    EXPECT_EQ(aby[48], 3);
    EXPECT_EQ(aby[111], static_cast<uint8_t>(63 * 7 + 3));
    EXPECT_EQ(std::memcmp(aby + 112, h.abyHash, 32), 0);
    // The hex string pins every byte of the image, so any change to layout, hashing or endianness
    // shows up here.
    EXPECT_EQ(testsupport::Hex(aby, sizeof aby), 
              "5041434b41474500000000000000000000000000000000000000000000000000900000000a00000004030201d4c3b2a1030a11181f262d343b424950575e656c737a81888f969da4abb2b9c0c7ced5dce3eaf1f8ff060d141b222930373e454c535a61686f767d848b9299a0a7aeb5bc631c403072d7a28896224bab3ae78c2b78136126882e903bd32828f006c5228e");

    update::UpdateHeader back;
    // Decoding and then re-encoding must give the same 144 bytes, and the decoded header must
    // still validate.
    back.Decode(aby);
    uint8_t abyAgain[144];
    back.Encode(abyAgain);
    EXPECT_EQ(std::memcmp(aby, abyAgain, 144), 0);
    EXPECT_TRUE(back.IsValid());
}

TEST(UpdateHeader, AnyChangeOfTheHashedBytesIsRejected) {
    const update::UpdateHeader h = MakeHeader();
    uint8_t aby[144];
    h.Encode(aby);
    // Flipping the low bit of any single byte in the hashed range must make the decoded header
    // invalid.
    for (size_t i = 0; i < update::UpdateHeader::c_uiHashedBytes; ++i) {
        uint8_t abyBad[144];
        std::memcpy(abyBad, aby, sizeof aby);
        abyBad[i] ^= 0x01;
        update::UpdateHeader bad;
        bad.Decode(abyBad);
        EXPECT_FALSE(bad.IsValid()) << "byte " << i;
    }
    // Size and version must hold even with a matching digest.
    update::UpdateHeader wrong = MakeHeader();
    // Even with a recomputed, matching hash, header version 11 is rejected, and so is size 143
    // below.
    wrong.uiHeaderVersion = 11;
    wrong.ComputeHash(wrong.abyHash);
    EXPECT_FALSE(wrong.IsValid());
    wrong = MakeHeader();
    wrong.uiHeaderSize = 143;
    wrong.ComputeHash(wrong.abyHash);
    EXPECT_FALSE(wrong.IsValid());
}

TEST(FileHeader, EncodesSizeNameAndGap) {
    update::FileHeader fh;
    fh.Clear();
    fh.uiFileSize = 0x00010203;
    std::memset(fh.acFileName, 'x', sizeof fh.acFileName);  // a full, unterminated field
    uint8_t aby[56];
    std::memset(aby, 0xEE, sizeof aby);
    fh.Encode(aby);
    // The size is little-endian in bytes 0–3 and the name fills bytes 4–53. Bytes 54–55 must be 0
    // even though the buffer was prefilled with 0xEE, so `Encode` writes that gap.
    EXPECT_EQ(aby[0], 0x03);
    EXPECT_EQ(aby[2], 0x01);
    EXPECT_EQ(aby[4], 'x');
    EXPECT_EQ(aby[53], 'x');
    EXPECT_EQ(aby[54], 0);
    EXPECT_EQ(aby[55], 0);
    EXPECT_EQ(testsupport::Hex(aby, sizeof aby), 
              "0302010078787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878780000");
    update::FileHeader back;
    back.Decode(aby);
    EXPECT_EQ(back.uiFileSize, fh.uiFileSize);
    EXPECT_EQ(std::memcmp(back.acFileName, fh.acFileName, sizeof fh.acFileName), 0);
}

TEST(UpdateHelper, SeedPositionsRunThroughHeaderAndDataAndRestartPerFile) {
    update::UpdateHeader h = MakeHeader();
    update::UpdateHelper helper;

    // Without a header nothing is descrambled.
    uint8_t abyPlain[4] = {1, 2, 3, 4};
    // With no header set, `DecodeArray` leaves the bytes unchanged.
    helper.DecodeArray(abyPlain, 4);
    EXPECT_EQ(abyPlain[0], 1);
    EXPECT_EQ(abyPlain[3], 4);

    helper.SetUpdateHeader(&h);
    // A file header (56 bytes) and 8 data bytes are encoded in one call.
    std::vector<uint8_t> plain(64);
    for (size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<uint8_t>(200 + i);
    }
    std::vector<uint8_t> data = plain;
    // Encoding adds `abySeed[i % 64]` to byte i modulo 256; for example, plain byte 200 plus seed
    // byte 3 gives 203.
    helper.EncodeArray(data.data(), uint32_t(data.size()));
    for (size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i], static_cast<uint8_t>(plain[i] + h.abySeed[i % 64]));
    }

    // The decode position carries over between calls: after 56 bytes it is 56, and after 3 more
    // and then 5 more (64 in total) it wraps to 0.
    helper.ResetDecodePointer();
    helper.DecodeArray(data.data(), 56);
    EXPECT_EQ(helper.GetDecodePointer(), 56);
    helper.DecodeArray(data.data() + 56, 3);
    helper.DecodeArray(data.data() + 59, 5);  // positions 59..63
    EXPECT_EQ(helper.GetDecodePointer(), 0);
    EXPECT_EQ(data, plain);

    // A ninth data byte would take position 0 again.
    uint8_t by = static_cast<uint8_t>(9 + h.abySeed[0]);
    helper.DecodeArray(&by, 1);
    EXPECT_EQ(by, 9);
    EXPECT_EQ(helper.GetDecodePointer(), 1);

    // Encoding always starts at position 0, whatever the decode position.
    uint8_t byZero = 0;
    // Each `EncodeArray` call starts at seed position 0, so one zero byte encodes to `seed[0]`
    // even though the decode position is 1.
    helper.EncodeArray(&byZero, 1);
    EXPECT_EQ(byZero, h.abySeed[0]);
}

}  // namespace
