/*
 * Writes a test's pictures and clips into a temporary folder, opens a library on it, and puts the
 * clip on a stage that `tick` and `click` then drive.
 */
#include "support/Workshop.h"

#include <cstdlib>
#include <fstream>

namespace tovila {

TemporaryFolder::TemporaryFolder() {
  // `mkdtemp` replaces the six X's in place, so it needs a writable string.
  std::string pattern = std::filesystem::temp_directory_path() / "tovila-XXXXXX";
  path_ = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

void TemporaryFolder::write(const std::string& name, const std::string& content) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

Workshop::Workshop() {
  // The stroke of 25 is centred on the radius 37.5, so the ring runs from 37.5 - 12.5 = 25 to 37.5
  // + 12.5 = 50.
  folder.write("pictures/style.css", ".ring { fill: none; stroke-width: 25 }");
  folder.write("pictures/t/ring.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" color="#F00">
                    <circle class="ring" r="37.5" stroke="currentColor"/>
                    <rect id="corner" x="40" y="40" width="10" height="10" fill="#00F"/>
                  </svg>)");
  library = std::make_unique<Library>(folder.path());
}

Clip& Workshop::show(const std::string& clips) {
  folder.write("clips/t/t.xml", "<clips>" + clips + "</clips>");
  return stage->addChild(library->make("t/t:main"));
}

void Workshop::tick(int times) const {
  for (int i = 0; i < times; ++i) stage->advance(stage->untilNextTick());
}

void Workshop::click(Point at) const {
  stage->pointer().move(at);
  stage->pointer().press();
  stage->pointer().release();
}

}  // namespace tovila
