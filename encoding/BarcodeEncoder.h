#pragma once

#include <string>
#include <string_view>

// Turns typed text into the character string that the Strivo barcode fonts
// print as an Interleaved 2 of 5 or ITF-14 symbol. Pure logic, no Qt.

enum class BarcodeKind { Standard, HumanReadable, Itf14 };

// Ratio of bar height to bar width, shortest (B) to tallest (F).
enum class HeightLetter { B, C, D, E, F };

struct BarcodeOptions {
    BarcodeKind kind = BarcodeKind::HumanReadable;
    bool bearer = false;  // Itf14: the closed box; otherwise picks the bearer family
    HeightLetter height = HeightLetter::D;
    int pointSize = 18;
    bool checksum = false;
};

struct BarcodeResult {
    std::string digits;         // what was encoded, check digit included
    std::u16string fontString;  // guards plus one character per digit pair
    std::string fontFamily;     // filled by the caller from SelectFontFamily
};

inline constexpr std::string_view kErrorNoData = "Error, no data to bar code";
inline constexpr std::string_view kErrorItf14Length =
    "Error, ITF-14 bar codes are 13 digits plus a checksum";
inline constexpr std::string_view kErrorEvenCount = "Error, you must have an even number of digits";
inline constexpr std::string_view kErrorOddWithChecksum =
    "Error, you must have an odd number of digits with a checksum";
inline constexpr std::string_view kErrorWrongChecksum = "Error, the checksum you entered is incorrect";

// Either a barcode or one of the five error texts above; never both.
struct EncodeResult {
    BarcodeResult barcode;
    std::string_view error;
    bool ok() const { return error.empty(); }
};

// Keeps the ASCII digits "0".."9" in order and drops everything else,
// digits of other scripts included.
std::string FilterDigits(std::u16string_view raw);
// The same over bytes (UTF-8 or any ASCII-compatible encoding): no byte of a
// multi-byte sequence falls in '0'..'9', so the result is the same.
std::string FilterDigits(std::string_view raw);

// GS1 modulo 10 check digit, weight 3 on the first digit and on every second
// one after it. digits must be non-empty and hold only '0'..'9'.
char ComputeCheckDigit(std::string_view digits);

// Font character of a digit pair 0..99: 33..122 for 00..89 and, skipping the
// guard characters and 127..160, U+00A1..U+00AA (Windows-1252 161..170) for 90..99.
char16_t EncodePair(int value);

EncodeResult EncodeBarcode(std::u16string_view raw, const BarcodeOptions& options);
EncodeResult EncodeBarcode(std::string_view raw, const BarcodeOptions& options);

// The steps after filtering, for callers that reuse their buffers (the batch
// command encodes millions of lines). digits holds the filtered digits on entry
// and the encoded digits on success; fontString receives the font string.
// Returns the error text, empty on success.
std::string_view EncodeDigits(std::string& digits, const BarcodeOptions& options,
                              std::u16string& fontString);

// Appends the UTF-8 form of a font string (all its characters are below U+0100).
void AppendUtf8(std::u16string_view text, std::string& out);
std::string ToUtf8(std::u16string_view text);
