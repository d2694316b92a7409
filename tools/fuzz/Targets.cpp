// Fuzz targets for everything that reads bytes from outside. With clang 16 or later:
//
//   cmake -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTOVILA_FUZZ=ON
//   cmake --build build-fuzz --target tovila-fuzz
//   TOVILA_FUZZ_TARGET=html build-fuzz/tovila-fuzz -max_total_time=120 CORPUS_FOLDER
#include <pango/pango.h>

#include <algorithm>
#include <cstdlib>

#include "engine/TextField.h"
#include "localisation/LocalizationDictionary.h"
#include "localisation/TextCase.h"
#include "localisation/TextFit.h"
#include "platform/CountedText.h"
#include "platform/DataFolder.h"
#include "platform/headless/Headless.h"
#include "platform/standins/HouseRater.h"
#include "quindello/QuinDello.h"
#include "quindello/utils/PictureDecoding.h"
#include "services/adverts/PrivacyPolicy.h"
#include "services/adverts/RateBoxExample.h"

namespace tovila {
namespace {

Library& library() {
  static Library library(findDataFolder());
  // Held, so that they are not read again for every input.
  static const std::array held{library.make("quindello/more-games:McMoreGamesAppSkin"),
                               library.make("quindello/more-games:McMoreGamesAppBtn"),
                               library.make("quindello/banner:McQuindelloBanner"),
                               library.make("quindello/banner:thumb"),
                               library.make("adverts/privacy:McWin")};
  return library;
}

// The platform and stage for one input. A target puts the bytes in `outside`, as a file or as the
// HTTP answer, before it drives the code that reads them.
struct Run {
  // Polling after each step lets the next one act on what has arrived.
  void tick(int times) {
    while (times-- > 0) {
      stage->advance(stage->untilNextTick());
      outside.http.poll();
    }
  }
  // The tick between the move and the release lets the stage see the drag while the pointer is
  // down. With `from` equal to `to` this is a plain click.
  void swipe(Point from, Point to) {
    stage->pointer().move(from);
    stage->pointer().press();
    stage->pointer().move(to);
    tick(1);
    stage->pointer().release();
    tick(3);
  }
  void answerWith(const std::string& body) {
    outside.http.answer = [body](const HttpRequest&) { return HttpResponse{200, body}; };
  }
  // Goes through the client once: the more-games window, the banner, the window again, then a
  // click at (600, 130), inside the banner's area of 800 by 270, and a drag of 600 upwards. The
  // client is local, so it is gone before the stage and the platform it was given.
  void useClient() {
    QuinDello client(outside.platform, *stage, library());
    client.init("key");
    stage->advance(1500ms);
    client.showMoreGamesApp(*stage);
    client.show({.area = {0, 0, 800, 270}, .container = {64, 12, 724, 248}}, *stage);
    tick(5);
    client.showMoreGamesApp(*stage);
    swipe({600, 130}, {600, 130});
    swipe({600, 700}, {600, 100});
  }

  Headless outside;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

// A count that does not match would end most inputs at the first two bytes.
std::string asFile(const std::string& bytes) {
  // Bytes that begin with a zero go in as they are, so that wrong counts are tried too. Where
  // `counted` gives nothing, the file is empty.
  return bytes.starts_with('\0') ? bytes : counted(bytes).value_or("");
}

void answers(const std::string& bytes) {
  Run run;
  run.answerWith(bytes);
  run.useClient();
}

// The first line is the list, the rest an entry.
void cache(const std::string& bytes) {
  Run run;
  // Without a newline the whole input is the list and the entry is empty. Otherwise the newline
  // stays with the entry: `ab\ncd` is cut at 2, into `ab` and `\ncd`.
  const std::size_t cut = std::min(bytes.find('\n'), bytes.size());
  const auto put = [&](const std::string& name, const std::string& content) {
    run.outside.files.write(Folder::Documents, "quindellomoreApps/" + name, content);
  };
  put("list_key.jsn", asFile(bytes.substr(0, cut)));
  put("1/2/info.jsn", asFile(bytes.substr(cut)));
  run.useClient();
}

void installed(const std::string& bytes) {
  Run run;
  run.outside.files.write(Folder::User, "quindelloinstalledList/installedGames.str", asFile(bytes));
  run.useClient();
}

void stores(const std::string& bytes) {
  Run run;
  for (const std::string name :
       {"localization", "rater", "deviceIds", "QuinDello_data", "quindelloinstalledList"})
    run.outside.files.write(Folder::Storage, "stores/" + name + ".json", bytes);
  HouseRater rater(*run.stage, library(), run.outside.platform);
  RateBoxExample box(*run.stage, run.outside.platform, rater);
  box.incrementEventCounter();
  if (box.areRatingConditionsMet()) box.resetRateBox();
  run.useClient();
}

void html(const std::string& bytes) {
  for (const Paragraph& paragraph : readHtml(bytes, "#00C26F")) {
    // Whatever the input, `readHtml` has to give markup that Pango accepts; the abort turns a
    // breach into a crash that the fuzzer reports. The length -1 means up to the terminating zero.
    if (!pango_parse_markup(paragraph.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr))
      std::abort();
  }
}

void privacy(const std::string& bytes) {
  Run run;
  // Even an empty input makes a page of 3000 bytes. It serves as both the stored file and the HTTP
  // answer.
  const std::string page = bytes + std::string(3000, ' ');
  run.outside.files.write(Folder::Storage, "qobe/privacy.ptx", asFile(page));
  run.answerWith(page);
  PrivacyPolicy policy(*run.stage, library(), run.outside.platform);
  policy.show();
  run.swipe({600, 700}, {600, 100});
  policy.hide();
}

void picture(const std::string& bytes) { quindello::decodePicture(bytes, 192, true); }

void language(const std::string& bytes) {
  struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::LocalizationDictionary;
    using LocalizationDictionary::parseAndFillDic;
  };
  MemoryLog log;
  Dictionary dictionary(log);
  dictionary.parseAndFillDic(bytes);
  const std::string text = dictionary.getTxt("KEY").value_or("");
  const auto field = std::make_shared<TextField>(Rect{0, 0, 200, 80});
  // The length picks the case, so an input repeats exactly: 12 bytes give 12 % 5 = 2.
  fitText(*field, inCase(text, static_cast<TextCase>(bytes.size() % 5)),
          {.maxLine = 2, .startSize = 29, .centreLine = 40});
}

}  // namespace
}  // namespace tovila

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace tovila;
  static const std::map<std::string, void (*)(const std::string&)> kTargets{
      {"answers", answers}, {"cache", cache},     {"installed", installed}, {"stores", stores},
      {"html", html},       {"privacy", privacy}, {"picture", picture},     {"language", language}};
  const char* name = std::getenv("TOVILA_FUZZ_TARGET");
  // `at` throws for an unknown target name, so a misspelt one stops the run at its first input.
  kTargets.at(name ? name : "answers")(std::string(data, size));
  return 0;
}
