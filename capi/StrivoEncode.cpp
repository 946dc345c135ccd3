/*
 * Puts the C functions of strivo_encode.h on top of EncodeBarcode and SelectFontFamily. Each entry
 * checks its raw arguments first and builds BarcodeOptions through optionsOf. It then runs the
 * encoder inside guarded, so exceptions come back as statuses, and copyOut writes the chosen
 * string into the caller's buffer. The three encode entries share the encode path and differ only
 * in the string they hand out. Encoder refusals come back as texts, which become status numbers by
 * their place in kMessages; strivo_message reads the same table the other way.
 */
#include "strivo_encode.h"

#include "encoding/BarcodeEncoder.h"
#include "encoding/FontSelection.h"

#include "StrivoVersion.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The encoder's texts by status; the index is the status.
constexpr std::string_view kMessages[] = {"", kErrorNoData, kErrorItf14Length, kErrorEvenCount, kErrorOddWithChecksum,
    kErrorWrongChecksum, kErrorGtinLength, kErrorIndicatorGtin, kErrorGtinNotDigit};
// Nine texts, so statuses 0 to 8 map to messages and the values in between are never reached.
constexpr int kMessageCount = int(sizeof kMessages / sizeof kMessages[0]);

int statusOf(std::string_view error)
{
    // Starts at 1 because index 0 is the empty text for success.
    for (int status = 1; status < kMessageCount; ++status) {
        if (kMessages[status] == error)
            return status;
    }
    return STRIVO_BAD_ARGUMENT;  // a text this library does not know yet
}

bool kindOf(int value, BarcodeKind& kind)
{
    switch (value) {
    case STRIVO_STANDARD:
        kind = BarcodeKind::Standard;
        return true;
    case STRIVO_HUMAN_READABLE:
        kind = BarcodeKind::HumanReadable;
        return true;
    case STRIVO_ITF14:
        kind = BarcodeKind::Itf14;
        return true;
    default:
        return false;
    }
}

bool heightOf(char letter, HeightLetter& height)
{
    constexpr HeightLetter heights[] = {
        HeightLetter::B, HeightLetter::C, HeightLetter::D, HeightLetter::E, HeightLetter::F};
    // Or-ing with 0x20 folds ASCII capitals to lower case, so 'B' and 'b' both give index 0 and
    // 'F' gives 4. Other characters land outside 0 to 4 and are refused.
    const int index = (letter | 0x20) - 'b';
    if (index < 0 || index > 4)
        return false;
    height = heights[index];
    return true;
}

// Any bit outside these two makes optionsOf refuse the call.
constexpr unsigned kKnownFlags = STRIVO_CHECKSUM | STRIVO_BEARER;

// The options for the arguments, or false where one is out of range.
bool optionsOf(int kind, unsigned flags, int indicator, BarcodeOptions& options)
{
    if (!kindOf(kind, options.kind) || (flags & ~kKnownFlags) != 0 || indicator < 0 || indicator > 9)
        return false;
    // A packaging indicator is only accepted with ITF-14. For example, the standard kind with
    // indicator 3 is refused.
    if (indicator != 0 && options.kind != BarcodeKind::Itf14)
        return false;
    options.checksum = (flags & STRIVO_CHECKSUM) != 0;
    options.bearer = (flags & STRIVO_BEARER) != 0;
    options.indicator = indicator;
    return true;
}

// *length is set even when the string does not fit, so a caller can size a second call from it.
int copyOut(std::string_view text, char* out, std::size_t size, std::size_t* length)
{
    if (length)
        *length = text.size();
    // The NUL needs one more byte, so a 13-byte text needs a size of at least 14. With a size of
    // 13 the call returns NO_ROOM and leaves out as an empty string.
    if (size <= text.size()) {
        if (out && size > 0)
            out[0] = '\0';
        return STRIVO_NO_ROOM;
    }
    // out is not null here: callers refuse a null out with a nonzero size, and reaching this line
    // means size is at least 1.
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return STRIVO_OK;
}

// Runs work, whose status it returns, so that nothing it throws crosses the
// C boundary: a program in C cannot catch it, and the header promises a status.
template <typename Work>
int guarded(Work&& work) noexcept
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return STRIVO_NO_MEMORY;
    } catch (const std::length_error&) {
        return STRIVO_BAD_ARGUMENT;  // a size no string can have
    } catch (...) {
        return STRIVO_BAD_ARGUMENT;
    }
}

// The text argument, or false where it cannot be one: NULL with a length, or
// a length past what any object (and so any string) can have.
bool textOf(const char* text, std::size_t textLength, std::string_view& view)
{
    if ((!text && textLength > 0) || textLength > std::size_t(PTRDIFF_MAX))
        return false;
    // A null text with length 0 becomes an empty view, so the encoder reports its own no-data
    // refusal.
    view = std::string_view(text ? text : "", textLength);
    return true;
}

enum class Give { FontString, Digits, Reason };

int encode(const char* text, std::size_t textLength, int kind, unsigned flags, int indicator, Give give, char* out,
    std::size_t size, std::size_t* length)
{
    BarcodeOptions options;
    std::string_view view;
    // The argument checks run before guarded because none of them can throw. A null out with size
    // 0 gets through, so the call returns NO_ROOM with *length set, which works as a size query.
    if (!textOf(text, textLength, view) || (!out && size > 0) || !optionsOf(kind, flags, indicator, options))
        return STRIVO_BAD_ARGUMENT;
    return guarded([&] {
        const EncodeResult result = EncodeBarcode(view, options);
        // Reason is copied whatever the result, so it returns OK whenever the text fits, even for
        // input that encodes.
        if (give == Give::Reason)
            return copyOut(ErrorText(result), out, size, length);
        // A refusal returns its status before anything is copied, so out is left untouched.
        if (!result.ok())
            return statusOf(result.error);
        if (give == Give::Digits)
            return copyOut(result.barcode.digits, out, size, length);
        return copyOut(ToUtf8(result.barcode.fontString), out, size, length);
    });
}

}  // namespace

extern "C" {

int strivo_encode(const char* text, std::size_t text_length, int kind, unsigned flags, int indicator, char* out,
    std::size_t size, std::size_t* length)
{
    return encode(text, text_length, kind, flags, indicator, Give::FontString, out, size, length);
}

int strivo_encode_digits(const char* text, std::size_t text_length, int kind, unsigned flags, int indicator, char* out,
    std::size_t size, std::size_t* length)
{
    return encode(text, text_length, kind, flags, indicator, Give::Digits, out, size, length);
}

int strivo_reason(const char* text, std::size_t text_length, int kind, unsigned flags, int indicator, char* out,
    std::size_t size, std::size_t* length)
{
    return encode(text, text_length, kind, flags, indicator, Give::Reason, out, size, length);
}

int strivo_font_family(int kind, char height, unsigned flags, char* out, std::size_t size, std::size_t* length)
{
    BarcodeOptions options;
    // The indicator is fixed at 0, because the font family depends only on the kind, the bearer
    // flag and the height.
    if ((!out && size > 0) || !optionsOf(kind, flags, 0, options) || !heightOf(height, options.height))
        return STRIVO_BAD_ARGUMENT;
    return guarded([&] { return copyOut(SelectFontFamily(options), out, size, length); });
}

const char* strivo_message(int status)
{
    // Statuses 0 to 8 read kMessages directly, so 0 gives "". The call-level statuses 64 to 66
    // have their own texts below.
    if (status >= 0 && status < kMessageCount)
        return kMessages[status].data();  // the encoder's texts are literals, NUL-terminated
    switch (status) {
    case STRIVO_BAD_ARGUMENT:
        return "Error, an argument is out of range";
    case STRIVO_NO_ROOM:
        return "Error, the output buffer is too small";
    case STRIVO_NO_MEMORY:
        return "Error, out of memory";
    default:
        return "Error, unknown status";
    }
}

const char* strivo_version(void) { return kVersion; }

}  // extern "C"
