/*
 * Builds the help text of strivo-encode from fixed paragraphs and two option entries generated
 * from the label-sheet and printer-resolution tables, so those lists follow the tables. option()
 * lays a generated entry out the way the fixed entries are written. The name is indented two
 * spaces, and the text starts in column 31 and is wrapped at spaces. EncodeHelpText joins the
 * usage, the fixed help and the generated entries in the order the options are listed.
 */
#include "cli/EncodeHelp.h"

#include "formats/LabelTemplates.h"
#include "formats/PrinterResolutions.h"

#include <algorithm>
#include <string_view>

namespace {

// The synopsis forms, one for each way of running the command. They come first, followed by a
// blank line.
constexpr std::string_view kUsage =
    "Usage: strivo-encode [OPTIONS] DATA...\n"
    "       strivo-encode [OPTIONS] --batch FILE\n"
    "       strivo-encode [OPTIONS] --family\n"
    "       strivo-encode [OPTIONS] [--paper letter|a4] --sample FILE.pdf DATA\n"
    "       strivo-encode [OPTIONS] [--dpi N [--bar-reduction D]] [--points N] [--transparent]\n"
    "                     [--format EXT] [--verify-after]\n"
    "                     --export FILE (DATA | --batch LIST)\n"
    "       strivo-encode --gtin (DATA... | --batch LIST)\n"
    "       strivo-encode [OPTIONS] [--points N] [--first N] [--copies N] [--outlines]\n"
    "                     --labels STOCK --sheet FILE (DATA... | --batch LIST)\n"
    "       strivo-encode [--type standard|human --length N[,N...] [--checksum]]\n"
    "                     [--aperture N] [--calibrate G=R,G=R] [--json] [--min-grade G]\n"
    "                     --verify IMAGE\n";

// The options up to --dpi, whose resolutions the table gives.
constexpr std::string_view kHelpBeforeDpi =
    "Prints the string that, set in a Strivo barcode font, prints an Interleaved\n"
    "2 of 5 or ITF-14 barcode of DATA. Only the digits of DATA count.\n"
    "\n"
    "Options:\n"
    "  --type standard|human|itf14  kind of barcode (default standard)\n"
    "  --bearer                     bearer bars; for itf14 the closed box\n"
    "  --checksum                   add the modulo 10 check digit (itf14 always has one)\n"
    "  --indicator D                with itf14: DATA is a GTIN-13, -12 or -8 with its check\n"
    "                               digit; the ITF-14 is D (1 to 8, 9 variable measure),\n"
    "                               the GTIN without its check digit padded to 12, and\n"
    "                               a new check digit\n"
    "  --gtin                       check a GTIN-8, -12, -13 or -14 and print its check digit\n"
    "                               (a GTIN here holds digits, spaces and hyphens alone)\n"
    "  --height b|c|d|e|f           bar height letter, b shortest (default d)\n"
    "  --family                     print the font family for the options (no DATA)\n"
    "  --digits                     print the encoded digits instead of the font string\n"
    "  --batch FILE                 encode each line of FILE (- for standard input)\n"
    "  --sample FILE.pdf            write the sample page of DATA: six sizes of the barcode\n"
    "                               (- writes it to standard output)\n"
    "  --paper letter|a4            paper of the sample page (default letter)\n"
    "  --export FILE                write the barcode as an image: .bmp, .gif, .jpg or .png,\n"
    "                               or as vectors that need no font: .svg, .eps or .pdf;\n"
    "                               with --batch, %n in FILE is the line number (00001)\n"
    "                               and %d the encoded digits; - writes to standard output\n"
    "  --format EXT                 the type --export - writes: bmp, gif, jpg, png (default),\n"
    "                               svg, eps or pdf\n";

// From --bar-reduction on, up to the label stocks.
constexpr std::string_view kOptionsAfterDpi =
    "  --bar-reduction D            with --dpi: every bar D dots narrower and every space\n"
    "                               D dots wider, for ink or toner that spreads\n"
    "  --transparent                vector files without their white ground\n"
    "  --points N                   point size the image is scaled from (default 24);\n"
    "                               on labels, the size of every barcode (default the\n"
    "                               largest that fits each label)\n";

// From --sheet on, after the label stocks of the table.
constexpr std::string_view kOptionsAfterLabels =
    "  --sheet FILE                 the sheets' file: .pdf to print, .rtf to edit, or -\n"
    "                               for a PDF on standard output;\n"
    "                               a --batch line DATA<TAB>CAPTION prints a caption\n"
    "  --first N                    start on label N of the first sheet (default 1)\n"
    "  --copies N                   N labels of each code (default 1)\n"
    "  --outlines                   draw the labels' outlines, for a test on plain paper\n"
    "  --verify IMAGE               grade the print quality of the Interleaved 2 of 5\n"
    "                               symbol in IMAGE (PNG, BMP, JPEG, TIFF or GIF) as\n"
    "                               ISO/IEC 15416 does: an image's grade, not a certified\n"
    "                               verification of a print; only a whole ITF-14 (14\n"
    "                               digits, a valid check digit) unless --type standard\n"
    "                               or human with --length says otherwise\n"
    "  --length N[,N...]            with --verify --type standard or human: the digits\n"
    "                               a whole symbol has (a read of another length is a\n"
    "                               part); --checksum asks for a valid check digit too\n"
    "  --verify-after               with --export: grade each image written; each must\n"
    "                               read the digits written\n"
    "  --aperture N                 grading aperture in thousandths of an inch (default\n"
    "                               GS1's for ITF-14: 10, or 20 from X = 0.635 mm)\n"
    "  --calibrate G=R,G=R          two grey levels (0 to 255) and the reflectance in %\n"
    "                               each stands for (default: the grey level over 255)\n"
    "  --json                       the grade as one JSON object (one line per image);\n"
    "                               a byte of the file name that is not UTF-8 is\n"
    "                               \\udc80 plus the byte (\\udcff for 0xff)\n"
    "  --min-grade G                lowest passing grade (default 1.5, GS1's for ITF-14)\n"
    "  --                           end of options\n"
    "  --help                       show this help\n"
    "  --version                    show the version\n"
    "\n"
    "Exit status: 0 success, 1 an item could not be encoded or a file could not be\n"
    "read or written, or a graded image has no whole symbol or falls below --min-grade,\n"
    "2 usage error.\n"
    "\n"
    "The manual page: man strivo-encode (in a build that is not installed:\n"
    "man -l build/man/strivo-encode.1.gz).\n";

// Where the options' texts start, and how wide their lines may be.
constexpr std::size_t kTextColumn = 31;
// A line is at most this many characters counting its indent, because option measures each line
// from its start. Only a single word too long to fit goes past it.
constexpr std::size_t kLineWidth = 84;

// An option and its text, the text wrapped at word boundaries in its column.
std::string option(std::string_view name, std::string_view text)
{
    // Example: "--labels STOCK" gives a prefix of 16 characters, which is then padded with spaces
    // to 31.
    std::string lines = "  " + std::string(name);
    // At least one space always follows the name. A name of 29 characters or more pushes the first
    // line's text to column 32 or beyond rather than running into it.
    lines.resize(std::max(lines.size() + 1, kTextColumn), ' ');
    std::size_t lineStart = 0;
    bool lineHasText = false;
    // Words are split at single spaces. Two spaces in a row give an empty word, which is kept as
    // one extra space.
    for (std::size_t wordStart = 0; wordStart < text.size();) {
        // find gives npos for the last word, and min turns that into the text's end.
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        // The first word never wraps, and every continuation line takes at least one word whole.
        // Example: a line at 80 characters and a four-letter word give 80 + 1 + 4 = 85 > 84, so
        // the word starts a new line indented to the column.
        if (lineHasText && lines.size() - lineStart + 1 + word.size() > kLineWidth) {
            lines += '\n';
            // lineStart marks the new line so its length includes the indent.
            lineStart = lines.size();
            lines.append(kTextColumn, ' ');
        } else if (lineHasText) {
            lines += ' ';
        }
        lines += word;
        lineHasText = true;
        // Past the last word, wordStart goes beyond the text's end, which ends the loop, so a
        // trailing space adds nothing.
        wordStart = wordEnd + 1;
    }
    // An empty text leaves only the padded name line, still ended by a newline.
    return lines + '\n';
}

std::string labelsOption()
{
    // Stock names are joined as a list: one stands alone, two read "A or B" and three read "A, B
    // or C".
    std::string stocks;
    for (std::size_t i = 0; i < kLabelSheets.size(); ++i) {
        if (i > 0)
            stocks += i + 1 == kLabelSheets.size() ? " or " : ", ";
        stocks += kLabelSheets[i].product;
    }
    // The text goes through option, so a long stock list wraps like the fixed entries.
    return option("--labels STOCK", "lay the codes out on label sheets: " + stocks + " (US Letter)");
}

std::string dpiOption()
{
    // Only thermal resolutions are named, joined by " or " with no commas, so two give "A or B".
    std::string thermal;
    for (const PrinterResolution& resolution : kPrinterResolutions) {
        if (resolution.thermal)
            thermal += (thermal.empty() ? "" : " or ") + std::to_string(resolution.dpi);
    }
    // The default shown comes from kDefaultPrinterDpi and the choices from PrinterDpiList, so the
    // help names the values the code uses. The long text is wrapped by option.
    return option("--dpi " + PrinterDpiList("|", "|"),
        "image resolution (default " + std::to_string(kDefaultPrinterDpi) + "; " + thermal
            + " for thermal label printers); every bar and space is whole pixels. With vectors, PDF label sheets "
              "and sample pages: every bar edge on that printer's dot grid (without --dpi, vectors keep the font's "
              "exact outlines)");
}

}  // namespace

std::string EncodeHelpText()
{
    // The order follows the options' places in the help: --dpi goes between --format and
    // --bar-reduction, and --labels between --points and --sheet. Every piece ends in a newline,
    // so they join directly, apart from the blank line after the usage.
    return std::string(kUsage) + "\n" + std::string(kHelpBeforeDpi) + dpiOption() + std::string(kOptionsAfterDpi)
        + labelsOption() + std::string(kOptionsAfterLabels);
}
