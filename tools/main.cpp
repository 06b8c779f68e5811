// Makes the game's data files from the text sources: three picture sheets, two sounds and
// the window icon.
// Usage: tano_gen DATA_DIR RUN_DIR GENERATED_DIR

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "font.h"
#include "icon_files.h"
#include "palette.h"
#include "png_file.h"
#include "sheet.h"
#include "sound_recipe.h"
#include "synthesizer.h"
#include "wav_file.h"

namespace {

// A picture sheet source in DATA_DIR and the name of the PNG it becomes in RUN_DIR.
struct SheetJob {
  const char* source;
  const char* output;
};

// A recipe name in sounds.txt and the WAV file it becomes in RUN_DIR.
struct SoundJob {
  const char* recipe;
  const char* output;
};

constexpr SheetJob kSheets[] = {{"tiles.sheet", "tanotano00.dat"},
                                {"labels.sheet", "tanotano01.dat"},
                                {"digits.sheet", "tanotano02.dat"}};
constexpr SoundJob kSounds[] = {{"pickup", "tanotano10.dat"}, {"crash", "tanotano11.dat"}};
constexpr const char* kIconHeader = "tanotano_icon.h";
constexpr const char* kIconFile = "tanotano.ico";
// The icon art must be 16 pixels square; the header holds it at 32 and the ICO at 16, 32 and 48.
constexpr int kIconArtSize = 16;
constexpr int kHeaderIconScale = 2;
const std::vector<int> kIcoScales = {1, 2, 3};

// The first recipe with the name wins; if none matches it throws, which main turns into a failed
// run.
const SoundRecipe& RecipeNamed(const std::vector<SoundRecipe>& recipes, const std::string& name) {
  for (const SoundRecipe& recipe : recipes) {
    if (recipe.name == name) {
      return recipe;
    }
  }
  throw std::runtime_error("sounds.txt has no sound '" + name + "'");
}

// Reads the palette and font first, because every sheet, the icon included, is drawn with them.
// Any throw stops the run at that point, before the later outputs are made.
void Generate(const std::filesystem::path& data, const std::filesystem::path& run,
              const std::filesystem::path& generated) {
  std::filesystem::create_directories(run);
  std::filesystem::create_directories(generated);
  const Palette palette = ReadPalette((data / "palette.txt").string());
  const Font font = ReadFont((data / "font.txt").string());
  for (const SheetJob& job : kSheets) {
    SavePng(ReadSheet((data / job.source).string(), palette, font), (run / job.output).string());
  }
  const std::vector<SoundRecipe> recipes = ReadSoundRecipes((data / "sounds.txt").string());
  for (const SoundJob& job : kSounds) {
    SaveWav(Synthesize(RecipeNamed(recipes, job.recipe)), kSampleRate, (run / job.output).string());
  }
  const Image icon = ReadSheet((data / "icon.sheet").string(), palette, font);
  if (icon.width != kIconArtSize || icon.height != kIconArtSize) {
    throw std::runtime_error("icon.sheet is not 16 x 16");
  }
  SaveIconHeader(Enlarged(icon, kHeaderIconScale), (generated / kIconHeader).string());
  std::vector<Image> sizes;
  for (int scale : kIcoScales) {
    sizes.push_back(Enlarged(icon, scale));
  }
  SaveIco(sizes, (generated / kIconFile).string());
}

// A failed run leaves no output behind, so that the next build makes them all again.
void RemoveOutputs(const std::filesystem::path& run, const std::filesystem::path& generated) {
  // The error_code form turns a missing file into a quiet no-op instead of a throw, so cleanup can
  // run after any failure.
  std::error_code ignored;
  for (const SheetJob& job : kSheets) {
    std::filesystem::remove(run / job.output, ignored);
  }
  for (const SoundJob& job : kSounds) {
    std::filesystem::remove(run / job.output, ignored);
  }
  std::filesystem::remove(generated / kIconHeader, ignored);
  std::filesystem::remove(generated / kIconFile, ignored);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 after a failure once the outputs are removed, and 0 on
// success.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " DATA_DIR RUN_DIR GENERATED_DIR\n";
    return 2;
  }
  try {
    Generate(argv[1], argv[2], argv[3]);
  } catch (const std::exception& fault) {
    std::cerr << argv[0] << ": " << fault.what() << "\n";
    // The outputs in both directories are removed, whichever step failed; directories already
    // created stay.
    RemoveOutputs(argv[2], argv[3]);
    return 1;
  }
  return 0;
}
