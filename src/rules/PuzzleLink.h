// A puzzle passed on as a link: its level and a title packed into a short, URL-safe text
// (the part after "#p=" of a page address). The packing is versioned and checksummed, so a
// link cut short or changed on the way is refused with its own reason, and it is bounded
// before anything is decoded: a link is outside input.
//
// Version 1, as bytes before base64url (no padding):
//   1                      the version (the first byte of every version)
//   varint N               the length of what follows, up to the checksum
//   varint T, T bytes      the title, UTF-8 without control characters
//   byte type, byte flag   the level type (0-4) and field 3 of the level text (0 False, 1 True)
//   varint rows, cols      the board's size
//   rows*cols varints      the cells row by row: 0 no cell, 1 a block, 2+k the k-th piece
//                          (pieces numbered by their first cell in reading order)
//   4 bytes                CRC-32 (big-endian) of every byte before it
// The level's free field is not carried; a decoded level text has "link" there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace puzzle_link {

// What a link may be at most, measured before it is decoded (a 20 x 20 board with a long
// title is under a fifth of it).
inline constexpr size_t kMaxLinkChars = 2000;
// A title's most UTF-8 bytes (about 40 characters of any script).
inline constexpr size_t kMaxTitleBytes = 120;
inline constexpr int kVersion = 1;
// A link's board side at most: larger than the game lays out, so the fit check speaks first.
inline constexpr int32_t kMaxSide = 40;

// Why a link is refused. Each reason has a message of its own for the player.
enum class Fault {
    None,
    Empty,          // nothing that looks like a puzzle link
    TooLong,        // over kMaxLinkChars: not read at all
    NotALink,       // characters outside base64url, or too short to hold a header
    Truncated,      // fewer bytes than the header says: cut short
    Damaged,        // the checksum does not match: changed on the way
    NewerVersion,   // a version this game does not read
    BadContent,     // checksum right but the content does not read as a level (made wrongly)
    // What Check finds in a level that decoded:
    Unplayable,     // the board has no piece, or a piece in parts
    NoAnswer,
    ManyAnswers,
    TooHard,        // the solver gave up before it knew: not shown, as it cannot be proven
    // What only the game can tell (the board and tray laid out):
    DoesNotFit,
};

// The stable name of a fault ("truncated", "many-answers", ...), for the log and the tests.
const char* FaultName(Fault f);

struct Decoded {
    Fault fault = Fault::None;
    std::string detail;     // for the log: what exactly was wrong
    std::string title;
    std::string levelText;  // a level text the game's parser reads
    bool Ok() const { return fault == Fault::None; }
};

// Packs a level text and a title. The text must parse as a level within kMaxSide (else
// std::invalid_argument with the reason); the title is cut to kMaxTitleBytes at a character
// boundary and control characters become spaces. The result is the payload, without "#p=".
std::string Encode(std::string_view levelText, std::string_view title);

// The payload of a link as a player may paste it: a whole page address with "#p=...", a
// "#p=..." or "p=..." alone, or the bare payload; surrounding spaces dropped. Empty when the
// text has a fragment or query that is not ours.
std::string_view PayloadOf(std::string_view link);

// Reads a link (anything PayloadOf accepts). Never throws for bad input.
Decoded Decode(std::string_view link);

// Whether a decoded level may be played as a received puzzle: it sets up, every piece is in
// one part, and the solver proves exactly one answer up to swapping identical pieces within a
// bounded search. None, or the fault with the detail for the log.
Fault CheckAnswers(const std::string& levelText, std::string* detail = nullptr);

// A page address with the payload as its fragment: base (any "#..." of it dropped) + "#p=" + payload.
std::string LinkFor(std::string_view base, std::string_view payload);

}  // namespace puzzle_link
