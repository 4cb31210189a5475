// Build tool: writes the executable's icon file, eight sizes of the program's picture, each
// stored as PNG. Runs on the build machine, so it uses nothing of Windows.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/app_icon_picture.h"

namespace {

// Each size becomes one PNG, in this order. The directory below reads icon_sizes[i] for images[i],
// so the two stay in step.
constexpr std::array<int, 8> icon_sizes{16, 20, 24, 32, 40, 48, 64, 256};

using Bytes = std::vector<std::uint8_t>;

// ICO header fields are little-endian.
void put_u16_le(Bytes& out, unsigned v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put_u32_le(Bytes& out, unsigned long v) {
    put_u16_le(out, unsigned(v & 0xFFFF));
    put_u16_le(out, unsigned(v >> 16));
}

// PNG lengths, sizes and CRCs are big-endian.
void put_u32_be(Bytes& out, unsigned long v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(std::uint8_t(v >> shift));
    }
}

// The length counts the data only. The CRC covers the type and the data, which is why both are
// joined in body first.
void put_chunk(Bytes& png, const char* type, const Bytes& data) {
    put_u32_be(png, data.size());
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put_u32_be(png, crc32(0, body.data(), uInt(body.size())));
}

// A PNG of 8-bit RGBA from blue, green, red, alpha pixels; every row unfiltered.
bool encode_png(const Bytes& bgra, int size, Bytes& png) {
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        // Each row starts with filter byte 0, giving 1 + 4 × size bytes per row. At 16 pixels that
        // is 65 bytes per row and 1040 in all.
        raw.push_back(0);
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* p = &bgra[(std::size_t(y) * size + x) * 4];
            // The pixels are reordered from blue, green, red, alpha to red, green, blue, alpha.
            raw.insert(raw.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    // compressBound is the worst case. compress2 then sets packed_size to the bytes actually
    // written, and the buffer is cut to that size.
    uLongf packed_size = compressBound(uLong(raw.size()));
    Bytes packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), uLong(raw.size()), 9) != Z_OK) {
        return false;
    }
    packed.resize(packed_size);

    png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put_u32_be(header, size);
    put_u32_be(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, plain
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", packed);
    put_chunk(png, "IEND", {});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A usage error returns 2, and a failure to build or write the file returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    std::vector<Bytes> images;
    for (const int size : icon_sizes) {
        Bytes png;
        if (!encode_png(hv::icons::draw_app_icon_picture(size), size, png)) {
            std::fprintf(stderr, "%s: could not compress the %d-pixel image\n", argv[0], size);
            return 1;
        }
        images.push_back(std::move(png));
    }

    Bytes ico;
    put_u16_le(ico, 0);  // reserved
    put_u16_le(ico, 1);  // an icon, not a cursor
    put_u16_le(ico, unsigned(images.size()));
    // The first PNG follows the 6-byte header and one 16-byte entry per image, so with eight sizes
    // it starts at byte 134.
    unsigned long offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = icon_sizes[i];
        // Width and height are one byte each, so 256 is written as 0.
        ico.push_back(std::uint8_t(size == 256 ? 0 : size));  // 0 stands for 256
        ico.push_back(std::uint8_t(size == 256 ? 0 : size));
        ico.push_back(0);    // no palette
        ico.push_back(0);    // reserved
        put_u16_le(ico, 1);  // planes
        // 32 bits per pixel.
        put_u16_le(ico, 32);
        put_u32_le(ico, images[i].size());
        put_u32_le(ico, offset);
        offset += images[i].size();
    }
    for (const Bytes& png : images) {
        ico.insert(ico.end(), png.begin(), png.end());
    }

    const std::string path = argv[1];
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        return 1;
    }
    const bool written = std::fwrite(ico.data(), 1, ico.size(), file) == ico.size();
    // The file is closed even after a short write. On either failure the partial file is removed,
    // so no truncated icon is left behind.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], path.c_str());
        std::remove(path.c_str());
        return 1;
    }
    return 0;
}
