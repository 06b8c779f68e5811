// One picture format: its signature, then the fuzzer's bytes. TANO_FUZZ_FORMAT names the format.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "decoded_check.h"
#include "picture_decoder.h"
#include "picture_signatures.h"

namespace {

const PictureSignature& Signature() {
  static const PictureSignature* const signature = FindSignature(TANO_FUZZ_FORMAT);
  if (signature == nullptr) {
    std::fprintf(stderr, "no signature for %s\n", TANO_FUZZ_FORMAT);
    std::abort();
  }
  return *signature;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PictureSignature& signature = Signature();
  // TGA has no signature of its own: bytes with another format's belong to that format's target.
  if (signature.signature.empty() && SignedFormatOf(data, size) != nullptr) return 0;
  std::vector<unsigned char> bytes(signature.signature.begin(), signature.signature.end());
  bytes.insert(bytes.end(), data, data + size);
  DecodedPicture picture = DecodePicture(bytes.data(), bytes.size());
  // Else this target would be fuzzing another decoder than the one it is named after.
  if (!picture.format.empty() && picture.format != signature.format) {
    std::fprintf(stderr, "%s bytes taken for %s\n", TANO_FUZZ_FORMAT, picture.format.c_str());
    std::abort();
  }
  CheckAndFree(picture);
  return 0;
}
