// Writes the parts of the page that come from the description, when the page is built: the title,
// Form1's markup, the viewport, its style and the script's settings, one file each in the given
// folder.
//   write_page_parts FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "page_markup.hpp"
#include "page_style.hpp"
#include "ui/core/texts.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_page_parts FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  // clang-format off
  const std::pair<const char*, std::string> parts[] = {
      {"title.txt", std::string(varnok::texts::appTitle)},
      {"form.html", varnok::web::formMarkup()},
      {"viewport.txt", varnok::web::viewportContent()},
      {"form.css", varnok::web::formStyle()},
      {"settings.json", varnok::web::pageSettings()},
  };
  // clang-format on
  for (const auto& [name, text] : parts) {
    std::ofstream file(folder + "/" + name);
    file << text;
    if (!file) {
      std::cerr << "write_page_parts: cannot write " << folder << "/" << name << "\n";
      return 1;
    }
  }
  return 0;
}
