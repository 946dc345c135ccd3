#pragma once

// The maker's details and web addresses, kept in one place until the real
// ones exist.
inline constexpr const char* kProductPageUrl = "https://www.strivo.example/";
inline constexpr const char* kProductPageCaption = "www.strivo.example";

inline constexpr const char* kVendorName = "Strivo Barcode Software";
inline constexpr const char* kVendorAddress = "1 Example Way, Springfield, EX 00000";
inline constexpr const char* kVendorPhone = "Telephone +1 555 0100   Fax +1 555 0101";
inline constexpr const char* kVendorWeb = "www.strivo.example   support.strivo.example";
