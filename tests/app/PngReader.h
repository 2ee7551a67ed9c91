// Reads the PNG files the renderer writes (8-bit RGB or RGBA, not interlaced) into RGBA
// pixels, with a small inflate of its own: the tests need no image library.
#pragma once
#include <array>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace png_reader {

// Decodes a PNG file into RGBA bytes in three stages. Read walks the chunks, joins the compressed
// bodies into one stream, hands that to Inflate and then undoes the row filters line by line.
// Inflate takes everything from a single BitReader, which the Huffman tables also read from, so
// the position in the stream carries on from table to table and block to block. Failures in the
// file or the stream are thrown as std::runtime_error.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row by row from the top
    // Points at the four bytes of one pixel; x and y must lie inside the image. With width 10,
    // At(3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

namespace detail {

// Takes bits from the low end of each byte upwards. It keeps a reference to the data, so the
// vector must outlive the reader.
class BitReader {
public:
    explicit BitReader(const std::vector<uint8_t>& d) : data_(d) {}
    // The first bit read becomes the lowest bit of the result: from byte 0xB5, Bits(3) gives 5 and
    // then Bits(5) gives 22. Bits(0) gives 0 and consumes nothing, which codes without extra bits
    // depend on.
    uint32_t Bits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (pos_ >= data_.size()) throw std::runtime_error("inflate: out of data");
            v |= ((data_[pos_] >> bit_) & 1u) << i;
            if (++bit_ == 8) { bit_ = 0; ++pos_; }
        }
        return v;
    }
    void AlignToByte() { if (bit_) { bit_ = 0; ++pos_; } }
    // Ignores bit_, so it may only be called on a byte boundary, as after AlignToByte.
    uint8_t Byte() {
        if (pos_ >= data_.size()) throw std::runtime_error("inflate: out of data");
        return data_[pos_++];
    }

private:
    const std::vector<uint8_t>& data_;
    size_t pos_ = 0;
    int bit_ = 0;
};

// Canonical Huffman decoding by code length counts, as the deflate format defines it.
struct Huffman {
    // Number of codes of each length from 1 to 15. The constructor needs every length to be below
    // 16.
    std::array<uint16_t, 16> counts{};
    // Symbols that have a code, ordered by code length and then by value. Lengths {2, 1, 0, 2}
    // give 1, 0, 3.
    std::vector<uint16_t> symbols;
    explicit Huffman(const std::vector<uint8_t>& lengths) {
        for (uint8_t l : lengths) ++counts[l];
        // Length 0 means the symbol has no code; counting those would shift the offsets of all the
        // real ones.
        counts[0] = 0;
        std::array<uint16_t, 16> offs{};
        for (int i = 1; i < 16; ++i) offs[i] = offs[i - 1] + counts[i - 1];
        symbols.resize(lengths.size());
        for (size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s]) symbols[offs[lengths[s]]++] = static_cast<uint16_t>(s);
    }
    // Codes arrive with their highest bit first, so they are built one bit at a time. `first` is
    // the lowest code of the current length and `index` is where its symbols start. With lengths
    // {2, 1, 0, 2}, bit 0 gives symbol 1, bits 10 give 0 and bits 11 give 3.
    int Decode(BitReader& in) const {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= static_cast<int>(in.Bits(1));
            int count = counts[len];
            if (code - count < first) return symbols[index + (code - first)];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        // Fifteen bits matched no code, as happens with an empty table.
        throw std::runtime_error("inflate: bad code");
    }
};

inline std::vector<uint8_t> Inflate(const std::vector<uint8_t>& zlib) {
    static const uint16_t lenBase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const uint8_t lenExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const uint16_t distBase[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const uint8_t distExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    BitReader in(zlib);
    // These two bytes must be consumed to bring the reader to the first block.
    in.Bits(16);  // zlib header
    std::vector<uint8_t> out;
    for (bool last = false; !last;) {
        last = in.Bits(1);
        uint32_t type = in.Bits(2);
        if (type == 0) {
            in.AlignToByte();
            uint32_t len = in.Byte() | (in.Byte() << 8);
            // The length is followed by its complement in two bytes, which must be passed to reach
            // the data.
            in.Byte(), in.Byte();
            for (uint32_t i = 0; i < len; ++i) out.push_back(in.Byte());
            continue;
        }
        std::vector<uint8_t> litLen, distLen;
        if (type == 1) {
            // The fixed table spans 288 symbols although 286 and 287 stand for no length; those
            // are refused after decoding.
            litLen.assign(288, 8);
            for (int i = 144; i < 256; ++i) litLen[i] = 9;
            for (int i = 256; i < 280; ++i) litLen[i] = 7;
            distLen.assign(30, 5);
        } else if (type == 2) {
            // The three counts must be read in this order. They range over 257 to 288, 1 to 32 and
            // 4 to 19.
            int nlen = static_cast<int>(in.Bits(5)) + 257, ndist = static_cast<int>(in.Bits(5)) + 1, ncode = static_cast<int>(in.Bits(4)) + 4;
            static const int order[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
            std::vector<uint8_t> codeLen(19, 0);
            // Lengths that are not sent stay 0, so their symbols get no code.
            for (int i = 0; i < ncode; ++i) codeLen[order[i]] = static_cast<uint8_t>(in.Bits(3));
            Huffman lencode(codeLen);
            std::vector<uint8_t> lengths;
            // Both tables come as one run of lengths, and a repeat may cross from the first into
            // the second, so they are split only afterwards.
            while (static_cast<int>(lengths.size()) < nlen + ndist) {
                int sym = lencode.Decode(in);
                if (sym < 16) { lengths.push_back(static_cast<uint8_t>(sym)); continue; }
                uint8_t prev = 0;
                int rep;
                if (sym == 16) {
                    if (lengths.empty()) throw std::runtime_error("inflate: repeat without length");
                    prev = lengths.back();
                    rep = 3 + static_cast<int>(in.Bits(2));
                } else if (sym == 17) {
                    rep = 3 + static_cast<int>(in.Bits(3));
                } else {
                    rep = 11 + static_cast<int>(in.Bits(7));
                }
                lengths.insert(lengths.end(), static_cast<size_t>(rep), prev);
            }
            litLen.assign(lengths.begin(), lengths.begin() + nlen);
            distLen.assign(lengths.begin() + nlen, lengths.end());
        } else {
            throw std::runtime_error("inflate: bad block type");
        }
        Huffman lit(litLen), dist(distLen);
        for (;;) {
            int sym = lit.Decode(in);
            if (sym < 256) { out.push_back(static_cast<uint8_t>(sym)); continue; }
            if (sym == 256) break;
            sym -= 257;
            if (sym >= 29) throw std::runtime_error("inflate: bad length");
            // Symbol 266 becomes index 9: base 13 plus one extra bit, so a length of 13 or 14.
            size_t len = lenBase[sym] + in.Bits(lenExtra[sym]);
            int d = dist.Decode(in);
            if (d >= 30) throw std::runtime_error("inflate: bad distance");
            size_t back = distBase[d] + in.Bits(distExtra[d]);
            if (back > out.size()) throw std::runtime_error("inflate: distance too far");
            // Copied byte by byte because the source may overlap what is being written: distance 1
            // with length 5 repeats the last byte five times.
            for (size_t i = 0; i < len; ++i) out.push_back(out[out.size() - back]);
        }
    }
    return out;
}

// Highest byte first: 0, 0, 1, 44 is 300.
inline uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

// Picks whichever of left, above and above-left is nearest to a + b - c. For 10, 20, 12 the
// estimate is 18, so 20 wins. Ties go to a, then b, as the format demands.
inline int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

}  // namespace detail

inline Image Read(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open " + file);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 8 || d[1] != 'P' || d[2] != 'N' || d[3] != 'G') throw std::runtime_error(file + " is not a PNG");
    Image img;
    int colorType = 0;
    std::vector<uint8_t> idat;
    // Starts after the 8-byte signature. A chunk takes at least 12 bytes: length, type and
    // checksum around an empty body.
    for (size_t p = 8; p + 12 <= d.size();) {
        uint32_t len = detail::Be32(&d[p]);
        std::string type(d.begin() + static_cast<long>(p) + 4, d.begin() + static_cast<long>(p) + 8);
        const uint8_t* body = &d[p + 8];
        if (p + 12 + len > d.size()) throw std::runtime_error(file + ": truncated chunk");
        if (type == "IHDR") {
            img.width = static_cast<int>(detail::Be32(body));
            img.height = static_cast<int>(detail::Be32(body + 4));
            colorType = body[9];
            if (body[8] != 8 || (colorType != 2 && colorType != 6) || body[12] != 0)
                throw std::runtime_error(file + ": only 8-bit RGB(A) without interlacing is read");
        } else if (type == "IDAT") {
            // The compressed stream may be cut anywhere between chunks, so the bodies are joined
            // before inflating.
            idat.insert(idat.end(), body, body + len);
        }
        p += 12 + len;
    }
    const int bpp = colorType == 6 ? 4 : 3;
    std::vector<uint8_t> raw = detail::Inflate(idat);
    const size_t stride = static_cast<size_t>(img.width) * bpp;
    // Each row is preceded by its filter byte: 10 by 4 RGB pixels need 31 * 4 = 124 bytes.
    if (raw.size() < (stride + 1) * static_cast<size_t>(img.height)) throw std::runtime_error(file + ": short image data");
    // The row above the first one counts as zeros.
    std::vector<uint8_t> prev(stride, 0), cur(stride);
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* line = &raw[static_cast<size_t>(y) * (stride + 1)];
        uint8_t filter = line[0];
        for (size_t i = 0; i < stride; ++i) {
            // Left, above and above-left of the same channel, one whole pixel back; left of the
            // first pixel counts as 0.
            int a = i >= static_cast<size_t>(bpp) ? cur[i - bpp] : 0, b = prev[i], c = i >= static_cast<size_t>(bpp) ? prev[i - bpp] : 0;
            int x = line[1 + i], v;
            switch (filter) {
                case 0: v = x; break;
                case 1: v = x + a; break;
                case 2: v = x + b; break;
                case 3: v = x + (a + b) / 2; break;
                case 4: v = x + detail::Paeth(a, b, c); break;
                default: throw std::runtime_error(file + ": bad filter");
            }
            // The sum wraps modulo 256: 250 + 10 is stored as 4.
            cur[i] = static_cast<uint8_t>(v);
        }
        for (int x = 0; x < img.width; ++x)
            for (int k = 0; k < 4; ++k)
                img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + k] = k < bpp ? cur[static_cast<size_t>(x) * bpp + k] : 255;
        // The finished row becomes the row above; the other buffer is fully overwritten next time.
        std::swap(prev, cur);
    }
    return img;
}

}  // namespace png_reader
