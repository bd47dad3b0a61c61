/*
 * Parses device-independent bitmap headers and decodes uncompressed or bit-field rows into 32-bit
 * bitmaps. ReadDibHeader checks the header size, depth and compression, sets or reads the colour
 * masks through ReadMasks, reads the palette and records where the pixel bits begin. DecodeDibRows
 * then reads each row at the stride DibStride gives, mapping palette indexes, or bit-field
 * channels through Channel, to pixels. Run-length headers pass ReadDibHeader, but DecodeDibRows
 * refuses them.
 */
#include "desktop/pictures/dib_reader.h"

#include <bit>

#include "desktop/pictures/byte_view.h"
#include "desktop/pictures/picture_limits.h"

namespace desktop::pictures {

namespace {

// A 12-byte header has 16-bit width and height and no compression field; any size of 40 or more is
// read with the info layout.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// The info header grew to 52 bytes to carry the three colour masks inside it.
constexpr std::uint32_t kHeaderWithMasksSize = 52;

// 16 and 32 bits are refused in a core header.
bool ValidDepth(int bit_count, bool core) {
  switch (bit_count) {
    case 1:
    case 4:
    case 8:
    case 24: return true;
    case 16:
    case 32: return !core;
    default: return false;
  }
}

// RLE8 only with 8 bits, RLE4 only with 4, bit fields only with 16 or 32; uncompressed goes with
// any depth ValidDepth allowed.
bool ValidCompression(int bit_count, std::uint32_t compression) {
  switch (compression) {
    case kDibRgb: return true;
    case kDibRle8: return bit_count == 8;
    case kDibRle4: return bit_count == 4;
    case kDibBitfields:
    case kDibAlphaBitfields: return bit_count == 16 || bit_count == 32;
    default: return false;
  }
}

// One colour channel of a bit-field pixel, scaled to eight bits.
class Channel {
 public:
  // A zero mask leaves bits_ at 0, so Extract returns 0. Otherwise shift_ is the lowest set bit
  // and bits_ the run of ones above it: 0x03E0 gives shift 5 and 5 bits. Ones above a gap in the
  // mask are not counted.
  explicit Channel(std::uint32_t mask) {
    if (mask == 0) return;
    shift_ = std::countr_zero(mask);
    bits_ = std::countr_one(mask >> shift_);
  }
  std::uint32_t Extract(std::uint32_t value) const {
    if (bits_ == 0) return 0;
    // A mask may be all 32 bits wide, so the width mask is built in 64 bits.
    const std::uint32_t raw = (value >> shift_) & static_cast<std::uint32_t>((std::uint64_t{1} << bits_) - 1);
    // Wider channels keep their top eight bits: a 10-bit 1023 becomes 255.
    if (bits_ >= 8) return raw >> (bits_ - 8);
    // Repeat the bits downwards so that the full value becomes 255, not 248.
    std::uint32_t out = 0;
    int filled = 0;
    // A 5-bit 31 repeats to ten ones, shifted down by 2 to 255; 16 gives 0b1000010000 >> 2 = 132.
    // A 1-bit channel repeats eight times.
    while (filled < 8) {
      out = (out << bits_) | raw;
      filled += bits_;
    }
    return out >> (filled - 8);
  }

 private:
  int shift_ = 0;
  int bits_ = 0;
};

// Uncompressed 16- and 32-bit pictures get the 5-5-5 and 8-8-8 masks without reading; bit fields
// read three masks and, after a 40-byte header, push the palette past them (12 bytes, or 16 with
// alpha). Fails only when the masks lie outside the data or are all zero.
bool ReadMasks(const ByteView& view, std::uint32_t header_size, DibHeader& header, std::size_t& palette_start) {
  std::size_t mask_offset = kInfoHeaderSize;
  if (header.compression == kDibRgb) {
    if (header.bit_count == 16) {
      header.red_mask = 0x7C00;
      header.green_mask = 0x03E0;
      header.blue_mask = 0x001F;
    } else if (header.bit_count == 32) {
      header.red_mask = 0xFF0000;
      header.green_mask = 0x00FF00;
      header.blue_mask = 0x0000FF;
    }
    return true;
  }
  if (header.compression != kDibBitfields && header.compression != kDibAlphaBitfields) return true;
  // A plain 40-byte header is followed by the masks; larger headers hold them.
  if (header_size < kHeaderWithMasksSize) {
    palette_start += header.compression == kDibAlphaBitfields ? 16 : 12;
  }
  // The masks sit right after the 40 info bytes, whether the header holds them or they trail it.
  if (!view.Has(mask_offset, 12)) return false;
  header.red_mask = view.U32(mask_offset);
  header.green_mask = view.U32(mask_offset + 4);
  header.blue_mask = view.U32(mask_offset + 8);
  return (header.red_mask | header.green_mask | header.blue_mask) != 0;
}

}  // namespace

// Rows are padded to whole 32-bit words: width 3 at 24 bits is 72 bits, rounded up to 96, so 12
// bytes.
std::uint64_t DibStride(int width, int bit_count) {
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bit_count) + 31) / 32 * 4;
}

std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> dib, bool icon_entry) {
  const ByteView view(dib);
  if (!view.Has(0, 4)) return std::nullopt;
  const std::uint32_t header_size = view.U32(0);
  const bool core = header_size == kCoreHeaderSize;
  // Sizes 13 to 39 fit neither layout and are refused.
  if (!core && header_size < kInfoHeaderSize) return std::nullopt;
  if (!view.Has(0, header_size)) return std::nullopt;

  DibHeader header;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t colors_used = 0;
  if (core) {
    // Core fields are unsigned, so a core picture is never top-down.
    width = view.U16(4);
    height = view.U16(6);
    header.bit_count = view.U16(10);
  } else {
    width = view.I32(4);
    height = view.I32(8);
    header.bit_count = view.U16(14);
    header.compression = view.U32(16);
    // colors_used is the palette length; 0 asks for the full palette at low depths.
    colors_used = view.U32(32);
  }
  if (!ValidDepth(header.bit_count, core) || !ValidCompression(header.bit_count, header.compression)) {
    return std::nullopt;
  }
  // A negative height marks top-down rows; it is made positive once the checks pass.
  if (height < 0) {
    // Top-down rows cannot be run-length encoded, and icon entries are always bottom-up.
    if (icon_entry || header.compression == kDibRle8 || header.compression == kDibRle4) return std::nullopt;
    header.top_down = true;
    height = -height;
  }
  if (icon_entry) {
    if (header.compression != kDibRgb && header.compression != kDibBitfields) return std::nullopt;
    // An icon entry stores twice the picture's height: 64 gives 32, and an odd 65 also gives 32.
    height /= 2;
  }
  // Width and height are checked while still 64-bit, before the casts to int below.
  if (!AcceptableSize(width, height)) return std::nullopt;
  header.width = static_cast<int>(width);
  header.height = static_cast<int>(height);

  std::size_t palette_start = header_size;
  if (!ReadMasks(view, header_size, header, palette_start)) return std::nullopt;

  const std::size_t entry_size = core ? 3 : 4;
  std::uint64_t entries = colors_used;
  if (header.bit_count <= 8) {
    const std::uint32_t full = 1u << header.bit_count;
    // Depths up to 8 always read a palette: 0 or more than 2^bits means the full 2^bits, so 4 bits
    // with colors_used 20 reads 16. Deeper pictures only skip colors_used entries.
    entries = colors_used == 0 || colors_used > full ? full : colors_used;
  }
  // The whole palette must lie inside the data before any room is reserved for it.
  if (!view.Has(palette_start, entries * entry_size)) return std::nullopt;
  if (header.bit_count <= 8) {
    // A failed reservation of this data-sized block goes to the program's allocation-failure hook.
    ReserveData(header.palette, entries);
    for (std::uint64_t i = 0; i < entries; ++i) {
      const std::size_t at = palette_start + i * entry_size;
      // Entries are stored blue, green, red; an info entry's fourth byte is not read.
      header.palette.push_back(Rgb(view.U8(at + 2), view.U8(at + 1), view.U8(at)));
    }
  }
  // The pixel bits start after the header, any trailing masks and the palette, counted from the
  // header's first byte.
  header.bits_offset = palette_start + entries * entry_size;
  return header;
}

// Only uncompressed and bit-field rows; run-length data belongs to DecodeDibRle.
std::optional<Bitmap> DecodeDibRows(const DibHeader& header, std::span<const std::uint8_t> bits) {
  if (header.compression != kDibRgb && header.compression != kDibBitfields &&
      header.compression != kDibAlphaBitfields) {
    return std::nullopt;
  }
  const std::uint64_t stride = DibStride(header.width, header.bit_count);
  // Every stored row at full stride, the last row's padding included, must lie inside bits.
  if (stride * static_cast<std::uint64_t>(header.height) > bits.size()) return std::nullopt;

  Bitmap bitmap = MakeBitmap(header.width, header.height);
  // Built once per picture; palette and 24-bit depths never use them.
  const Channel red(header.red_mask), green(header.green_mask), blue(header.blue_mask);
  for (int y = 0; y < header.height; ++y) {
    // Output rows run top first, so with bottom-up data and height 10, output row 0 reads stored
    // row 9.
    const int stored_row = header.top_down ? y : header.height - 1 - y;
    const std::uint8_t* row = bits.data() + static_cast<std::size_t>(stride) * stored_row;
    Pixel* out = bitmap.pixels.data() + static_cast<std::size_t>(y) * header.width;
    for (int x = 0; x < header.width; ++x) {
      switch (header.bit_count) {
        // The high bit comes first: x 9 is bit 6 of byte 1.
        case 1: out[x] = PaletteColor(header.palette, (row[x >> 3] >> (7 - (x & 7))) & 1); break;
        // Even x is the high nibble, odd x the low one.
        case 4: out[x] = PaletteColor(header.palette, (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F); break;
        case 8: out[x] = PaletteColor(header.palette, row[x]); break;
        case 24: {
          const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
          // 24-bit pixels are stored blue, green, red.
          out[x] = ToPixel(Rgb(p[2], p[1], p[0]));
          break;
        }
        case 16:
        case 32: {
          std::uint32_t value = 0;
          if (header.bit_count == 16) {
            const std::uint8_t* p = row + 2 * static_cast<std::size_t>(x);
            // 16-bit values are little-endian; with the default 5-5-5 masks, 0x7FFF gives white.
            value = static_cast<std::uint32_t>(p[0] | (p[1] << 8));
          } else {
            const std::uint8_t* p = row + 4 * static_cast<std::size_t>(x);
            value = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                    (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
          }
          // The alpha byte of 32-bit rows is not used: such pictures are drawn opaque.
          out[x] = ToPixel(Rgb(static_cast<int>(red.Extract(value)), static_cast<int>(green.Extract(value)),
                               static_cast<int>(blue.Extract(value))));
          break;
        }
        // Any other depth ends the decode with no bitmap.
        default: return std::nullopt;
      }
    }
  }
  return bitmap;
}

}  // namespace desktop::pictures
