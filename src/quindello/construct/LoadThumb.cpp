#include "quindello/construct/LoadThumb.h"

namespace tovila::quindello {

LoadThumb::LoadThumb(const BannerTools& tools, const std::string& fileName, int side,
                     Arrival arrived)
    : http_(tools.client.platform.http), scope_(tools.client.stage) {
  const auto done = [&log = tools.client.platform.log,
                     arrived = std::move(arrived)](const Decoded& picture) {
    if (picture.bitmap.empty())
      log.write("Error: " + picture.error);
    else
      arrived(picture.bitmap);
  };
  tools.pictures.download(http_, tools.service.path().icon(fileName),
                          {.side = side, .owner = scope_.life(), .done = done});
}

}  // namespace tovila::quindello
