#pragma once

#include <windows.h>

namespace varnok::win32 {

// function = name's address in module, or null where module is null or lacks it: for a function
// that the program may not import, because an older Windows lacks it or because loading its
// library at start would delay the window.
// GetProcAddress returns a generic function pointer; void (*)() converts to any function type.
template <typename Function>
void lookUp(HMODULE module, const char* name, Function& function) {
  function =
      module == nullptr
          ? nullptr
          : reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace varnok::win32
