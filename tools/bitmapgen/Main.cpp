// Bitmap generator: draws every image of the catalogue with Cairo at its native size,
// converts it to RGB565 pixels plus an 8-bit alpha plane and writes them as C++ sources;
// also writes the device skin of the simulator window as a PNG file.
//
//   bitmapgen --faces <medium.ttf> <semibold.ttf> <semibold-italic.ttf>
//             --out <dir> --chunks <n> --skin <file> [--png <dir>]
//
// Output in <dir>: BitmapPixels.hpp (declarations), BitmapPixels_<k>.cpp (pixel data as
// string literals, spread over n files), BitmapTable.inc (the table entries and checks of
// the id constants). With --png every image is also written as <id>_<name>.png into that
// folder, for looking at. Output is deterministic.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bitmapgen/Draw.h"
#include "tools/bitmapgen/Images.h"

namespace bitmapgen {
namespace {

struct Converted {
    std::vector<uint8_t> rgb;    // RGB565, low byte first
    std::vector<uint8_t> alpha;  // straight alpha
    int solidX = 0, solidY = 0, solidW = 0, solidH = 0;
};

// Draws one image on a transparent surface.
cairo_surface_t* Render(int w, int h, DrawFn draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    draw(cr, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

uint8_t Unpremultiply(uint32_t c, uint32_t a) {
    if (a == 0) {
        return 0;
    }
    const uint32_t v = (c * 255 + a / 2) / a;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

// The largest rectangle of fully opaque pixels (first found wins on a tie).
void SolidRect(Converted& out, int w, int h) {
    std::vector<int> heights(static_cast<size_t>(w), 0);
    long best = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            heights[x] = out.alpha[static_cast<size_t>(y) * w + x] == 255 ? heights[x] + 1 : 0;
        }
        // Largest rectangle under the histogram of this row.
        std::vector<int> stack;
        for (int x = 0; x <= w; ++x) {
            const int hx = x < w ? heights[x] : 0;
            while (!stack.empty() && heights[stack.back()] >= hx) {
                const int top = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long area = static_cast<long>(top) * (x - left);
                if (area > best) {
                    best = area;
                    out.solidX = left;
                    out.solidY = y - top + 1;
                    out.solidW = x - left;
                    out.solidH = top;
                }
            }
            stack.push_back(x);
        }
    }
}

Converted Convert(cairo_surface_t* surface, int w, int h) {
    Converted out;
    out.rgb.resize(static_cast<size_t>(w) * h * 2);
    out.alpha.resize(static_cast<size_t>(w) * h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            const uint32_t r = Unpremultiply((p >> 16) & 0xFF, a);
            const uint32_t g = Unpremultiply((p >> 8) & 0xFF, a);
            const uint32_t b = Unpremultiply(p & 0xFF, a);
            const uint32_t r5 = (r * 31 + 127) / 255;
            const uint32_t g6 = (g * 63 + 127) / 255;
            const uint32_t b5 = (b * 31 + 127) / 255;
            const uint16_t v = static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5);
            const size_t i = static_cast<size_t>(y) * w + x;
            out.rgb[2 * i] = static_cast<uint8_t>(v & 0xFF);
            out.rgb[2 * i + 1] = static_cast<uint8_t>(v >> 8);
            out.alpha[i] = static_cast<uint8_t>(a);
        }
    }
    SolidRect(out, w, h);
    return out;
}

bool IsOctalDigit(uint8_t c) { return c >= '0' && c <= '7'; }
bool IsPlain(uint8_t c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '"' && c != '?'; }

// Bytes as a C++ string literal in lines of about 120 characters.
void WriteLiteral(std::ostream& os, const std::vector<uint8_t>& bytes) {
    std::string line = "    \"";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t c = bytes[i];
        if (IsPlain(c)) {
            line += static_cast<char>(c);
        } else {
            // Shortest octal escape, unless a plain octal digit follows.
            const bool digitFollows = i + 1 < bytes.size() && IsOctalDigit(bytes[i + 1]);
            char buf[8];
            std::snprintf(buf, sizeof buf, digitFollows ? "\\%03o" : "\\%o", c);
            line += buf;
        }
        if (line.size() >= 120) {
            os << line << "\"\n";
            line = "    \"";
        }
    }
    os << line << "\"";
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    f.close();
    if (!f) {
        std::fprintf(stderr, "bitmapgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: bitmapgen --faces <medium.ttf> <semibold.ttf> <semibold-italic.ttf> "
                 "--out <dir> --chunks <n> --skin <file> [--png <dir>]\n");
    return 2;
}

int Run(int argc, char** argv) {
    std::string faces[3], outDir, skinPath, pngDir;
    int chunks = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--faces" && i + 3 < argc) {
            faces[0] = argv[++i];
            faces[1] = argv[++i];
            faces[2] = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--chunks" && i + 1 < argc) {
            chunks = std::atoi(argv[++i]);
        } else if (arg == "--skin" && i + 1 < argc) {
            skinPath = argv[++i];
        } else if (arg == "--png" && i + 1 < argc) {
            pngDir = argv[++i];
        } else {
            return Usage();
        }
    }
    if (faces[0].empty() || outDir.empty() || skinPath.empty() || chunks <= 0) {
        return Usage();
    }
    if (!LoadFaces(faces[0], faces[1], faces[2])) {
        FreeFaces();
        return 1;
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    std::filesystem::create_directories(std::filesystem::path(skinPath).parent_path(), ec);
    if (!pngDir.empty()) {
        std::filesystem::create_directories(pngDir, ec);
    }

    const std::vector<ImageEntry>& entries = Catalogue();
    std::vector<Converted> images;
    images.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const ImageEntry& e = entries[i];
        if (e.id != static_cast<int>(i) || e.width <= 0 || e.height <= 0 || e.height >= 8192) {
            std::fprintf(stderr, "bitmapgen: bad catalogue entry %zu (%s)\n", i, e.name);
            FreeFaces();
            return 1;
        }
        cairo_surface_t* surface = Render(e.width, e.height, e.draw);
        images.push_back(Convert(surface, e.width, e.height));
        if (!pngDir.empty()) {
            const std::string path = pngDir + "/" + std::to_string(e.id) + "_" + e.name + ".png";
            if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "bitmapgen: cannot write %s\n", path.c_str());
            }
        }
        cairo_surface_destroy(surface);
    }

    // The device skin.
    cairo_surface_t* skin = Render(kSkinWidth, kSkinHeight, DrawDeviceSkin);
    const cairo_status_t pngStatus = cairo_surface_write_to_png(skin, skinPath.c_str());
    cairo_surface_destroy(skin);
    FreeFaces();
    if (pngStatus != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "bitmapgen: cannot write %s\n", skinPath.c_str());
        return 1;
    }

    // Declarations.
    std::ostringstream hpp;
    hpp << "// Generated by bitmapgen. Do not edit.\n#pragma once\n\n";
    for (const ImageEntry& e : entries) {
        hpp << "extern const unsigned char bitmap_" << e.id << "_rgb[];\n";
        hpp << "extern const unsigned char bitmap_" << e.id << "_alpha[];\n";
    }

    // Pixel data, spread over the chunks by size.
    std::vector<std::ostringstream> chunkText(static_cast<size_t>(chunks));
    std::vector<size_t> chunkBytes(static_cast<size_t>(chunks), 0);
    for (auto& c : chunkText) {
        c << "// Generated by bitmapgen. Do not edit.\n#include \"BitmapPixels.hpp\"\n";
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t k = 0;
        for (size_t j = 1; j < chunkBytes.size(); ++j) {
            if (chunkBytes[j] < chunkBytes[k]) {
                k = j;
            }
        }
        chunkBytes[k] += images[i].rgb.size() + images[i].alpha.size();
        std::ostringstream& os = chunkText[k];
        os << "\n// " << entries[i].name << " " << entries[i].width << " x " << entries[i].height << "\n";
        os << "const unsigned char bitmap_" << entries[i].id << "_rgb[] =\n";
        WriteLiteral(os, images[i].rgb);
        os << ";\nconst unsigned char bitmap_" << entries[i].id << "_alpha[] =\n";
        WriteLiteral(os, images[i].alpha);
        os << ";\n";
    }

    // Table entries and checks of the id constants.
    std::ostringstream inc;
    inc << "// Generated by bitmapgen. Do not edit.\n";
    for (const ImageEntry& e : entries) {
        inc << "static_assert(BITMAP_" << e.name << "_ID == " << e.id << ", \"id of " << e.name << "\");\n";
    }
    inc << "#define BITMAP_TABLE_ENTRIES \\\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const ImageEntry& e = entries[i];
        const Converted& c = images[i];
        inc << "    {bitmap_" << e.id << "_rgb, bitmap_" << e.id << "_alpha, " << e.width << ", " << e.height << ", "
            << c.solidX << ", " << c.solidY << ", " << c.solidW << ", " << c.solidH << ", 0}," << " \\\n";
    }
    inc << "\n";

    bool ok = WriteFile(outDir + "/BitmapPixels.hpp", hpp.str()) && WriteFile(outDir + "/BitmapTable.inc", inc.str());
    for (int k = 0; k < chunks && ok; ++k) {
        ok = WriteFile(outDir + "/BitmapPixels_" + std::to_string(k) + ".cpp", chunkText[static_cast<size_t>(k)].str());
    }
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace bitmapgen

int main(int argc, char** argv) { return bitmapgen::Run(argc, argv); }
