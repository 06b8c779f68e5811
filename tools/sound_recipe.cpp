/*
 * Parses a sound recipe file line by line. Each sound command opens a new SoundRecipe, and the
 * voice lines after it are appended to that most recent sound. ReadVoice checks each voice against
 * the length of the sound it belongs to.
 */
#include "sound_recipe.h"

#include <map>

#include "line_reader.h"

namespace {

Wave WaveNamed(const CLineReader& reader, const std::string& name) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::kSine},
                                                     {"triangle", Wave::kTriangle},
                                                     {"square", Wave::kSquare},
                                                     {"noise", Wave::kNoise}};
  const auto found = kWaves.find(name);
  if (found == kWaves.end()) {
    reader.Fail("'" + name + "' is none of sine, triangle, square, noise");
  }
  return found->second;
}

Voice ReadVoice(const CLineReader& reader, const std::vector<std::string>& words,
                const SoundRecipe& sound) {
  reader.ExpectWords(words, 8, 8);
  // Aggregate initialisation follows Voice's field order: wave, start, length, fromHz, toHz,
  // volume, decay.
  const Voice voice{WaveNamed(reader, words[1]), reader.Number(words[2]), reader.Number(words[3]),
                    reader.Number(words[4]),     reader.Number(words[5]), reader.Number(words[6]),
                    reader.Number(words[7])};
  // Example: in a 0.5-second sound, a voice that starts at 0.4 and lasts 0.2 ends at 0.6 and is
  // rejected. Volume and decay are not range-checked.
  if (voice.start < 0 || voice.length <= 0 || voice.start + voice.length > sound.seconds ||
      voice.fromHz <= 0 || voice.toHz <= 0) {
    reader.Fail("a voice lies inside its sound and has pitches above 0");
  }
  return voice;
}

}  // namespace

std::vector<SoundRecipe> ReadSoundRecipes(const std::string& path) {
  CLineReader reader(path);
  std::vector<SoundRecipe> sounds;
  std::vector<std::string> words;
  while (reader.NextCommand(words)) {
    if (words[0] == "sound") {
      reader.ExpectWords(words, 5, 5);
      // The seed is read as an integer and narrowed to 32 bits. The recipe starts with no voices.
      sounds.push_back(SoundRecipe{words[1],
                                   reader.Number(words[2]),
                                   static_cast<std::uint32_t>(reader.Integer(words[3])),
                                   reader.Number(words[4]),
                                   {}});
    } else if (words[0] == "voice" && !sounds.empty()) {
      sounds.back().voices.push_back(ReadVoice(reader, words, sounds.back()));
    } else {
      // Reached by any unknown command, and by a voice line that comes before the first sound.
      reader.Fail("expected 'sound' and then its 'voice' lines");
    }
  }
  return sounds;
}
