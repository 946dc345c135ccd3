#pragma once

#include "StrivoVersion.h"

// The maker's details and web addresses, kept in one place until the real
// ones exist.
inline constexpr const char* kProductPageUrl = "https://www.strivo.example/";
inline constexpr const char* kProductPageCaption = "www.strivo.example";

// Each part once; the windows put them into words in the user's language,
// the sample page's fixed lines in English.
inline constexpr const char* kVendorName = "Strivo Barcode Software";
inline constexpr const char* kVendorStreet = "1 Example Way";
inline constexpr const char* kVendorTown = "Springfield, EX 00000";
inline constexpr const char* kVendorTelephone = "+1 555 0100";
inline constexpr const char* kVendorFax = "+1 555 0101";
inline constexpr const char* kVendorWeb = "www.strivo.example   support.strivo.example";

// The version-check page: its last parameter v is a product code of eight
// characters and a hyphen, to which the program adds its version.
inline constexpr const char* kVersionCheckUrl = "https://www.strivo.example/version?v=STRIVO25-";
// The update page; p names the product.
inline constexpr const char* kUpdatePageUrl = "https://www.strivo.example/update?p=strivo";

inline constexpr const char* kCopyrightYear = "2026";
