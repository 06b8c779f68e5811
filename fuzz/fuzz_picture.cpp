// Any bytes at all, as the kit's picture loader gets them from a data file.
#include <cstddef>
#include <cstdint>

#include "decoded_check.h"
#include "picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodedPicture picture = DecodePicture(data, size);
  CheckAndFree(picture);
  return 0;
}
