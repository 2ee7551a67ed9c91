/*
 * Packs a level and its title into checksummed base64url text, unpacks such text again, and has
 * the solver judge a level. Encode parses the level, writes title, header and cells into a body,
 * puts version and length before it and the checksum after it, then converts the bytes to
 * characters. Decode undoes this from the outside in, and the first step that fails decides the
 * Fault. A decoded text is only known to be well formed, so CheckAnswers has to be run on it
 * separately. The functions share no changing state.
 */
#include "rules/PuzzleLink.h"

#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "rules/LevelData.h"
#include "rules/Solver.h"

namespace puzzle_link {

namespace {

// A character's position is its six-bit value; Sextet holds the same mapping in reverse, so the
// two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The common reflected CRC-32, one table lookup per byte. Encode and Decode both rely on it, so
// another variant would make existing links fail their checksum.
uint32_t Crc32(const uint8_t* data, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count; from zero they would leave the sum
    // unchanged.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Base64Url(const std::vector<uint8_t>& in) {
    std::string out;
    out.reserve((in.size() * 4 + 2) / 3);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
        // Bytes 4D 61 6E hold the sextets 19, 22, 5 and 46, written as TWFu.
        for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
    }
    // One byte left over gives two characters, two bytes give three; the unused low bits are zero
    // and no padding is written.
    if (i + 1 == in.size()) {
        uint32_t v = uint32_t{in[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
    } else if (i + 2 == in.size()) {
        uint32_t v = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
    }
    return out;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// False for a character outside the alphabet or a length no encoder writes (4k+1).
bool FromBase64Url(std::string_view in, std::vector<uint8_t>& out) {
    if (in.size() % 4 == 1) return false;
    out.clear();
    out.reserve(in.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        int v = Sextet(c);
        if (v < 0) return false;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        // Fewer than 8 bits stay pending after each character. Two characters make 12 bits, so one
        // byte and 4 spare bits; spare bits at the end are dropped. Older bits still in acc are
        // masked off.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    return true;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02, and
// values below 128 take one byte.
void PutVarint(std::vector<uint8_t>& out, uint32_t v) {
    while (v >= 0x80) {
        out.push_back(uint8_t(v | 0x80));
        v >>= 7;
    }
    out.push_back(uint8_t(v));
}

// Reads bytes [pos, end) with every read bounded by end.
struct Reader {
    // Held by reference, so the vector must outlive the reader; end must not exceed its size.
    const std::vector<uint8_t>& b;
    size_t pos;
    size_t end;
    // Once false it stays false, and a failed read gives 0, so a caller can read several fields in
    // a row and test it once.
    bool ok = true;
    uint32_t Varint() {
        uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (pos >= end) break;
            uint8_t c = b[pos++];
            // The fifth byte has room for bits 28 to 31 only. The mask also catches its
            // continuation bit, so a sixth byte is never needed.
            if (shift == 28 && (c & 0xF0)) break;  // over 32 bits
            v |= uint32_t(c & 0x7F) << shift;
            if (!(c & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
    uint8_t Byte() {
        if (pos >= end) {
            ok = false;
            return 0;
        }
        return b[pos++];
    }
};

// The length of the UTF-8 character starting at s[i], 0 when it is not well formed.
size_t Utf8Length(std::string_view s, size_t i) {
    // The caller makes sure that i is inside s.
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; a continuation byte in this place matches none of
    // the patterns and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    // Keeps the lead byte's payload bits, then appends six from each further byte: E2 82 AC gives
    // 2, then 82, then 20AC in hex.
    uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // The smallest code point that needs n bytes. Anything below it is an overlong form, such as
    // C0 80 for zero, and is refused, as are surrogates and values past the Unicode range.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Expects one whole character as measured by Utf8Length, since the byte tests depend on its size.
bool IsControl(std::string_view ch) {
    if (ch.size() == 1) return static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F;
    // C1 controls (U+0080..U+009F) and the bidirectional overrides and isolates, which could
    // turn the text around it (U+202A..U+202E, U+2066..U+2069).
    if (ch.size() == 2) return static_cast<unsigned char>(ch[0]) == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0;
    if (ch.size() == 3 && static_cast<unsigned char>(ch[0]) == 0xE2) {
        auto b1 = static_cast<unsigned char>(ch[1]), b2 = static_cast<unsigned char>(ch[2]);
        return (b1 == 0x80 && b2 >= 0xAA && b2 <= 0xAE) || (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9);
    }
    return false;
}

// The title as it may be shown: well-formed UTF-8 kept, control characters as spaces, other
// bytes dropped, cut at a character boundary; spaces at the ends trimmed.
std::string CleanTitle(std::string_view in) {
    std::string out;
    for (size_t i = 0; i < in.size();) {
        size_t n = Utf8Length(in, i);
        if (n == 0) {
            // Skips one byte only, so a good character right after a broken one is still found.
            ++i;
            continue;
        }
        std::string_view ch = in.substr(i, n);
        i += n;
        // Stops at the first character that does not fit instead of trying shorter ones after it,
        // so the title is cut and has no gaps. The limit applies before the ends are trimmed.
        if (out.size() + n > kMaxTitleBytes) break;
        if (IsControl(ch)) out.push_back(' ');
        else out.append(ch);
    }
    // Nothing but spaces, or nothing at all, gives an empty title; past this test the search from
    // the end must find a character.
    size_t a = out.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return out.substr(a, out.find_last_not_of(' ') - a + 1);
}

Decoded Fail(Fault f, std::string detail) {
    Decoded d;
    d.fault = f;
    d.detail = std::move(detail);
    return d;
}

}  // namespace

std::string Encode(std::string_view levelText, std::string_view title) {
    LevelData level{std::string(levelText), "link", 0};
    try {
        level.ParseLevelFile();
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("the level does not read: ") + e.what());
    }
    const int32_t rows = level.YCells(), cols = level.XCells();
    const auto type = static_cast<int32_t>(level.Type());
    // Comes before the cell vector is sized, where a negative side would turn into a huge unsigned
    // count.
    if (rows < 1 || cols < 1 || rows > kMaxSide || cols > kMaxSide)
        throw std::invalid_argument("a link holds boards of 1 to " + std::to_string(kMaxSide) + " cells a side");
    if (type < 0 || type > 4) throw std::invalid_argument("unknown level type " + std::to_string(type));

    // Piece keys become their order of first appearance, as the parser numbers the pieces.
    std::vector<uint32_t> cells(size_t(rows) * size_t(cols), 0);
    // Cells that are neither a Block nor part of a piece keep the 0 they start with.
    const auto& grid = level.GridCellTypes();
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < cols; ++x)
            if (grid[y][x] == LevelData::CellType::Block) cells[size_t(y) * cols + x] = 1;
    // Piece 0 is written as 2, piece 1 as 3. Decode refuses numbers that skip ahead, so the
    // indices have to follow first appearance in reading order.
    for (const auto& shape : level.Shapes())
        for (const CellPos& c : shape.cellPositions) cells[size_t(c.y) * cols + c.x] = 2 + uint32_t(shape.index);

    std::vector<uint8_t> body;
    const std::string clean = CleanTitle(title);
    PutVarint(body, uint32_t(clean.size()));
    body.insert(body.end(), clean.begin(), clean.end());
    body.push_back(uint8_t(type));
    // Inverted: 1 stands for not IsVertHexagons, and Decode writes it back as True.
    body.push_back(level.IsVertHexagons() ? 0 : 1);
    PutVarint(body, uint32_t(rows));
    PutVarint(body, uint32_t(cols));
    for (uint32_t v : cells) PutVarint(body, v);

    // The length counts the body alone, while the checksum also covers the version and the length
    // itself.
    std::vector<uint8_t> bytes{uint8_t(kVersion)};
    PutVarint(bytes, uint32_t(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    const uint32_t crc = Crc32(bytes.data(), bytes.size());
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(uint8_t(crc >> s));
    std::string out = Base64Url(bytes);
    // Can happen within kMaxSide: 40 x 40 cells need at least 1600 bytes, which is already over
    // 2133 characters.
    if (out.size() > kMaxLinkChars) throw std::invalid_argument("the puzzle is too large for a link");
    return out;
}

// The result is a view into the argument, so the link's text must stay alive while it is used.
std::string_view PayloadOf(std::string_view link) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!link.empty() && isSpace(link.front())) link.remove_prefix(1);
    while (!link.empty() && isSpace(link.back())) link.remove_suffix(1);
    // A fragment wins over a query: page?x=1#p=AB gives AB. With neither, a slash or colon marks
    // an address that carries no puzzle.
    if (size_t h = link.find('#'); h != std::string_view::npos) link = link.substr(h + 1);
    else if (size_t q = link.find('?'); q != std::string_view::npos) link = link.substr(q + 1);
    else if (link.find('/') != std::string_view::npos || link.find(':') != std::string_view::npos) return {};
    if (link.starts_with("p=")) return link.substr(2);
    // A fragment or query of some other kind is not a puzzle; a bare payload has no '='.
    if (link.find('=') != std::string_view::npos || link.find('&') != std::string_view::npos) return {};
    return link;
}

Decoded Decode(std::string_view link) {
    // A first bound on the whole text, before it is searched; the extra 1024 leave room for the
    // address around the payload, which has its own limit below.
    if (link.size() > kMaxLinkChars + 1024)
        return Fail(Fault::TooLong, std::to_string(link.size()) + " characters");
    const std::string_view payload = PayloadOf(link);
    if (payload.empty()) return Fail(Fault::Empty, "no #p= part");
    if (payload.size() > kMaxLinkChars)
        return Fail(Fault::TooLong, std::to_string(payload.size()) + " characters, at most " + std::to_string(kMaxLinkChars));
    std::vector<uint8_t> b;
    if (!FromBase64Url(payload, b)) return Fail(Fault::NotALink, "not base64url");
    if (b.empty()) return Fail(Fault::NotALink, "no bytes");
    // Tested before the length and checksum, because another version may arrange the bytes after
    // the first one differently.
    if (b[0] != kVersion) return Fail(Fault::NewerVersion, "version " + std::to_string(b[0]));
    Reader head{b, 1, b.size()};
    const uint32_t length = head.Varint();
    if (!head.ok) return Fail(Fault::Truncated, "the header is cut short");
    // The 4 is the checksum. A length of 10 with 12 bytes left is reported as 12 bytes of 14.
    if (size_t(length) + 4 > b.size() - head.pos)
        return Fail(Fault::Truncated, std::to_string(b.size() - head.pos) + " bytes of " + std::to_string(size_t(length) + 4));
    const size_t end = head.pos + length;
    // Too few bytes were Truncated above, too many are Damaged, so exactly four follow end from
    // here on.
    if (end + 4 < b.size()) return Fail(Fault::Damaged, "bytes after the checksum");
    uint32_t crc = 0;
    for (size_t i = 0; i < 4; ++i) crc = (crc << 8) | b[end + i];
    if (crc != Crc32(b.data(), end)) return Fail(Fault::Damaged, "checksum mismatch");

    // A second reader that stops at the checksum, so no content field can run into it.
    Reader r{b, head.pos, end};
    const uint32_t titleLen = r.Varint();
    // Must pass before the title is copied, as the iterators below are not checked. r.pos never
    // passes end, so the subtraction cannot wrap.
    if (!r.ok || titleLen > kMaxTitleBytes || titleLen > end - r.pos) return Fail(Fault::BadContent, "title length");
    std::string rawTitle(b.begin() + std::ptrdiff_t(r.pos), b.begin() + std::ptrdiff_t(r.pos + titleLen));
    r.pos += titleLen;
    const uint8_t type = r.Byte();
    const uint8_t flag = r.Byte();
    const uint32_t rows = r.Varint();
    const uint32_t cols = r.Varint();
    if (!r.ok) return Fail(Fault::BadContent, "the board's header is cut short");
    if (type > 4) return Fail(Fault::BadContent, "level type " + std::to_string(type));
    if (flag > 1) return Fail(Fault::BadContent, "orientation " + std::to_string(flag));
    if (rows < 1 || cols < 1 || rows > uint32_t(kMaxSide) || cols > uint32_t(kMaxSide))
        return Fail(Fault::BadContent, "board " + std::to_string(rows) + " x " + std::to_string(cols));
    // Each cell takes at least one byte, so the count is checked before anything is built.
    if (size_t(rows) * cols > end - r.pos) return Fail(Fault::BadContent, "fewer cells than the board has");

    // Builds the five fields before the cells: type 2, flag 1, 3 rows and 4 columns give
    // link,2,True,3,4.
    std::string text = "link," + std::to_string(type) + (flag ? ",True," : ",False,") + std::to_string(rows) + "," +
                       std::to_string(cols);
    uint32_t nextPiece = 0;  // pieces are numbered in order of first appearance
    for (size_t i = 0; i < size_t(rows) * cols; ++i) {
        const uint32_t v = r.Varint();
        if (!r.ok) return Fail(Fault::BadContent, "a cell value");
        if (v >= 2) {
            // A new piece may only take the next free number. Cells 2, 3, 2, 4 pass; 2, 4 fails,
            // because piece 2 appears before piece 1.
            if (v - 2 > nextPiece) return Fail(Fault::BadContent, "pieces out of order");
            if (v - 2 == nextPiece) ++nextPiece;
        }
        text += ',';
        text += std::to_string(v);
    }
    if (r.pos != end) return Fail(Fault::BadContent, "bytes after the cells");

    Decoded d;
    // Cleaned again because a link need not have been made by Encode.
    d.title = CleanTitle(rawTitle);
    d.levelText = std::move(text);
    return d;
}

const char* FaultName(Fault f) {
    switch (f) {
    case Fault::None: return "none";
    case Fault::Empty: return "empty";
    case Fault::TooLong: return "too-long";
    case Fault::NotALink: return "not-a-link";
    case Fault::Truncated: return "truncated";
    case Fault::Damaged: return "damaged";
    case Fault::NewerVersion: return "newer-version";
    case Fault::BadContent: return "bad-content";
    case Fault::Unplayable: return "unplayable";
    case Fault::NoAnswer: return "no-answer";
    case Fault::ManyAnswers: return "many-answers";
    case Fault::TooHard: return "too-hard";
    case Fault::DoesNotFit: return "does-not-fit";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new Fault lacks a name.
    return "unknown";
}

// The detail is written only when a fault is returned, and may be null.
Fault CheckAnswers(const std::string& levelText, std::string* detail) {
    auto say = [detail](std::string s) {
        if (detail) *detail = std::move(s);
    };
    LevelData level{levelText, "link", 0};
    SolveOptions options;
    options.limit = 2;  // one more than a sound puzzle has
    options.distinct = true;
    // A hostile board could make the search run for ever; a made puzzle needs far less.
    options.maxNodes = 4'000'000;
    const LevelCheck check = CheckLevel(level, options);
    // NoAnswer is told from Unplayable by CheckLevel's exact wording, so the two texts must change
    // together. A search that ran out of nodes is sorted out first, as it proves nothing about the
    // number of answers.
    if (!check.Ok()) {
        say(check.fault);
        if (check.solve.nodesExhausted) return Fault::TooHard;
        // CheckLevel's own words once the search ran to its end and found nothing.
        if (check.fault == "has no solution") return Fault::NoAnswer;
        return Fault::Unplayable;
    }
    // Two answers settle the matter even if the budget ran out, so this comes before the test for
    // an unfinished search.
    if (check.solve.solutions >= 2) {
        say("at least two answers");
        return Fault::ManyAnswers;
    }
    if (check.solve.nodesExhausted) {
        say("one answer found, the search gave up before it knew there is no other");
        return Fault::TooHard;
    }
    return Fault::None;
}

// Base page#old with payload AB gives page#p=AB. The payload is added as it is, since the
// base64url alphabet needs no escaping.
std::string LinkFor(std::string_view base, std::string_view payload) {
    if (size_t h = base.find('#'); h != std::string_view::npos) base = base.substr(0, h);
    return std::string(base) + "#p=" + std::string(payload);
}

}  // namespace puzzle_link
