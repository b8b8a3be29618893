#pragma once

#include <string>
#include <string_view>

// The calculation speaks UTF-8; the Windows API speaks UTF-16. Texts cross over here only, at the
// edge of the form.
namespace varnok::win32 {

std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

}  // namespace varnok::win32
