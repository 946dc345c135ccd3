#pragma once

#include <cstddef>
#include <cstdint>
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
    // Itf14: the GS1 packaging indicator (1 to 9) put before a GTIN-13,
    // GTIN-12 or GTIN-8 given with its check digit; 0 takes the digits as they are.
    int indicator = 0;
};

struct BarcodeResult {
    std::string digits;  // what was encoded, check digit included
    std::u16string fontString;  // guards plus one character per digit pair
    std::string fontFamily;  // filled by the caller from SelectFontFamily
};

// The encoder's texts, in English for scripts; the windows show them in the
// user's language. The marker is nothing to the compiler: it is how the
// translation tools find them (lupdate reads it as QT_TRANSLATE_NOOP).
#define STRIVO_ENCODER_TEXT(context, text) text
inline constexpr std::string_view kErrorNoData = STRIVO_ENCODER_TEXT("Encoder", "Error, no data to bar code");
inline constexpr std::string_view kErrorItf14Length =
    STRIVO_ENCODER_TEXT("Encoder", "Error, ITF-14 bar codes are 13 digits plus a checksum");
inline constexpr std::string_view kErrorEvenCount =
    STRIVO_ENCODER_TEXT("Encoder", "Error, you must have an even number of digits");
inline constexpr std::string_view kErrorOddWithChecksum =
    STRIVO_ENCODER_TEXT("Encoder", "Error, you must have an odd number of digits with a checksum");
inline constexpr std::string_view kErrorWrongChecksum =
    STRIVO_ENCODER_TEXT("Encoder", "Error, the checksum you entered is incorrect");
inline constexpr std::string_view kErrorGtinLength =
    STRIVO_ENCODER_TEXT("Encoder", "Error, a GTIN has 8, 12, 13 or 14 digits");
inline constexpr std::string_view kErrorIndicatorGtin =
    STRIVO_ENCODER_TEXT("Encoder", "Error, the indicator goes with a GTIN-13, GTIN-12 or GTIN-8");
// The GTIN helpers take a GTIN as typed, where a letter is a slip to name
// (an O for a 0 would otherwise just vanish and give a wrong check digit).
inline constexpr std::string_view kErrorGtinNotDigit = STRIVO_ENCODER_TEXT("Encoder", "Error, a GTIN has only digits");
// The same with the character (%1) and its place (%2) in the text as typed.
inline constexpr std::string_view kErrorGtinNotDigitAt =
    STRIVO_ENCODER_TEXT("Encoder", "Error, a GTIN has only digits: \"%1\" at place %2");
// The context the windows translate them in.
inline constexpr const char* kEncoderTextContext = "Encoder";

// Room EncodeDigitsWith needs in its digit buffer with an indicator set.
inline constexpr std::size_t kGtinRoom = 14;

// The first character of a typed GTIN that is no digit, space or hyphen.
struct GtinTypo {
    // As UTF-8; a control character as U+XXXX and a byte that is not UTF-8
    // as \xXX, so that the message shows what is there.
    std::string character;
    std::size_t place = 0;  // in characters, from 1; 0 when there is none
};

// The typo in a GTIN as typed: digits, spaces (tab, line ends and no-break
// spaces too) and hyphens are all it may hold. place 0 when it holds nothing else.
GtinTypo FindGtinTypo(std::string_view raw);
GtinTypo FindGtinTypo(std::u16string_view raw);

// text with %1 the typo's character and %2 its place.
std::string DescribeGtinTypo(const GtinTypo& typo, std::string_view text = kErrorGtinNotDigitAt);

// Either a barcode or one of the error texts above; never both.
struct EncodeResult {
    BarcodeResult barcode;
    std::string_view error;
    GtinTypo typo;  // where error is kErrorGtinNotDigit
    bool ok() const { return error.empty(); }
};

// The error in full words: the error text, with the typo's character and
// place for a GTIN that holds more than digits.
std::string ErrorText(const EncodeResult& result);

// Keeps the ASCII digits "0".."9" in order and drops everything else,
// digits of other scripts included.
std::string FilterDigits(std::u16string_view raw);
// The same over bytes (UTF-8 or any ASCII-compatible encoding): no byte of a
// multi-byte sequence falls in '0'..'9', so the result is the same.
std::string FilterDigits(std::string_view raw);
// The same into a buffer of at least raw.size() bytes; returns the end.
char* FilterDigitsInto(std::string_view raw, char* out);

// GS1 modulo 10 check digit, weight 3 on the first digit and on every second
// one after it. digits must be non-empty and hold only '0'..'9'.
inline char ComputeCheckDigit(std::string_view digits)
{
    // 64 bits hold the sum of any string that fits in memory.
    std::uint64_t odd = 0;
    std::uint64_t even = 0;
    std::size_t i = 0;
    for (; i + 1 < digits.size(); i += 2) {
        odd += static_cast<unsigned>(digits[i] - '0');
        even += static_cast<unsigned>(digits[i + 1] - '0');
    }
    if (i < digits.size())
        odd += static_cast<unsigned>(digits[i] - '0');
    return static_cast<char>('0' + (10 - (3 * odd + even) % 10) % 10);
}

// The error of a GTIN (8, 12, 13 or 14 digits, its check digit last), empty
// when its check digit is right.
std::string_view CheckGtin(std::string_view digits);

// Turns the GTIN-13, GTIN-12 or GTIN-8 in digits[0, count), check digit
// included and checked, into the first 13 digits of its ITF-14 as GS1 has
// them: the indicator, then the GTIN without its check digit, left-padded
// with zeros to 12. digits has room for kGtinRoom. Returns the error text,
// empty on success.
std::string_view Itf14DigitsFromGtin(char* digits, std::size_t& count, int indicator);

// Font character of a digit pair 0..99: 33..122 for 00..89 and, skipping the
// guard characters and 127..160, U+00A1..U+00AA (Windows-1252 161..170) for 90..99.
constexpr char16_t EncodePair(int value) { return static_cast<char16_t>(value < 90 ? value + 33 : value + 71); }

EncodeResult EncodeBarcode(std::u16string_view raw, const BarcodeOptions& options);
EncodeResult EncodeBarcode(std::string_view raw, const BarcodeOptions& options);

// The steps of EncodeBarcode after filtering, for callers that keep their own
// buffers (the batch command encodes millions of lines).
// digits[0, count) holds the filtered digits and has room for one more (the
// check digit), and for kGtinRoom with an indicator; on success count is
// the number of encoded digits and put has received each character of the
// font string in order (not named emit, which Qt defines away as a macro).
// Returns the error text, empty on success.
template <typename Emit>
std::string_view EncodeDigitsWith(char* digits, std::size_t& count, const BarcodeOptions& options, Emit&& put)
{
    if (count == 0)
        return kErrorNoData;

    const bool itf14 = options.kind == BarcodeKind::Itf14;
    if (itf14 && options.indicator != 0) {
        if (const std::string_view error = Itf14DigitsFromGtin(digits, count, options.indicator); !error.empty())
            return error;
    }
    char enteredCheck = 0;
    if (itf14) {
        if (count < 13 || count > 14)
            return kErrorItf14Length;
        if (count == 14)
            enteredCheck = digits[--count];
    } else {
        const bool odd = count % 2 == 1;
        if (odd && !options.checksum)
            return kErrorEvenCount;
        if (!odd && options.checksum)
            return kErrorOddWithChecksum;
    }

    if (options.checksum || itf14) {
        digits[count] = ComputeCheckDigit(std::string_view(digits, count));
        ++count;
    }
    if (enteredCheck != 0 && enteredCheck != digits[count - 1])
        return kErrorWrongChecksum;

    const std::u16string_view before = !itf14 ? u"{" : options.bearer ? u"|~{" : u"~{";
    const std::u16string_view after = !itf14 ? u"}" : options.bearer ? u"}~|" : u"}~";
    for (char16_t c : before)
        put(c);
    for (std::size_t i = 0; i + 1 < count; i += 2)
        put(EncodePair((digits[i] - '0') * 10 + (digits[i + 1] - '0')));
    for (char16_t c : after)
        put(c);
    return {};
}

// The UTF-8 form of a font string (all its characters are below U+0800).
// WriteUtf8Char writes one character into room for two bytes and returns
// the end; WriteUtf8 needs room for 2 * text.size() bytes.
inline char* WriteUtf8Char(char16_t c, char* out)
{
    // Branch-free: write both bytes of the two-byte form, keep one for ASCII.
    const bool ascii = c < 0x80;
    out[0] = static_cast<char>(ascii ? c : 0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return out + (ascii ? 1 : 2);
}
char* WriteUtf8(std::u16string_view text, char* out);
void AppendUtf8(std::u16string_view text, std::string& out);
std::string ToUtf8(std::u16string_view text);
