#pragma once

// Web addresses, kept in one place until the real ones exist.
inline constexpr const char* kProductPageUrl = "https://www.strivo.example/";
inline constexpr const char* kProductPageCaption = "www.strivo.example";
