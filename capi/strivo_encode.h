/* libstrivo-encode: the Strivo barcode encoder for C and any language that
 * can call C (Python's ctypes, for one).
 *
 * Text goes in as UTF-8 (any ASCII-compatible bytes do: only the digits "0"
 * to "9" count; a GTIN given with an indicator holds digits, spaces and
 * hyphens alone) and strings come out as NUL-terminated UTF-8. Every function
 * returns a status for any argument, never aborts or throws and keeps no
 * state, so it may be called from any thread. The values of the enumerations
 * never change; new ones are only ever added, so a caller treats a status it
 * does not know as a refusal and shows strivo_message's text for it.
 *
 *     char font[64];
 *     size_t length;
 *     int status = strivo_encode("1234567890128", 13, STRIVO_ITF14, STRIVO_BEARER, 0,
 *                                font, sizeof font, &length);
 *     puts(status == STRIVO_OK ? font : strivo_message(status));
 */
#ifndef STRIVO_ENCODE_H
#define STRIVO_ENCODE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define STRIVO_ENCODE_VERSION_MAJOR 1
/* 1.1 added STRIVO_GTIN_NOT_DIGITS and strivo_reason. */
#define STRIVO_ENCODE_VERSION_MINOR 1

/* Kinds of barcode. Standard and human readable give the same string; only
 * their font families differ. */
enum strivo_kind { STRIVO_STANDARD = 0, STRIVO_HUMAN_READABLE = 1, STRIVO_ITF14 = 2 };

/* Flags, or-ed together. */
enum strivo_flag {
    STRIVO_CHECKSUM = 1, /* add the modulo 10 check digit (ITF-14 always has one) */
    STRIVO_BEARER = 2 /* bearer bars: the bearer family, or for ITF-14 the closed box */
};

enum strivo_status {
    STRIVO_OK = 0,
    /* The input refused, each with the encoder's own message (strivo_message). */
    STRIVO_NO_DATA = 1,
    STRIVO_ITF14_LENGTH = 2,
    STRIVO_EVEN_COUNT = 3,
    STRIVO_ODD_WITH_CHECKSUM = 4,
    STRIVO_WRONG_CHECKSUM = 5,
    STRIVO_GTIN_LENGTH = 6,
    STRIVO_INDICATOR_GTIN = 7,
    STRIVO_GTIN_NOT_DIGITS = 8, /* since 1.1: a letter or sign in the GTIN given with an indicator */
    /* Calls that cannot be carried out. */
    STRIVO_BAD_ARGUMENT = 64, /* unknown kind, flag or height, indicator out of range, NULL, a
                                 text_length above PTRDIFF_MAX (no string is that long) */
    STRIVO_NO_ROOM = 65, /* out is too small: *length says what it needs, without the NUL */
    STRIVO_NO_MEMORY = 66
};

/* The font string for text: the characters that, set in the family
 * strivo_font_family names, print the barcode.
 * indicator: 0, or with STRIVO_ITF14 the packaging indicator 1 to 9 to put
 * before the GTIN-13, -12 or -8 that text holds (its check digit included
 * and verified).
 * out receives the string and its NUL in size bytes; *length (unless NULL)
 * its length in bytes without the NUL, on STRIVO_OK and STRIVO_NO_ROOM.
 * Input the encoder refuses gives its status whatever the room. */
int strivo_encode(const char* text, size_t text_length, int kind, unsigned flags, int indicator, char* out, size_t size,
    size_t* length);

/* The same, giving the digits that were encoded, check digit included. */
int strivo_encode_digits(const char* text, size_t text_length, int kind, unsigned flags, int indicator, char* out,
    size_t size, size_t* length);

/* Why the encoder refuses text, in words, for a person to read: the text of
 * strivo_message for its status, and for STRIVO_GTIN_NOT_DIGITS the
 * character and its place as well, e.g. 'Error, a GTIN has only digits:
 * "O" at place 2'; "" when the text encodes. The arguments are those of
 * strivo_encode. Returns STRIVO_OK when out holds the reason (whether or not
 * the text encodes), else STRIVO_BAD_ARGUMENT, STRIVO_NO_ROOM (*length says
 * what it needs) or STRIVO_NO_MEMORY. Since 1.1. */
int strivo_reason(const char* text, size_t text_length, int kind, unsigned flags, int indicator, char* out, size_t size,
    size_t* length);

/* The font family for a kind, a bar height letter ('b' to 'f', either case;
 * 'd' is the standard) and STRIVO_BEARER, e.g. "Strivo Bearer 25i d HR". */
int strivo_font_family(int kind, char height, unsigned flags, char* out, size_t size, size_t* length);

/* The message for a status, e.g. "Error, you must have an even number of
 * digits"; "" for STRIVO_OK. Never NULL; static storage. */
const char* strivo_message(int status);

/* The library's version, e.g. "6.0". */
const char* strivo_version(void);

#ifdef __cplusplus
}
#endif

#endif
