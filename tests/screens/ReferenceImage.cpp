/*
 * Compares an RGB565 framebuffer with a PNG reference image. With the update flag set, Check
 * writes the framebuffer over the reference instead. Otherwise it reads the reference, marks each
 * differing pixel in magenta over a dimmed copy of the frame, and writes the frame and that
 * difference image into the output folder.
 */
#include "screens/ReferenceImage.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <touchgfx/hal/HALHeadless.hpp>

namespace screens {

namespace {

// The RGB565 pixels of a PNG written from RGB565 (channels widened by bit replication).
bool ReadRgb565(const std::string& path, int iWidth, int iHeight, std::vector<uint16_t>& pixels) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // Setting the format after the header read asks libpng to deliver 8-bit RGB whatever the file
    // stores.
    image.format = PNG_FORMAT_RGB;
    // A reference of another size is rejected, so every pixel then counts as differing.
    if (static_cast<int>(image.width) != iWidth || static_cast<int>(image.height) != iHeight) {
        png_image_free(&image);
        return false;
    }
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    pixels.resize(static_cast<size_t>(iWidth) * iHeight);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Keeping each channel's top 5, 6 and 5 bits undoes the bit replication, e.g. red 0xFF >>
        // 3 = 31.
        pixels[i] = static_cast<uint16_t>(((rgb[3 * i] >> 3) << 11) | ((rgb[3 * i + 1] >> 2) << 5) | (rgb[3 * i + 2] >> 3));
    }
    return true;
}

uint16_t Dim(uint16_t p) {
    // The shift quarters each channel; the mask drops bits that slid into the next lower channel.
    return static_cast<uint16_t>((p >> 2) & 0x39E7);
}

}  // namespace

ReferenceImages::ReferenceImages(std::string referenceDir, std::string outputDir)
    : m_referenceDir(std::move(referenceDir)),
      m_outputDir(std::move(outputDir)),
      m_bUpdate(std::getenv("FS_UPDATE_SCREENS") != nullptr) {}

std::string ReferenceImages::Check(const std::string& name, const uint16_t* pPixels, int iWidth, int iHeight) const {
    const std::string reference = m_referenceDir + "/" + name + ".png";
    if (m_bUpdate) {
        return touchgfx::writePngRGB565(reference.c_str(), pPixels, iWidth, iHeight) ? "" : "cannot write " + reference;
    }
    std::vector<uint16_t> expected;
    const bool bRead = ReadRgb565(reference, iWidth, iHeight, expected);
    std::vector<uint16_t> diff(static_cast<size_t>(iWidth) * iHeight);
    int iDiffer = 0;
    for (size_t i = 0; i < diff.size(); ++i) {
        // Without a readable reference every pixel differs, and short-circuiting keeps the empty
        // expected vector from being indexed.
        const bool bSame = bRead && expected[i] == pPixels[i];
        iDiffer += bSame ? 0 : 1;
        diff[i] = bSame ? Dim(pPixels[i]) : 0xF81F;
    }
    if (iDiffer == 0) {
        return "";
    }
    std::error_code ec;
    // Failure lands in ec instead of throwing.
    std::filesystem::create_directories(m_outputDir, ec);
    const std::string actual = m_outputDir + "/" + name + ".png";
    const std::string difference = m_outputDir + "/" + name + ".diff.png";
    touchgfx::writePngRGB565(actual.c_str(), pPixels, iWidth, iHeight);
    touchgfx::writePngRGB565(difference.c_str(), diff.data(), iWidth, iHeight);
    return (bRead ? std::to_string(iDiffer) + " pixels differ from " : "no readable reference ") + reference +
           "; new image " + actual + ", differences " + difference;
}

}  // namespace screens
