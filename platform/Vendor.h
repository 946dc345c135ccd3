#pragma once

#include "StrivoVersion.h"

// The maker's details and web addresses, kept in one place until the real
// ones exist.
inline constexpr const char* kProductPageUrl = "https://www.strivo.example/";
inline constexpr const char* kProductPageCaption = "www.strivo.example";

inline constexpr const char* kVendorName = "Strivo Barcode Software";
inline constexpr const char* kVendorAddress = "1 Example Way, Springfield, EX 00000";
inline constexpr const char* kVendorPhone = "Telephone +1 555 0100   Fax +1 555 0101";
inline constexpr const char* kVendorWeb = "www.strivo.example   support.strivo.example";

// The version-check page: its last parameter v is a product code of eight
// characters and a hyphen, to which the program adds its version.
inline constexpr const char* kVersionCheckUrl = "https://www.strivo.example/version?v=STRIVO25-";
// The update page; p names the product.
inline constexpr const char* kUpdatePageUrl = "https://www.strivo.example/update?p=strivo";

inline constexpr const char* kVendorAddressLine2 = "Springfield, EX 00000";
inline constexpr const char* kVendorAddressLine1 = "1 Example Way";
inline constexpr const char* kVendorPhoneLine = "Telephone +1 555 0100";
inline constexpr const char* kVendorFaxLine = "Fax +1 555 0101";
inline constexpr const char* kCopyright = "Copyright (c) 2026 Strivo Barcode Software. All rights reserved.";
